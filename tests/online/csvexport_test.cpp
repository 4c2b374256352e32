/*
 * Runs the CSV writers on a small fixture world and checks the files through Python's csv module,
 * so that quoting and encoding are judged by a reader independent of the writers. A test first
 * shapes players, teams and games, then calls Export, which writes the whole set into a temporary
 * folder and returns one file's rows. Further files of the same export are read straight from that
 * folder. The files are snapshots: a change to the world after Export doesn't show in them until
 * the next one.
 */
#include "online/csvexport.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include "fixtures/fixture_world.h"
#include "fixtures/scenarios.h"
#include "support/scoped_settings.h"
#include "world/leagues/league.h"
#include "world/players/player.h"
#include "world/records/contract.h"
#include "world/records/game.h"
#include "world/records/injury.h"
#include "world/records/statlines.h"
#include "world/records/store/worldlists.h"
#include "world/teams/team.h"

namespace {
using Rows = QList<QStringList>;

// The file as Python's csv module reads it (RFC 4180, UTF-8), or a failure.
Rows ReadWithPython(const QString& path) {
  // A missing interpreter counts as a failure and not as a skip. ADD_FAILURE is used because the
  // fatal assertions can't be used in a function that returns a value; callers get an empty list.
  const QString python = QStandardPaths::findExecutable(QStringLiteral("python3"));
  if (python.isEmpty()) {
    ADD_FAILURE() << "python3 is not installed";
    return {};
  }
  QProcess reader;
  // strict makes the reader raise an error on malformed quoting instead of guessing, and the empty
  // newline setting hands line breaks to it unchanged. The rows come back as JSON, which keeps a
  // line break inside a field apart from the end of a row.
  reader.start(python, {QStringLiteral("-c"),
                        QStringLiteral("import csv, json, sys\n"
                                       "with open(sys.argv[1], newline='', encoding='utf-8') as f:\n"
                                       "    print(json.dumps(list(csv.reader(f, strict=True))))"),
                        path});
  // Covers a reader that hangs for 30 seconds as well as one that stops with an error, such as bad
  // UTF-8 or broken quoting.
  if (!reader.waitForFinished(30000) || reader.exitCode() != 0) {
    ADD_FAILURE() << "the reader failed on " << path.toStdString() << ": "
                  << reader.readAllStandardError().toStdString();
    return {};
  }
  Rows rows;
  for (const QJsonValue row : QJsonDocument::fromJson(reader.readAllStandardOutput()).array()) {
    QStringList fields;
    for (const QJsonValue field : row.toArray()) fields << field.toString();
    rows << fields;
  }
  return rows;
}

class CsvExportTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // A fatal failure in SetUp keeps the test body from running, so no writer is pointed at a
    // folder that doesn't exist.
    ASSERT_TRUE(folder.isValid());
    skater = w.leagues.players.at(0);
    goalie = w.leagues.players.at(1);
    freeAgent = w.leagues.players.at(2);
  }

  // Every writer run; the rows of `file` with its header first.
  Rows Export(const char* file) {
    const QDir dir(folder.path());
    // All writers run whichever file is asked for, which lets tests read the other files
    // afterwards without exporting again.
    for (auto writer :
         {WritePlayerBioCsv, WritePlayerRatingsCsv, WriteSkaterStatsCsv, WriteGoalieStatsCsv, WritePlayerInjuriesCsv,
          WritePersonnelCsv, WriteTeamsCsv, WriteLeaguesCsv, WriteSchedulesCsv, WriteInjuryTypesCsv})
      EXPECT_TRUE(writer(dir));
    return ReadWithPython(dir.filePath(QLatin1String(file)));
  }

  // The row of `file` whose first field is `id`.
  static QStringList RowOf(const Rows& rows, qint32 id) {
    // Starts at 1 to pass over the header. No match gives an empty list, on which value() yields
    // empty strings, so a test that expects an empty field should also check that the row exists.
    for (int i = 1; i < rows.size(); ++i)
      if (rows.at(i).value(0) == QString::number(id)) return rows.at(i);
    return {};
  }

  // Gives one player both a skating and a goalkeeping line for the same season and league, so he
  // can be looked up in both statistics files. The numbers are picked to show rounding and derived
  // columns.
  static void AddSeasonLines(CPlayer* player, const CLeague* league) {
    auto* skating = new CSkaterStatLine();
    skating->season = 2014;
    skating->league = static_cast<quint16>(league->id);
    skating->competition = 1;
    skating->gamesPlayed = 10;
    skating->goals = 4;
    skating->assists = 5;
    skating->plusMinus = -3;
    player->skaterSeasonLines << skating;
    auto* keeping = new CGoalieStatLine();
    keeping->season = 2014;
    keeping->league = static_cast<quint16>(league->id);
    keeping->competition = 1;
    keeping->gamesPlayed = 2;
    keeping->secondsPlayed = 3725;
    keeping->shotsAgainst = 200;
    keeping->goalsAgainst = 17;
    player->goalieSeasonLines << keeping;
  }

  // Declared ahead of the world, so the settings are in place before it is built and outlive it.
  ScopedSettings settings;
  FixtureWorld world;
  StandardWorld w = world.BuildStandardWorld();
  QTemporaryDir folder;
  CPlayer* skater = nullptr;
  CPlayer* goalie = nullptr;
  CPlayer* freeAgent = nullptr;
};
}  // namespace

