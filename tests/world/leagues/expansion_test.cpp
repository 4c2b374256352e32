/*
 * Tests the growth of an existing league by new teams, from parsing the farm-team file to the
 * finished league. ReadExpansionFile turns text lines into farm lines, and ExpandLeague takes the
 * league, one row per new team, progress callbacks and the path of that file. Its effects are read
 * from the global team, staff, draft and event lists, where new records are appended, so the tests
 * note sizes before the call and look behind them afterwards. Refused input must leave those lists
 * untouched.
 */
#include "world/leagues/expansion.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QMap>
#include <QTemporaryDir>
#include <QTextStream>

#include "fixtures/fixture_world.h"
#include "fixtures/heard_events.h"
#include "fixtures/scenarios.h"
#include "support/test_paths.h"
#include "world/leagues/draft.h"
#include "world/leagues/league.h"
#include "world/leagues/leagueevent.h"
#include "world/records/arena.h"
#include "world/records/base/trace.h"
#include "world/records/game.h"
#include "world/records/geography.h"
#include "world/records/leaguerules.h"
#include "world/records/store/worldlists.h"
#include "world/records/store/worldstate.h"
#include "world/staff/personal.h"
#include "world/staff/stafftypes.h"
#include "world/teams/team.h"

namespace {

// The developers' farm-team file: six lines per farm level, in the fixture's cities.
QString TestFarmFile() { return TestSourceDir() + QStringLiteral("/tests/data/expansion.csv"); }

// Builds a row with what every case needs: the abbreviation is the first three letters in
// capitals, so Toronto gives TOR, and a null city becomes -1. Fields not set here, such as target,
// market size, fan loyalty and colours, keep the defaults of ExpansionRow, and a test overwrites
// those it is about.
ExpansionRow Row(const CCity* city, const QString& name, bool takeOver = false) {
  ExpansionRow row;
  row.name = name;
  row.nickname = QStringLiteral("Comets");
  row.abbreviation = name.left(3).toUpper();
  row.city = city ? city->id : -1;
  row.arenaName = name + QStringLiteral(" Arena");
  row.takeOver = takeOver;
  return row;
}

// The order of this list matters: tests that grow a league first take the new teams with mid(),
// relying on them coming after the old ones.
QList<CTeam*> LeagueTeams(const CLeague* league) {
  QList<CTeam*> teams;
  league->GetActiveTeams(teams);
  return teams;
}

// Staff are found through their own team id, not through the team's fields, so a manager who
// changes teams is counted at the new one. Empty places in the global list are skipped.
QList<CPersonal*> StaffOf(const CTeam* team) {
  QList<CPersonal*> staff;
  for (CPersonal* person : qAsConst(g_PersonalList))
    if (person && person->team == team->id) staff << person;
  return staff;
}

// Looks at the first parent place only. A lower farm team also names the upper farm team in its
// second place, and is still listed here under the top club alone.
QList<CTeam*> ChildrenOf(const CTeam* parent) {
  QList<CTeam*> farms;
  for (CTeam* team : qAsConst(g_TeamList))
    if (team && team->parentTeams[0] == parent->id) farms << team;
  return farms;
}

// Gives the parent's first farm team in the league, or null when it has none, so callers assert on
// the pointer before using it.
const CTeam* FarmIn(const CTeam* parent, const CLeague* league) {
  for (const CTeam* farm : ChildrenOf(parent))
    if (farm->league == league->id) return farm;
  return nullptr;
}

// A line is used only whole and in range; every other line leaves a trace line, while a line
// of another farm level is passed over quietly.
TEST(ExpansionFile, KeepsOnlyWholeLinesInRange) {
  // A whole line has 23 fields. Counted from 0, fields 2 to 9 are colours, 10 is the farm level,
  // 11 and 12 conference and division, 14 the city key, 15 market size, 16 fan loyalty, 20 the
  // seats and 21 the arena quality. The cases below replace fields by these numbers.
  const QString good1 =
      "Hamilton,Hawks,#1D428A,#FFB81C,#FFFFFF,#1D428A,#FFB81C,#FFFFFF,#1D428A,#FFB81C,1,0,2,HAM,4,3,3,28,6800,Bay "
      "Arena,8500,3,24";
  QString good10 = good1;
  // Level, conference and division are changed together: -1 and -1 stand for a team without
  // either, which the file may say.
  good10.replace(QStringLiteral(",1,0,2,HAM,"), QStringLiteral(",10,-1,-1,HAM,"));
  // Returns a copy of the good line with one field replaced, so each failing case differs from a
  // kept line in a single value.
  const auto with = [&good1](int field, const QString& value) {
    QStringList f = good1.split(QLatin1Char(','));
    f[field] = value;
    return f.join(QLatin1Char(','));
  };
  // Kept and traced are separate expectations, because a line of another level is dropped without
  // a trace, and a line with an unreadable number in field 17 is kept without one.
  const struct {
    QString line;
    bool kept;
    bool traced;
  } cases[] = {
      {good1, true, false},
      {good10, true, false},
      {with(10, "5"), false, false},                          // another level
      {good1.section(QLatin1Char(','), 0, 21), false, true},  // 22 fields
      {good1 + QStringLiteral(",extra"), false, true},        // 24 fields
      {with(11, "8"), false, true},                           // no such conference
      {with(12, "5"), false, true},                           // a division of conference 1
      {with(12, "32"), false, true},
      {with(15, "6"), false, true},   // market size
      {with(16, "-1"), false, true},  // fan loyalty
      {with(20, "0"), false, true},   // no seats
      {with(21, "6"), false, true},   // arena quality
      {with(2, "notacolour"), false, true},
      {with(17, "many"), true, false},  // not a number: 0
  };
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("expansion.csv"));
  // Trace mode is global to the test program. It is switched on so that skipped lines leave text
  // to look for, and put back after the loop for the tests that follow.
  const bool trace = g_trace_mode;
  g_trace_mode = true;
  for (const auto& c : cases) {
    SCOPED_TRACE(qPrintable(c.line));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text));
    QTextStream(&file) << c.line << "\n";
    file.close();
    // Emptying the trace here keeps a skipped line of an earlier case from passing as the trace of
    // this one; each file holds a single line, so the number is 1 every time.
    TraceResetForTests();
    const QList<ExpansionFarmLine> lines = ReadExpansionFile(path);
    ASSERT_EQ(lines.size(), c.kept ? 1 : 0);
    EXPECT_EQ(TracePendingBuffer().contains(QStringLiteral("Expansion file - line 1 skipped")), c.traced);
    if (c.kept) {
      EXPECT_EQ(lines.first().name, QStringLiteral("Hamilton"));
      EXPECT_EQ(lines.first().cityKey, 4);
      EXPECT_EQ(lines.first().arenaCapacity, 8500);
    }
  }
  g_trace_mode = trace;
  // A file that does not exist gives an empty list, the same result as a file without usable
  // lines.
  EXPECT_TRUE(ReadExpansionFile(dir.filePath(QStringLiteral("missing.csv"))).isEmpty());
}

