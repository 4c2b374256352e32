/*
 * Tests how a league writes its season schedule to an XML file, picks a schedule file for a new
 * season and turns it back into games. Most tests build a small world dated August 2014, point the
 * global custom data folder at a temporary one, place hand-made files there and then call the
 * league's create, import or export methods. Files name teams by their position in the league's
 * list of active teams, while games in memory hold team ids, so the helpers translate between the
 * two. The world, folder list, random seed and trace buffer are global state, so each test sets up
 * what it depends on before the call it checks.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QMap>
#include <QSet>
#include <QTemporaryDir>
#include <QXmlStreamWriter>

#include "fixtures/fixture_world.h"
#include "world/leagues/league.h"
#include "world/records/base/folders.h"
#include "world/records/base/random.h"
#include "world/records/base/trace.h"
#include "world/records/game.h"
#include "world/records/leaguerules.h"
#include "world/records/store/worldlists.h"
#include "world/records/store/worldstate.h"
#include "world/teams/team.h"

namespace {

// Two conferences, each with a division of 7 and one of 8, so 30 teams. The type string spells the
// same structure: G is the games per team, C and D number the conferences and divisions from 1,
// and T is the team count of the group before it.
const LeagueShape kTwoConferences{{{7, 8}, {7, 8}}};
const QString kTwoConferencesType = QStringLiteral("G82_C1_D1_T7_D2_T8_C2_D1_T7_D2_T8");

// A custom data folder with its "schedules" folder for one test; the previous folder comes
// back at the end.
class ScheduleFolder {
 public:
  // The old folder is copied in the initializer list, before the body overwrites the global entry.
  // The "schedules" subfolder has to be made here because Write() only opens a file and creates no
  // folders.
  ScheduleFolder() : m_saved(g_FolderList.value(VKR_CUST_DATA)) {
    g_FolderList[VKR_CUST_DATA] = m_custom.path();
    QDir(m_custom.path()).mkpath(QStringLiteral("schedules"));
  }
  // The body runs before the members are destroyed, so the global entry stops naming the temporary
  // folder before QTemporaryDir deletes it.
  ~ScheduleFolder() { g_FolderList[VKR_CUST_DATA] = m_saved; }
  ScheduleFolder(const ScheduleFolder&) = delete;
  ScheduleFolder& operator=(const ScheduleFolder&) = delete;

  QString Custom() const { return m_custom.path(); }
  QString File(const QString& name) const {
    return QDir(m_custom.path()).filePath(QStringLiteral("schedules/") + name);
  }
  // Returns the full path, ready to be passed to an import. The file closes as it leaves scope, so
  // the text is on disk before the caller uses the path. EXPECT is used because the fatal ASSERT
  // form does not compile in a function that returns a value.
  QString Write(const QString& name, const QByteArray& text) const {
    QFile file(File(name));
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text);
    return file.fileName();
  }

 private:
  QTemporaryDir m_custom;
  QString m_saved;
};

// One GAME element. Days count from 1, the schedule's start date. An arena of -1 stands for the
// home team's own arena, and a note of 0 marks an ordinary game, 1 the all-star game.
struct FileGame {
  int day, away, home;  // home and away as positions in the league's team list
  int arena = -1;
  int note = 0;
};

// A schedule file as the export writes it.
QByteArray ScheduleXml(const QString& type, int gamesPerTeam, const QDate& start, const QList<FileGame>& games,
                       int startYear = -2) {
  // A startYear of -2 means "take the year from start". Another value is written unchanged, so -1
  // reaches the file as a year of -1, which the import fits to the current season.
  QByteArray out;
  QXmlStreamWriter xml(&out);
  xml.writeStartDocument();
  xml.writeStartElement(QStringLiteral("SCHEDULE"));
  xml.writeAttribute(QStringLiteral("type"), type);
  xml.writeAttribute(QStringLiteral("games_per_team"), QString::number(gamesPerTeam));
  xml.writeAttribute(QStringLiteral("start_month"), QString::number(start.month()));
  xml.writeAttribute(QStringLiteral("start_day"), QString::number(start.day()));
  xml.writeAttribute(QStringLiteral("start_year"), QString::number(startYear == -2 ? start.year() : startYear));
  xml.writeAttribute(QStringLiteral("start_day_of_week"), QString::number(start.dayOfWeek()));
  xml.writeStartElement(QStringLiteral("GAMES"));
  for (const FileGame& g : games) {
    xml.writeStartElement(QStringLiteral("GAME"));
    xml.writeAttribute(QStringLiteral("day"), QString::number(g.day));
    xml.writeAttribute(QStringLiteral("note"), QString::number(g.note));
    xml.writeAttribute(QStringLiteral("away"), QString::number(g.away));
    xml.writeAttribute(QStringLiteral("home"), QString::number(g.home));
    xml.writeAttribute(QStringLiteral("arena"), QString::number(g.arena));
    xml.writeAttribute(QStringLiteral("time"), QStringLiteral("19:30"));
    xml.writeEndElement();
  }
  // Closes the GAMES and SCHEDULE elements that are still open, so the text is complete XML.
  xml.writeEndDocument();
  return out;
}

// The league's schedule as file games from day 1 = its first game's date.
QList<FileGame> ExportGames(const CLeague& league, QDate* start) {
  // Needs a schedule that is not empty and whose first game has the earliest date, or days below 1
  // would come out. With a first game on 1 October, a game on 3 October is 2 days later and
  // becomes day 3. A team that is not in the active list would get position -1.
  QList<CTeam*> teams;
  league.GetActiveTeams(teams);
  *start = league.schedule.first()->date;
  QList<FileGame> games;
  for (const CGame* game : league.schedule)
    games.append({static_cast<int>(start->daysTo(game->date)) + 1, teams.indexOf(GetTeamByIndex(game->awayTeam)),
                  teams.indexOf(GetTeamByIndex(game->homeTeam))});
  return games;
}

// Every game, in schedule order, as "date home-away".
QStringList Pairings(const CLeague& league) {
  // Comparing two of these lists covers the dates, the teams, who is at home and the order of the
  // games, but not arenas or game ids.
  QStringList out;
  for (const CGame* game : league.schedule)
    out << QStringLiteral("%1 %2-%3").arg(game->date.toString(Qt::ISODate)).arg(game->homeTeam).arg(game->awayTeam);
  return out;
}

// Each team's division opponents.
QMap<int, QSet<int>> DivisionOpponents(const CLeague& league) {
  // Each game inside a division is entered for both teams, and the sets drop repeats. The result
  // tells who meets whom, not how often, so it can stay equal when teams trade places in the
  // schedule.
  QMap<int, QSet<int>> out;
  for (const CGame* game : league.schedule) {
    if (GetTeamByIndex(game->homeTeam)->division != GetTeamByIndex(game->awayTeam)->division) continue;
    out[game->homeTeam].insert(game->awayTeam);
    out[game->awayTeam].insert(game->homeTeam);
  }
  return out;
}

// A full round robin of the first n positions over n - 1 days, every pair once (n even).
QList<FileGame> RoundRobin(int n) {
  // Position 0 stays put while the others rotate around it. For n = 8, day 1 pairs 0-7, 1-6, 2-5
  // and 3-4, and day 2 pairs 0-1, 2-7, 3-6 and 4-5. The first of each pair is the away team, so
  // position 0 plays no home game. An odd n would leave a team out.
  QList<FileGame> games;
  for (int day = 0; day < n - 1; ++day) {
    for (int i = 0; i < n / 2; ++i) {
      const int a = i == 0 ? 0 : 1 + (day + i - 1) % (n - 1);
      const int b = 1 + (day + n - 2 - i) % (n - 1);
      games.append({day + 1, a, b});
    }
  }
  return games;
}

struct ScheduleFileWorld {
  FixtureWorld world;
  ShapedLeague shaped;
  CLeague* league = nullptr;
  explicit ScheduleFileWorld(const LeagueShape& shape = kTwoConferences,
                             const QString& name = QStringLiteral("League")) {
    // August lies before the season's first games, so the season is that of 2014 and its file name
    // ends in _2014.
    world.SetWorldDate(QDate(2014, 8, 15));
    shaped = world.BuildShapedLeague(name, shape);
    league = shaped.league;
    // Seeded after the world is built, so the draws that follow start from the same point however
    // many the building used.
    RandSeedValue(7);
  }
};
}  // namespace

TEST(ScheduleFile, ExportedScheduleReadsBackAndSwapsWithinDivisions) {
  ScheduleFileWorld w;
  ScheduleFolder folder;
  w.league->divisionGames = 26;
  w.league->conferenceGames = 24;
  ASSERT_TRUE(w.league->GenerateSchedule(true));
  const QStringList generated = Pairings(*w.league);
  const QMap<int, QSet<int>> divisionOpponents = DivisionOpponents(*w.league);
  QDate start;
  const QList<FileGame> games = ExportGames(*w.league, &start);
  ASSERT_EQ(w.league->GetScheduleFileName(2014), QStringLiteral("League_2014.xml"));
  const QString path =
      folder.Write(QStringLiteral("League_2014.xml"), ScheduleXml(kTwoConferencesType, 82, start, games));

  // The rollover's choice finds this season's file, checks it and reads it as it is.
  w.league->FreeSchedule();
  // The two flags are "generator only" and "new game". With both off, the league's own file for
  // this season has to pass the structure check before it is used.
  EXPECT_TRUE(w.league->CreateSchedule(false, false));
  EXPECT_EQ(Pairings(*w.league), generated);
  // Imported games are numbered by their place in the list, starting at 0.
  for (int i = 0; i < w.league->schedule.size(); ++i) EXPECT_EQ(w.league->schedule.at(i)->id, i);

  // With the swap teams trade places inside their divisions only.
  w.league->FreeSchedule();
  ASSERT_TRUE(w.league->ImportScheduleXml(path, true, true));
  // Teams are swapped at random, and the fixed seed makes this inequality repeatable.
  EXPECT_NE(Pairings(*w.league), generated);
  EXPECT_EQ(DivisionOpponents(*w.league), divisionOpponents);
  for (const CTeam* team : w.shaped.teams) {
    int home = 0, away = 0;
    for (const CGame* game : w.league->schedule) {
      home += game->homeTeam == team->id;
      away += game->awayTeam == team->id;
      if (game->homeTeam == team->id) {
        EXPECT_EQ(game->arena, team->arena);
      }
    }
    EXPECT_EQ(home + away, 82) << team->name.toStdString();
  }
}

TEST(ScheduleFile, SourcesAreTriedInOrder) {
  // Each file starts on its own day, so the first game's date tells which one was read.
  const QDate thisSeason(2014, 10, 1), lastSeason(2014, 10, 2), templateFile(2014, 10, 3);
  // The order of the enumerators is the order of preference that the cases below check.
  enum Source { kThisSeason, kLastSeason, kTemplate, kGenerator };
  struct Case {
    const char* label;
    bool thisSeasonFits;  // this season's file has the league's structure (else one team fewer)
    bool hasLastSeason, hasTemplate, generateOnly, newGame;
    Source expected;
  };
  // Each row takes away or bypasses a better source, so the next one must be chosen. In the third
  // row this season's file describes 4 and 3 teams while the league has 4 and 4, so a rollover
  // passes it over for last season's file. A new game takes the same file without that check.
  const Case cases[] = {
      {"this season's file", true, true, true, false, false, kThisSeason},
      {"new game: this season's file unchecked", false, true, true, false, true, kThisSeason},
      {"rollover: an outgrown file is skipped", false, true, true, false, false, kLastSeason},
      {"a matching template", false, false, true, false, false, kTemplate},
      {"nothing fits", false, false, false, false, false, kGenerator},
      {"generator only", true, true, true, true, false, kGenerator},
  };
  for (const Case& c : cases) {
    ScheduleFileWorld w(LeagueShape{{{4}, {4}}, true, false, 6});
    ScheduleFolder folder;
    const QString type = QStringLiteral("G6_C1_T4_C2_T4");
    // Eight teams play 4 games a day, so the first 24 of the 28 games fill six whole days and give
    // each team the 6 games the rules ask for.
    const QList<FileGame> games = RoundRobin(8).mid(0, 6 * 4);  // its first six days: six games each
    const QString otherType = QStringLiteral("G6_C1_T4_C2_T3");
    folder.Write(QStringLiteral("League_2014.xml"),
                 ScheduleXml(c.thisSeasonFits ? type : otherType, 6, thisSeason, games));
    // Written with start year -1, yet the first game is expected on 2 October 2014: an older file
    // is moved into the current season.
    if (c.hasLastSeason) folder.Write(QStringLiteral("League_2013.xml"), ScheduleXml(type, 6, lastSeason, games, -1));
    // Present in every case but of the wrong structure. It shares its start date with the fitting
    // template, so it is the "nothing fits" row that would show it being taken by mistake.
    folder.Write(QStringLiteral("a_template.xml"), ScheduleXml(otherType, 6, templateFile, games));
    if (c.hasTemplate) folder.Write(QStringLiteral("b_template.xml"), ScheduleXml(type, 6, templateFile, games, -1));
    // Gives the generator its starting point. Its first game is expected from 25 to 30 September
    // 2014, ahead of the three file dates, so a generated season cannot be mistaken for a file.
    w.league->firstGameDate = QDate(2013, 9, 25);

    EXPECT_TRUE(w.league->CreateSchedule(c.generateOnly, c.newGame)) << c.label;
    ASSERT_FALSE(w.league->schedule.isEmpty()) << c.label;
    const QDate first = w.league->schedule.first()->date;
    switch (c.expected) {
      case kThisSeason:
        EXPECT_EQ(first, thisSeason) << c.label;
        break;
      case kLastSeason:
        EXPECT_EQ(first, lastSeason) << c.label;
        break;
      case kTemplate:
        EXPECT_EQ(first, templateFile) << c.label;
        break;
      case kGenerator:
        EXPECT_GE(first, QDate(2014, 9, 25)) << c.label;
        EXPECT_LT(first, QDate(2014, 10, 1)) << c.label;
        break;
    }
  }
}

TEST(ScheduleFile, ChecksStructureAndGameCount) {
  ScheduleFileWorld w(LeagueShape{{{8}}, false, false, 7});
  ScheduleFolder folder;
  const QString path = folder.Write(QStringLiteral("rr.xml"),
                                    ScheduleXml(QStringLiteral("G7_T8"), 7, QDate(2014, 10, 1), RoundRobin(8)));
  EXPECT_TRUE(w.league->MatchesScheduleType(QStringLiteral("G7_T8")));
  EXPECT_TRUE(w.league->ImportScheduleXml(path, false, true));
  EXPECT_EQ(w.league->schedule.size(), 28);

  // Rules of another game count: the file no longer fits, unless unchecked.
  w.league->FreeSchedule();
  // The league's signature now asks for 8 games, so a G7_T8 file is refused and the schedule stays
  // empty.
  w.shaped.rules->regularSeasonGames = 8;
  EXPECT_FALSE(w.league->ImportScheduleXml(path, false, true));
  EXPECT_TRUE(w.league->schedule.isEmpty());
  EXPECT_TRUE(w.league->ImportScheduleXml(path, false, false));
  EXPECT_EQ(w.league->schedule.size(), 28);

  // In the historical season of 1994 only 48-game files fit.
  w.league->FreeSchedule();
  w.world.SetWorldDate(QDate(1994, 8, 15));
  g_WorldState->GameMode = 2;
  // The rules still say 8 games here, so the 48 comes from the season and not from the rules.
  EXPECT_TRUE(w.league->MatchesScheduleType(QStringLiteral("G48_T8")));
  EXPECT_FALSE(w.league->ImportScheduleXml(path, false, true));
  const QString short48 = folder.Write(QStringLiteral("short.xml"),
                                       ScheduleXml(QStringLiteral("G48_T8"), 48, QDate(1994, 10, 1), RoundRobin(8)));
  // The type string alone would fit. A checked import also counts the games each team really gets,
  // and an unchecked one accepts the same file.
  EXPECT_FALSE(w.league->ImportScheduleXml(short48, false, true));  // 7 games each, not 48
  EXPECT_TRUE(w.league->ImportScheduleXml(short48, false, false));
}

TEST(ScheduleFile, StructureSignatures) {
  struct Case {
    LeagueShape shape;
    const char* type;
  };
  // The two flags say whether the league has conferences and divisions, and a level that is off
  // leaves no key in the string. The third row has divisions only, so D1 to D3 appear without a C.
  const Case cases[] = {
      {kTwoConferences, "G82_C1_D1_T7_D2_T8_C2_D1_T7_D2_T8"},
      {{{{12}}, false, false, 82}, "G82_T12"},
      {{{{6, 6, 5}}, false, true, 60}, "G60_D1_T6_D2_T6_D3_T5"},
      {{{{15}, {16}}, true, false, 82}, "G82_C1_T15_C2_T16"},
  };
  for (const Case& c : cases) {
    FixtureWorld world;
    CLeague* league = world.BuildShapedLeague(QStringLiteral("League"), c.shape).league;
    EXPECT_TRUE(league->MatchesScheduleType(QString::fromLatin1(c.type))) << c.type;
    // One team more, and the signature changes.
    world.AddTeam(league->id, g_TeamList.last()->conference, g_TeamList.last()->division);
    EXPECT_FALSE(league->MatchesScheduleType(QString::fromLatin1(c.type))) << c.type;
  }
  FixtureWorld world;
  CLeague* league = world.AddLeague(QStringLiteral("No rules"));
  league->rulesIndex = 5;
  // A league without usable rules matches nothing, not even the string that zeros would spell.
  EXPECT_FALSE(league->MatchesScheduleType(QStringLiteral("G0_T0")));
}

TEST(ScheduleFile, GameDetails) {
  ScheduleFileWorld w(LeagueShape{{{4}}, false, false, 2});
  ScheduleFolder folder;
  const QList<CTeam*>& t = w.shaped.teams;
  // Fields are day, away, home, arena and note. Three of the seven rows are dropped, and the four
  // that stay give each of the 4 teams exactly 2 games, so the checked import of a G2_T4 file
  // still passes.
  const QList<FileGame> games = {
      {1, 0, 1, -1},     // the home team's arena
      {1, 2, 3, 0},      // an arena of the world: kept
      {2, 1, 0, 999},    // no such arena: the home team's
      {2, 3, 2, 1},      //
      {3, 0, 9, -1},     // position 9: no such team, skipped
      {3, 0, 1, -1, 1},  // the all-star game: the league has no all-star teams
      {4, 0, 1, -1, 7},  // another note: skipped
  };
  const QString path =
      folder.Write(QStringLiteral("details.xml"), ScheduleXml(QStringLiteral("G2_T4"), 2, QDate(2014, 10, 1), games));
  ASSERT_TRUE(w.league->ImportScheduleXml(path, false, true));
  ASSERT_EQ(w.league->schedule.size(), 4);
  EXPECT_EQ(w.league->extraGame, nullptr);
  const CGame* first = w.league->schedule.at(0);
  EXPECT_EQ(first->date, QDate(2014, 10, 1));
  EXPECT_EQ(first->homeTeam, t.at(1)->id);
  EXPECT_EQ(first->awayTeam, t.at(0)->id);
  EXPECT_EQ(first->arena, t.at(1)->arena);
  EXPECT_EQ(first->league, w.league->id);
  EXPECT_EQ(first->type, CGame::kRegularSeason);
  EXPECT_EQ(w.league->schedule.at(1)->arena, 0);
  EXPECT_EQ(w.league->schedule.at(2)->arena, t.at(0)->arena);
  EXPECT_EQ(w.league->schedule.at(3)->date, QDate(2014, 10, 2));
  for (int i = 0; i < 4; ++i) EXPECT_EQ(w.league->schedule.at(i)->id, i);

  // With the swap every game is played in its (new) home team's arena.
  w.league->FreeSchedule();
  // The arenas named in the file no longer count once teams have traded places: the second game
  // kept arena 0 above, but here it follows its home team like the others.
  ASSERT_TRUE(w.league->ImportScheduleXml(path, true, true));
  for (const CGame* game : w.league->schedule) EXPECT_EQ(game->arena, GetTeamByIndex(game->homeTeam)->arena);

  // A fictional world starts an imported season on 20 September.
  w.league->FreeSchedule();
  g_WorldState->GameMode = 1;
  ASSERT_TRUE(w.league->ImportScheduleXml(path, false, true));
  EXPECT_EQ(w.league->schedule.first()->date, QDate(2014, 9, 20));
}

TEST(ScheduleFile, DamagedFilesChangeNothing) {
  // Leaves the SCHEDULE element open, so each case adds its own games and decides whether to close
  // it.
  const QByteArray head =
      "<SCHEDULE type=\"G1_T2\" games_per_team=\"1\" start_month=\"10\" start_day=\"1\" start_year=\"2014\">";
  struct Case {
    const char* label;
    QByteArray text;
    bool checked;
  };
  // Rows with the last field false run without the structure and count checks, so the text itself
  // must get them refused. The last two are readable and need the checks: one ends with a schedule
  // for 3 teams, the other gives both teams 2 games where the rules allow 1.
  const Case cases[] = {
      {"cut off", head + "<GAME day=\"1\" note=\"0\" away=\"0\" home=\"1\" arena=\"-1\"/><GAME day=", false},
      {"not XML", "\x01\x02 schedule", false},
      {"day 0", head + "<GAME day=\"0\" away=\"0\" home=\"1\"/></SCHEDULE>", false},
      {"day far away", head + "<GAME day=\"5000\" away=\"0\" home=\"1\"/></SCHEDULE>", false},
      {"a team plays itself", head + "<GAME day=\"1\" away=\"1\" home=\"1\"/></SCHEDULE>", false},
      {"not a number", head + "<GAME day=\"1\" away=\"zero\" home=\"1\"/></SCHEDULE>", false},
      {"no start year",
       "<SCHEDULE type=\"G1_T2\" games_per_team=\"1\" start_month=\"10\" start_day=\"1\"><GAME day=\"1\" away=\"0\" "
       "home=\"1\"/></SCHEDULE>",
       false},
      {"a game before the schedule", "<X><GAME day=\"1\" away=\"0\" home=\"1\"/>" + head + "</SCHEDULE></X>", false},
      {"no games", head + "</SCHEDULE>", false},
      {"a later schedule of another league",
       "<X>" + head + "<GAME day=\"1\" away=\"0\" home=\"1\"/></SCHEDULE>" +
           "<SCHEDULE type=\"G1_T3\" games_per_team=\"1\"/></X>",
       true},
      {"more games than the rules'",
       head + "<GAME day=\"1\" away=\"0\" home=\"1\"/><GAME day=\"2\" away=\"1\" home=\"0\"/></SCHEDULE>", true},
  };
  for (const Case& c : cases) {
    ScheduleFileWorld w(LeagueShape{{{2}}, false, false, 1});
    ScheduleFolder folder;
    // A game already in the schedule. A failed import must leave this very object in place, so the
    // old games may not be dropped until the whole file has been accepted.
    CGame* kept = w.world.AddScheduleGame(w.league, QDate(2014, 9, 1), 0, 1);
    TraceResetForTests();
    // Tracing is on only around the import, so the buffer holds what that call logged.
    g_trace_mode = true;
    const bool imported =
        w.league->ImportScheduleXml(folder.Write(QStringLiteral("bad.xml"), c.text), false, c.checked);
    g_trace_mode = false;
    EXPECT_FALSE(imported) << c.label;
    EXPECT_EQ(w.league->schedule, QList<CGame*>{kept}) << c.label;
    if (!QByteArray(c.label).startsWith("a later")) {
      EXPECT_TRUE(TracePendingBuffer().contains(QStringLiteral("Import Schedule - "))) << c.label;
    }
  }
  TraceResetForTests();
}

TEST(ScheduleFile, FileNamesStayInsideTheScheduleFolder) {
  ScheduleFileWorld w(LeagueShape{{{8}}, false, false, 14}, QStringLiteral("../x"));
  ScheduleFolder folder;
  // Each dot and slash becomes an underscore, so "../x" turns into "___x" and cannot climb out of
  // the folder. Spaces inside a name stay, and a blank name gives no file name at all.
  EXPECT_EQ(w.league->GetScheduleFileName(2014), QStringLiteral("___x_2014.xml"));
  w.league->name = QStringLiteral("St. Louis League");
  EXPECT_EQ(w.league->GetScheduleFileName(2014), QStringLiteral("St_ Louis League_2014.xml"));
  w.league->name = QStringLiteral("  ");
  EXPECT_EQ(w.league->GetScheduleFileName(2014), QString());
  w.league->name = QStringLiteral("../x");

  // A fitting schedule beside the folder, named as the league's name would reach it, and a
  // link in the folder to it: neither is read, so the generator makes the season.
  QList<FileGame> games = RoundRobin(8);
  // A second round with home and away exchanged on days 8 to 14. That makes 14 games per team, so
  // the file fits the league and only its location can keep it from being used.
  for (const FileGame& g : RoundRobin(8)) games.append({g.day + 7, g.home, g.away});
  const QByteArray text = ScheduleXml(QStringLiteral("G14_T8"), 14, QDate(2014, 10, 1), games);
  const QString outside = QDir(folder.Custom()).filePath(QStringLiteral("x_2014.xml"));
  QFile file(outside);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(text);
  // Closed here because the file object lives to the end of the test, and buffered text might
  // otherwise not be on disk when the league looks for schedules.
  file.close();
  ASSERT_TRUE(QFile::link(outside, folder.File(QStringLiteral("link.xml"))));
  w.league->firstGameDate = QDate(2013, 9, 25);
  EXPECT_TRUE(w.league->CreateSchedule(false, false));
  EXPECT_NE(w.league->schedule.first()->date, QDate(2014, 10, 1));
  EXPECT_FALSE(w.league->ImportScheduleXml(QString(), false, false));
}

TEST(ScheduleFile, SwapMapPairsTeamsOfOneDivision) {
  for (quint32 seed : {1u, 2u, 3u}) {
    ScheduleFileWorld w;
    RandSeedValue(seed);
    // Teams that test the limits of the swap: two without a division, in different conferences,
    // then an inactive one and one of another league. The last two must map to themselves.
    w.world.AddTeam(w.league->id, 0, -1);
    w.world.AddTeam(w.league->id, 1, -1);
    w.world.AddTeam(w.league->id, 0, 0)->active = false;
    w.world.AddTeam(w.world.AddLeague(QStringLiteral("Other"))->id, 0, 0);
    // Starts with the wrong size and values out of range, so the test fails unless the call
    // resizes the map and fills every entry.
    QVector<qint32> map(3, 99);
    w.league->ShuffleTeamsWithinDivisions(map);
    ASSERT_EQ(map.size(), g_TeamList.size());
    int selfMapped = 0;
    for (int i = 0; i < map.size(); ++i) {
      const CTeam* team = g_TeamList.at(i);
      ASSERT_GE(map[i], 0);
      ASSERT_LT(map[i], map.size());
      EXPECT_EQ(map[map[i]], i);  // pairs swap
      EXPECT_EQ(g_TeamList.at(map[i])->division, team->division);
      if (!team->active || team->league != w.league->id) {
        EXPECT_EQ(map[i], i);
      }
      selfMapped += map[i] == i && team->active && team->league == w.league->id;
    }
    // A division of 7 makes three pairs and leaves one team over, and the divisions of 8 pair up
    // fully. A total of 2 therefore also expects the two teams without a division to swap with
    // each other.
    EXPECT_EQ(selfMapped, 2) << "the odd one out of each division of 7";
  }
}

// The export writes the template the import reads: the league of 30 teams without conferences
// or divisions and its 1230 games come back as they were.
TEST(ScheduleExport, WritesATemplateThatImportsBack) {
  ScheduleFileWorld w(LeagueShape{{{30}}, false, false}, QStringLiteral("Big League"));
  ScheduleFolder folder;
  w.league->abbreviation = QStringLiteral("BL");
  ASSERT_TRUE(w.league->GenerateSchedule(true));
  // 30 teams with 82 games each, and two teams to a game: 30 * 82 / 2 = 1230.
  ASSERT_EQ(w.league->schedule.size(), 1230);
  // A later game of the list dated before the first one starts the template.
  CGame* last = w.league->schedule.last();
  const QDate earliest = w.league->schedule.first()->date.addDays(-3);
  // The export has to search for the earliest date, because counting days from the first game in
  // the list would put this one at day -2.
  last->date = earliest;
  const QStringList pairings = Pairings(*w.league);

  QString error;
  ASSERT_TRUE(w.league->ExportSchedule(&error)) << error.toStdString();
  QFile file(folder.File(w.league->GetScheduleFileName(2014)));
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QString text = QString::fromLatin1(file.readAll());
  // The start year is written as -1 although the games are from 2014, so the file serves as a
  // template for other seasons. The weekday, month and day are those of the game moved to the
  // front.
  EXPECT_TRUE(text.startsWith(QStringLiteral("<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\n\n<SCHEDULE "
                                             "type=\"G82_T30\" games_per_team=\"82\" start_day_of_week=\"%1\" "
                                             "start_month=\"%2\" start_day=\"%3\" start_year=\"-1\" "
                                             "allstar_game_day=\"\">\n\n<GAMES>\n<GAME day=\"")
                                  .arg(earliest.dayOfWeek())
                                  .arg(earliest.month())
                                  .arg(earliest.day())));
  EXPECT_EQ(text.count(QStringLiteral("<GAME ")), 1230);
  EXPECT_TRUE(text.contains(QStringLiteral("<GAME day=\"1\" time=\"2005\" away=\"")));
  EXPECT_TRUE(text.endsWith(QStringLiteral("</GAMES>\n</SCHEDULE>")));

  w.league->FreeSchedule();
  ASSERT_TRUE(w.league->ImportScheduleXml(file.fileName(), false, true));
  // The moved game has the earliest date but is still last in the list, so this holds only if
  // export and import both keep the list order and do not sort by date.
  EXPECT_EQ(Pairings(*w.league), pairings);
}

TEST(ScheduleExport, StructureKeysAndCounts) {
  const struct {
    const char* label;
    LeagueShape shape;
    int games;
    const char* type;
  } cases[] = {
      {"two conferences, no divisions", LeagueShape{{{15}, {15}}, true, false}, 1230, "G82_C1_T15_C2_T15"},
      {"one more game", LeagueShape{{{30}}, false, false}, 1231, "G82_T30"},
      {"31 teams", LeagueShape{{{31}}, false, false}, 1271, "G82_T31"},
      {"divisions", LeagueShape{{{5, 5}, {5, 5}}, true, true}, 820, "G82_C1_D1_T5_D2_T5_C2_D1_T5_D2_T5"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    ScheduleFileWorld w(c.shape, QStringLiteral("Case League"));
    ScheduleFolder folder;
    const QList<CTeam*>& teams = w.shaped.teams;
    // Each pass over the n teams gives every team two games, one in each role, and 41 passes make
    // 82. The offset to the opponent runs from 1 to n - 1, so no team meets itself: with 30 teams,
    // game 0 pairs 0 with 1 and game 30 pairs 0 with 2. The 1231st game gives two teams an 83rd,
    // yet the file must still say 82.
    for (int g = 0; g < c.games; ++g)
      w.world.AddScheduleGame(w.league, QDate(2014, 10, 1).addDays(g / 15), teams.at(g % teams.size())->id,
                              teams.at((g + 1 + g / teams.size() % (teams.size() - 1)) % teams.size())->id);
    ASSERT_TRUE(w.league->ExportSchedule());
    QFile file(folder.File(w.league->GetScheduleFileName(2014)));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(file.readAll().contains(QByteArray("type=\"") + c.type + "\" games_per_team=\"82\""));
  }
}

// The input file's games are appended (bad lines skipped); without active teams, or without games
// between them, nothing is written; games against teams of other leagues stay out of the file.
TEST(ScheduleExport, InputFileAndRefusals) {
  ScheduleFileWorld w(LeagueShape{{{4}}, false, false}, QStringLiteral("Small League"));
  ScheduleFolder folder;
  w.league->abbreviation = QStringLiteral("../SM");
  const QList<CTeam*>& teams = w.shaped.teams;
  const QString target = folder.File(w.league->GetScheduleFileName(2014));
  QString error;
  // Neither a schedule nor an input file exists yet, so the export must refuse, explain why and
  // leave no file behind.
  EXPECT_FALSE(w.league->ExportSchedule(&error));
  EXPECT_FALSE(error.isEmpty());
  EXPECT_FALSE(QFile::exists(target));

  // The name is "schedule_" plus the abbreviation, with "../" turned into three underscores.
  // Fields are day, month, year, away id and home id, and anything after them is ignored. The last
  // four lines fail on 31 February, a day that is no number, a team against itself and an unknown
  // id, so two games are added.
  folder.Write(QStringLiteral("schedule____SM.csv"), QStringLiteral("10;10;2014;%1;%2\n"
                                                                    "11;10;2014;%2;%1;extra\n"
                                                                    "31;2;2015;%1;%2\n"
                                                                    "x;10;2014;%1;%2\n"
                                                                    "12;10;2014;%1;%1\n"
                                                                    "12;10;2014;%1;999\n")
                                                         .arg(teams.at(0)->id)
                                                         .arg(teams.at(1)->id)
                                                         .toLatin1());
  CTeam* stranger = w.world.AddTeam(w.world.AddLeague(QStringLiteral("Other"))->id);
  // Dated a day before the first game from the input file. That game is still day 1 in the output,
  // so a game left out of the file does not set its start date either.
  w.world.AddScheduleGame(w.league, QDate(2014, 10, 9), teams.at(2)->id, stranger->id);
  ASSERT_TRUE(w.league->ExportSchedule(&error)) << error.toStdString();
  ASSERT_EQ(w.league->schedule.size(), 3);
  EXPECT_EQ(w.league->schedule.at(1)->awayTeam, teams.at(0)->id);
  EXPECT_EQ(w.league->schedule.at(1)->homeTeam, teams.at(1)->id);
  EXPECT_EQ(w.league->schedule.at(2)->id, 2);
  QFile file(target);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QByteArray text = file.readAll();
  EXPECT_EQ(text.count("<GAME "), 2);
  // Teams appear as positions 0 and 1, not as the ids used in the input file.
  EXPECT_TRUE(text.contains("<GAME day=\"1\" time=\"2005\" away=\"0\" home=\"1\" arena=\"-1\" />\n"));
  EXPECT_TRUE(text.contains("<GAME day=\"2\" time=\"2005\" away=\"1\" home=\"0\" arena=\"-1\" />\n"));

  for (CTeam* team : teams) team->active = false;
  // The earlier file is removed first, so its absence afterwards shows that the refused export
  // wrote nothing.
  QFile::remove(target);
  EXPECT_FALSE(w.league->ExportSchedule(&error));
  EXPECT_FALSE(QFile::exists(target));
}