TEST_F(CsvExportTest, EveryFileHasItsHeaderAndWholeRows) {
  const struct {
    const char* file;
    int columns;
    const char* header;
  } files[] = {
      {"player_bio.csv", 13, "Player Id,Team Id,Franchise Id,Name,Height"},
      {"player_ratings.csv", 50, "Player Id,Team Id,Franchise Id,G,LD,RD,LW,C,RW,Aggression"},
      {"player_skater_stats.csv", 18, "Player Id,Team Id,Franchise Id,Games Played,Goals,Assists,Points,\xC2\xB1,PIM"},
      {"player_goalie_stats.csv", 14, "Player Id,Team Id,Franchise Id,Games Played,Minuted Played,Wins,Loses"},
      {"player_injuries.csv", 5, "Player Id,Team Id,Franchise Id,Injury Id,Recovery Time"},
      {"personnel_data.csv", 7, "Personnel Id,Team Id,Job,Name,Age,Date of Birth,Reputation"},
      {"team_data.csv", 16, "Team Id,League Id,Name,Nickname,Abbr,Parent Team 1"},
      {"league_data.csv", 4, "League Id,Name,Abbr,Value"},
      {"schedules.csv", 9, "League Id,Game Id,Day,Month,Year,Home,Score Home,Away,Score Away"},
      {"injuries_data.csv", 4, "Injury Id,Name,Min Days,Max Days"},
  };
  // Without these two lines of setup the statistics and injury files could hold nothing but a
  // header, and each file has to show at least one row of data.
  AddSeasonLines(skater, w.leagues.north);
  InjurePlayer(freeAgent, 12);
  for (const auto& f : files) {
    SCOPED_TRACE(f.file);
    const Rows rows = Export(f.file);
    ASSERT_FALSE(rows.isEmpty());
    EXPECT_EQ(rows.first().size(), f.columns);
    EXPECT_TRUE(rows.first().join(QLatin1Char(',')).startsWith(QString::fromUtf8(f.header)));
    EXPECT_GT(rows.size(), 1);
    // A separator or line break that escaped its quotes would split a row and change its number of
    // fields.
    for (const QStringList& row : rows) EXPECT_EQ(row.size(), f.columns) << row.join(QLatin1Char('|')).toStdString();
    QFile raw(QDir(folder.path()).filePath(QLatin1String(f.file)));
    ASSERT_TRUE(raw.open(QIODevice::ReadOnly));
    // The raw bytes are needed for the line ends, because the csv reader accepts a carriage return
    // with the line feed and its rows would look the same.
    const QByteArray bytes = raw.readAll();
    EXPECT_FALSE(bytes.contains('\r'));
    EXPECT_TRUE(bytes.endsWith('\n'));
  }
}

// Names holding the separator, a quote, a line break, a formula start or letters outside ASCII
// each stay one field and read back as written (a formula behind an apostrophe).
TEST_F(CsvExportTest, TextsStayOneFieldAndNeverAFormula) {
  // The hyphen in this first name is not at the start of the field, so no apostrophe is expected,
  // while the comma in the last name must not split the field.
  NamePerson(skater, "Jean-Luc", "O'Neil, Jr.");
  NamePerson(goalie, "=HYPERLINK(\"x\")", "M\xC3\xBCller");
  w.leagues.northA->name = QStringLiteral("Line\nBreak");
  w.leagues.northA->nickname = QStringLiteral("@Owls");
  w.leagues.north->name = QStringLiteral("+North \"Major\"");
  w.leagues.north->abbreviation = QStringLiteral("-NL");

  const Rows bio = Export("player_bio.csv");
  EXPECT_EQ(RowOf(bio, skater->id).value(3), QStringLiteral("Jean-Luc O'Neil, Jr."));
  // First and last name share one field, so a single apostrophe goes in front of the whole and the
  // quotes inside come back undoubled.
  EXPECT_EQ(RowOf(bio, goalie->id).value(3), QString::fromUtf8("'=HYPERLINK(\"x\") M\xC3\xBCller"));

  const Rows teams = ReadWithPython(QDir(folder.path()).filePath(QStringLiteral("team_data.csv")));
  const QStringList team = RowOf(teams, w.leagues.northA->id);
  EXPECT_EQ(team.value(2), QStringLiteral("Line\nBreak"));
  EXPECT_EQ(team.value(3), QStringLiteral("'@Owls"));

  const QStringList league =
      RowOf(ReadWithPython(QDir(folder.path()).filePath(QStringLiteral("league_data.csv"))), w.leagues.north->id);
  EXPECT_EQ(league.value(1), QStringLiteral("'+North \"Major\""));
  EXPECT_EQ(league.value(2), QStringLiteral("'-NL"));
}