// Two new teams of a league of two: targets, money, arena, staff and nationality, the take-over
// of the second, the expansion draft with its events, emptied protection lists, the entry
// draft's two more teams, and a new schedule that gives every team the same games.
TEST(ExpandLeague, AddsTwoWholeTeamsAndTheExpansionDraft) {
  FixtureWorld world;
  StandardWorld w = world.BuildStandardWorld();
  CLeague* north = w.leagues.north;
  const HumanClub human = SelectHumanClub(w);
  ASSERT_TRUE(human.manager);
  // The manager starts as general manager only, so the role of manager and coach found at the end
  // must come from the take-over.
  human.manager->role = kRoleGeneralManager;
  // Equal figures in both old teams make the expected means easy to derive, and one protected
  // player on each list makes its emptying visible.
  for (CTeam* team : LeagueTeams(north)) {
    team->payrollBudget = 60000000;
    team->localTvRevenue = 9000000;
    team->protectionList << w.leagues.players.first();
  }
  w.northRules->salaryCap = 70000000;
  w.northRules->regularSeasonGames = 12;
  CDraft* entry = GetDraftByIndex(north->draftIndex);
  const quint16 entryTeams = entry ? entry->picksPerRound : 0;
  const int teams = g_TeamList.size(), drafts = g_DraftList.size();
  const QDate today = WorldDate();

  int opened = 0, closed = 0;
  QList<int> steps;
  // The three callbacks stand for opening a progress display, reporting a step and closing it.
  // Counting them shows that every opened stage is closed again; the other tests pass an empty
  // progress, so the callbacks are optional.
  const FictionalProgress progress{[&opened](int) { ++opened; }, [&steps](int step, const QString&) { steps << step; },
                                   [&closed] { ++closed; }};
  HeardEvents heard;
  ASSERT_TRUE(ExpandLeague(north->id,
                           {Row(w.geography.cities.toronto, QStringLiteral("Toronto")),
                            Row(w.geography.cities.stockholm, QStringLiteral("Stockholm"), true)},
                           progress, QString()));
  EXPECT_TRUE(heard.names.contains(QStringLiteral("LeagueEdited")));
  EXPECT_EQ(opened, 3);
  EXPECT_EQ(closed, 3);
  // The first two stages each count one step per new team.
  EXPECT_EQ(steps.mid(0, 4), (QList<int>{1, 2, 1, 2}));

  ASSERT_EQ(g_TeamList.size(), teams + 2);  // no farm-team file
  // Teams are appended in the order of the rows, so Toronto comes first and Stockholm, the one
  // taken over, second.
  CTeam* first = g_TeamList.at(teams);
  CTeam* second = g_TeamList.at(teams + 1);
  EXPECT_EQ(north->GetTeamCount(-1, -1), 4);
  // Each counts itself in the means it takes: 60,000,000 x 2 / 3, then x 3 / 4 of that sum.
  EXPECT_EQ(first->payrollBudget, 40000000);
  // The first new team is already in the sum: 60,000,000 twice plus 40,000,000 is 160,000,000, and
  // divided by 4 teams that is 40,000,000 again. Adding the teams in another way, both at once for
  // instance, would change the figures.
  EXPECT_EQ(second->payrollBudget, (120000000 + 40000000) / 4);
  // The same mean as for the payroll: 9,000,000 x 2 / 3.
  EXPECT_EQ(first->localTvRevenue, 6000000);
  EXPECT_EQ(first->seasonSalaryCap, 70000000);
  EXPECT_EQ(first->ownerGoal, 4);
  EXPECT_EQ(first->tvContractYears, 3);
  EXPECT_TRUE(first->expansionTeam);
  EXPECT_EQ(first->name, QStringLiteral("Toronto"));
  EXPECT_EQ(first->city, w.geography.cities.toronto->id);
  EXPECT_EQ(first->primaryColor, QColor(QStringLiteral("#00C957")));
  EXPECT_EQ(second->secondaryColor, QColor(QStringLiteral("#DC143C")));
  for (const CTeam* team : {first, second}) {
    const CArena* arena = GetArenaByIndex(team->arena);
    ASSERT_NE(arena, nullptr);
    EXPECT_EQ(arena->capacity, 19000);
    EXPECT_EQ(arena->luxuryBoxes, 90);
    EXPECT_EQ(arena->quality, 5);
    EXPECT_EQ(arena->name, team->name + QStringLiteral(" Arena"));
  }

  // Nine staff of the city's nation; the taken-over team has the manager in place of its
  // general manager and head coach.
  const QList<CPersonal*> firstStaff = StaffOf(first);
  ASSERT_EQ(firstStaff.size(), 9);
  for (const CPersonal* person : firstStaff) EXPECT_EQ(person->nationality, quint16(w.geography.nations.canada->index));
  EXPECT_NE(first->generalManager, human.manager->id);
  // Nine generated, less the general manager and the head coach, plus the one person who fills
  // both places.
  EXPECT_EQ(StaffOf(second).size(), 8);  // seven generated and the manager
  EXPECT_EQ(human.manager->team, second->id);
  EXPECT_EQ(second->generalManager, human.manager->id);
  EXPECT_EQ(human.manager->role, kRoleManagerAndCoach);

  ASSERT_EQ(g_DraftList.size(), drafts + 1);
  const CDraft* expansion = g_DraftList.last();
  EXPECT_EQ(expansion->name, north->abbreviation + QStringLiteral(" Expansion Draft"));
  EXPECT_TRUE(expansion->isExpansionDraft);
  EXPECT_EQ(expansion->rounds, 35);
  EXPECT_EQ(expansion->date, today.addDays(1));
  // The split between goalies and skaters is left open; their sum must be 16.
  EXPECT_EQ(expansion->protectGoalies + expansion->protectSkaters, 16);
  EXPECT_TRUE(expansion->serpentine);
  bool draftDay = false, protectionDay = false;
  // The list can hold empty places, deleted events and events of other owners, which are skipped.
  // Protection lists fall due today, one day before the draft, so teams can name their players
  // first.
  for (const CLeagueEvent* event : qAsConst(g_LeagueEventList)) {
    if (!event || event->isDeleted || event->ownerId != north->id) continue;
    draftDay |= event->kind == kEventExpansionDraft && event->date == today.addDays(1);
    protectionDay |= event->kind == kEventProtectionLists && event->date == today;
  }
  EXPECT_TRUE(draftDay);
  EXPECT_TRUE(protectionDay);
  for (const CTeam* team : LeagueTeams(north)) EXPECT_TRUE(team->protectionList.isEmpty()) << qPrintable(team->name);
  if (entry) {
    // One more pick a round for each new team, so the entry draft keeps pace with the larger
    // league.
    EXPECT_EQ(entry->picksPerRound, entryTeams + 2);
  }

  // The new schedule: every team of the league plays as many regular-season games.
  QMap<int, int> games;
  for (int g = 0; g < north->GetScheduleSize(); ++g) {
    const CGame* game = north->GetScheduleGame(g);
    if (!game || game->type != CGame::kRegularSeason) continue;
    // Each game counts once for either side, so a team's total is home and away games together.
    // Four keys mean that no team was left out of the schedule.
    ++games[game->homeTeam];
    ++games[game->awayTeam];
  }
  EXPECT_EQ(games.size(), 4);
  // Every total is compared with the first one, not with a fixed number: what has to hold is
  // equality.
  for (auto it = games.cbegin(); it != games.cend(); ++it) EXPECT_EQ(it.value(), games.first()) << it.key();
}

// The new team's target: a division and its conference, a conference alone, or neither.
TEST(ExpandLeague, PlacesTheTeamByTheLeaguesStructure) {
  FixtureWorld world;
  StandardWorld w = world.BuildStandardWorld();
  // Divisions are numbered through the whole league. With four in each conference, conference 0
  // has 0 to 3 and conference 1 has 4 to 7, so target 5 means division 5 in conference 1. Without
  // divisions the target is the conference itself, and without either it is ignored and both
  // places stay -1.
  const struct {
    const char* what;
    LeagueShape shape;
    qint32 target, conference, division;
  } cases[] = {
      {"divisions", {{{1, 1, 1, 1}, {1, 1, 1, 1}}, true, true, 8}, 5, 1, 5},
      {"conferences", {{{2}, {2}}, true, false, 8}, 1, 1, -1},
      {"neither", {{{4}}, false, false, 8}, 0, -1, -1},
  };
  for (const auto& c : cases) {
    const ShapedLeague shaped = world.BuildShapedLeague(QString::fromLatin1(c.what), c.shape);
    ExpansionRow row = Row(w.geography.cities.ottawa, QStringLiteral("Ottawa"));
    row.target = c.target;
    ASSERT_TRUE(ExpandLeague(shaped.league->id, {row}, {}, QString())) << c.what;
    EXPECT_EQ(g_TeamList.last()->conference, c.conference) << c.what;
    EXPECT_EQ(g_TeamList.last()->division, c.division) << c.what;
  }
}