TEST_F(CsvExportTest, PlayerValues) {
  skater->birthDate = QDate(1990, 5, 7);
  skater->aggression = 25;
  skater->bravery = 20;
  AddSeasonLines(skater, w.leagues.north);
  AddSeasonLines(freeAgent, w.leagues.north);
  // Takes the player off his team and strips his contracts, but leaves him the season lines added
  // above; the checks below depend on that mix.
  freeAgent->team = -1;
  freeAgent->contracts.clear();
  freeAgent->ForgetContractPlaces();
  world.AddContract(skater, skater->team, CContract::kCurrent, {1234567, 1234567});
  // Called after the contract is added and before GetContract, as it was after the free agent's
  // list was cleared.
  skater->ForgetContractPlaces();
  const CContract* contract = skater->GetContract(false, false);
  ASSERT_NE(contract, nullptr);

  const QStringList bio = RowOf(Export("player_bio.csv"), skater->id);
  // Month and day carry no leading zero: 7 May 1990 is 1990-5-7.
  EXPECT_EQ(bio.value(7), QStringLiteral("1990-5-7"));
  EXPECT_EQ(bio.value(9), QString::number(contract->GetYearsRemaining()));
  // A plain whole number: no currency sign and no digit grouping.
  EXPECT_EQ(bio.value(10),
            QString::number(qint64(contract->GetCapHit(skater, skater->team == skater->franchiseTeamId, false))));
  const QStringList freeBio =
      RowOf(ReadWithPython(QDir(folder.path()).filePath(QStringLiteral("player_bio.csv"))), freeAgent->id);
  // This also proves that the row was found, without which the two empty fields below would mean
  // nothing.
  EXPECT_EQ(freeBio.value(1), QStringLiteral("-1"));
  EXPECT_EQ(freeBio.value(9), QString());
  EXPECT_EQ(freeBio.value(10), QString());

  const QStringList ratings =
      RowOf(ReadWithPython(QDir(folder.path()).filePath(QStringLiteral("player_ratings.csv"))), skater->id);
  // The two ratings differ in treatment: an aggression of 25 is exported as 21, while the bravery
  // of 20 in the next field stays 20.
  EXPECT_EQ(ratings.value(9), QStringLiteral("21"));  // Aggression, stored as 25
  EXPECT_EQ(ratings.value(10), QStringLiteral("20"));

  const Rows skaters = ReadWithPython(QDir(folder.path()).filePath(QStringLiteral("player_skater_stats.csv")));
  const QStringList line = RowOf(skaters, skater->id);
  // Skips the three id columns. Points are not stored but added up: 4 goals and 5 assists give 9.
  EXPECT_EQ(line.mid(3, 5), (QStringList{"10", "4", "5", "9", "-3"}));
  // He has a season line but no team, so he is left out here although the bio file lists him.
  EXPECT_TRUE(RowOf(skaters, freeAgent->id).isEmpty());

  const Rows goalies = ReadWithPython(QDir(folder.path()).filePath(QStringLiteral("player_goalie_stats.csv")));
  const QStringList keeping = RowOf(goalies, skater->id);
  // Whole minutes, with the rest dropped: 3725 seconds are 62 minutes and 5 seconds.
  EXPECT_EQ(keeping.value(4), QStringLiteral("62"));
  // Saves over shots, without the leading zero: (200 - 17) / 200 = 0.915.
  EXPECT_EQ(keeping.value(13), QStringLiteral(".915"));
  EXPECT_TRUE(RowOf(goalies, freeAgent->id).isEmpty());
}

TEST_F(CsvExportTest, UnplayedGamesHaveNoScore) {
  CGame* played =
      world.AddScheduleGame(w.leagues.north, QDate(2014, 11, 2), w.leagues.northA->id, w.leagues.northB->id);
  // Set by hand with the goals, while the second game is left without either; its score must
  // appear as a dash and not as 0.
  played->played = true;
  played->homeGoals = 3;
  played->awayGoals = 1;
  CGame* unplayed =
      world.AddScheduleGame(w.leagues.north, QDate(2014, 11, 4), w.leagues.northB->id, w.leagues.northA->id);
  const Rows rows = Export("schedules.csv");
  const QString league = QString::number(w.leagues.north->id);
  // Compares whole rows, because the first field here is the league's id, which both games share,
  // and RowOf would stop at the first of them.
  EXPECT_TRUE(
      rows.contains(QStringList{league, QString::number(played->id), "2", "11", "2014",
                                QString::number(played->homeTeam), "3", QString::number(played->awayTeam), "1"}));
  EXPECT_TRUE(
      rows.contains(QStringList{league, QString::number(unplayed->id), "4", "11", "2014",
                                QString::number(unplayed->homeTeam), "-", QString::number(unplayed->awayTeam), "-"}));
}