TEST(ExpandLeague, RefusesWhatItCannotAdd) {
  FixtureWorld world;
  StandardWorld w = world.BuildStandardWorld();
  const ExpansionRow good = Row(w.geography.cities.toronto, QStringLiteral("Toronto"));
  ExpansionRow noCity = good, loyal = good, big = good;
  noCity.city = -1;
  loyal.fanLoyalty = 5;
  big.marketSize = 6;
  // Each case breaks one rule. The row without a city follows a good one, which shows that all
  // rows are checked before the first team is added, and the nine rows are good ones, so their
  // number is the reason.
  const struct {
    const char* what;
    qint32 league;
    QList<ExpansionRow> rows;
  } cases[] = {
      {"no such league", 99, {good}},
      {"no rows", w.leagues.north->id, {}},
      {"nine rows", w.leagues.north->id,
       QList<ExpansionRow>() << good << good << good << good << good << good << good << good << good},
      {"a city that is none", w.leagues.north->id, {good, noCity}},
      {"fan loyalty 5", w.leagues.north->id, {loyal}},
      {"market size 6", w.leagues.north->id, {big}},
  };
  const int teams = g_TeamList.size(), staff = g_PersonalList.size(), drafts = g_DraftList.size();
  for (const auto& c : cases) {
    HeardEvents heard;
    EXPECT_FALSE(ExpandLeague(c.league, c.rows, {}, TestFarmFile())) << c.what;
    // A refusal must also be silent: an event would make listeners react to a change that never
    // took place.
    EXPECT_TRUE(heard.names.isEmpty()) << c.what;
  }
  // Compared once after all cases, so a record left behind by any of them shows up here.
  EXPECT_EQ(g_TeamList.size(), teams);
  EXPECT_EQ(g_PersonalList.size(), staff);
  EXPECT_EQ(g_DraftList.size(), drafts);
}

// A modern world's league of 30: the first new team takes the file's first line of each farm
// level, the second the second lines; the lower farm team has both as parents.
TEST(ExpandLeague, AModernLeagueOfThirtyGainsFarmTeamsFromTheFile) {
  FixtureWorld world;
  StandardWorld w = world.BuildStandardWorld();
  CLeague* north = w.leagues.north;
  GrowLeague(world, north, 30);
  // The farm leagues come back with the upper level first: farms.at(0) takes the Hamilton and
  // Kingston lines, farms.at(1) the Oshawa and Cornwall lines.
  const QList<CLeague*> farms = AttachFarmLeagues(world, north);
  // Set before the expansion; the last expectation of the test looks at the same rules record
  // again.
  GetRulesByIndex(farms.first()->rulesIndex)->extraFlag13 = true;
  ASSERT_EQ(WorldGameMode(), kModernWorld);
  ASSERT_TRUE(ExpandLeague(north->id,
                           {Row(w.geography.cities.toronto, QStringLiteral("Toronto")),
                            Row(w.geography.cities.detroit, QStringLiteral("Detroit"))},
                           {}, TestFarmFile()));
  EXPECT_EQ(north->GetTeamCount(-1, -1), 32);
  // The league had 30 teams, so everything from place 30 on is new.
  const QList<CTeam*> added = LeagueTeams(north).mid(30);
  ASSERT_EQ(added.size(), 2);
  const struct {
    int row;
    const char* upper;
    const char* lower;
  } expected[] = {{0, "Hamilton", "Oshawa"}, {1, "Kingston", "Cornwall"}};
  for (const auto& e : expected) {
    SCOPED_TRACE(e.row);
    const CTeam* upper = FarmIn(added.at(e.row), farms.at(0));
    const CTeam* lower = FarmIn(added.at(e.row), farms.at(1));
    ASSERT_NE(upper, nullptr);
    ASSERT_NE(lower, nullptr);
    EXPECT_EQ(upper->name, QLatin1String(e.upper));
    EXPECT_EQ(lower->name, QLatin1String(e.lower));
    // The first parent is the top club, through which FarmIn found the team; the second is the
    // upper farm team, which therefore has to exist before the lower one is linked.
    EXPECT_EQ(lower->parentTeams[1], upper->id);
    EXPECT_TRUE(upper->expansionTeam);
    EXPECT_EQ(StaffOf(upper).size(), 9);
    ASSERT_NE(GetArenaByIndex(upper->arena), nullptr);
  }
  const CTeam* hamilton = FarmIn(added.at(0), farms.at(0));
  EXPECT_EQ(hamilton->abbreviation, QStringLiteral("HSH"));
  // Name and city are separate: the team is called Hamilton after the file, while its city key
  // leads to the fixture's Toronto.
  EXPECT_EQ(hamilton->city, w.geography.cities.toronto->id);
  EXPECT_EQ(hamilton->market, 3);
  EXPECT_EQ(hamilton->averageAttendance, 6800);
  EXPECT_EQ(GetArenaByIndex(hamilton->arena)->capacity, 8500);
  EXPECT_FALSE(GetRulesByIndex(farms.first()->rulesIndex)->RanksByWinPercentage());
}

// With 33 teams the first new team finds no line: it gets no farm record, and no farm league
// holds an empty one. A farm league not attached to the expanded league gains nothing.
TEST(ExpandLeague, NoFarmRecordWithoutItsLineOrAnAttachedLeague) {
  FixtureWorld world;
  StandardWorld w = world.BuildStandardWorld();
  CLeague* north = w.leagues.north;
  GrowLeague(world, north, 33);
  const QList<CLeague*> farms = AttachFarmLeagues(world, north);
  // Both top clubs are still added, but this farm league now belongs to another one, so its team
  // count must not move.
  farms.at(1)->parentLeagueId = w.leagues.south->id;
  const int farmTeams[2] = {farms.at(0)->GetTeamCount(-1, -1), farms.at(1)->GetTeamCount(-1, -1)};
  ASSERT_TRUE(ExpandLeague(north->id,
                           {Row(w.geography.cities.toronto, QStringLiteral("Toronto")),
                            Row(w.geography.cities.detroit, QStringLiteral("Detroit"))},
                           {}, TestFarmFile()));
  const QList<CTeam*> added = LeagueTeams(north).mid(33);
  ASSERT_EQ(added.size(), 2);
  EXPECT_TRUE(ChildrenOf(added.at(0)).isEmpty());
  EXPECT_EQ(farms.at(1)->GetTeamCount(-1, -1), farmTeams[1]);
  // An upper bound, since the first new team may add nothing here and the second at most one team.
  EXPECT_LE(farms.at(0)->GetTeamCount(-1, -1), farmTeams[0] + 1);
  for (const CLeague* farm : farms)
    for (const CTeam* team : LeagueTeams(farm)) {
      // A record created before its line was looked up would show here as a team without a name or
      // an arena.
      EXPECT_FALSE(team->name.isEmpty()) << farm->name.toStdString();
      EXPECT_NE(GetArenaByIndex(team->arena), nullptr) << farm->name.toStdString();
    }
}

}  // namespace
