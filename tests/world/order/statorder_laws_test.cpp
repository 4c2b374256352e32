/*
 * Tests the comparators that sort players by their statistics, and those that sort single season
 * lines. The broad test fills skater and goalie totals with seeded random values from a few
 * choices, so that ties are plentiful, and runs its table of orders through FollowsOrderingLaws.
 * That check cannot tell whether an order reads the right field or runs the right way, so the
 * remaining tests set up small groups by hand and fix who goes first. Several of them lean on the
 * last name as the final key, which runs alphabetically in Asc and Desc alike.
 */
#include <gtest/gtest.h>

#include <QList>
#include <algorithm>
#include <limits>

#include "fixtures/comparator_world.h"
#include "fixtures/fixture_world.h"
#include "world/order/orderlaws.h"
#include "world/order/statorder.h"
#include "world/players/player.h"
#include "world/records/base/random.h"
#include "world/records/names.h"
#include "world/records/statlines.h"
#include "world/teams/team.h"

namespace {

using Players = QList<CPlayer*>;

// Works on its own copy of the list. std::sort is not stable, so the callers pass players whom the
// order can tell apart, by the last name if by nothing else.
Players Sorted(Players players, PlayerOrder order) {
  std::sort(players.begin(), players.end(), order);
  return players;
}

class StatOrderLawsTest : public ::testing::Test {
 protected:
  void SetUp() override { w = BuildComparatorWorld(world); }

  // Puts a new player on the home team, so it needs the world that SetUp builds. The player is
  // returned but not added to w.players; a test that wants both together appends it itself.
  // Position 4 stands for a skater in these tests and 0 for a goalie.
  CPlayer* AddNamed(const char* last, int position = 4) {
    CPlayer* p = world.AddPlayer(w.home->id);
    p->lastName = AddLastName(QString::fromUtf8(last));
    p->position = position;
    return p;
  }

  FixtureWorld world;
  ComparatorWorld w;
};

// Totals drawn from narrow ranges (many equal keys, negative plus/minus, zero divisors), one
// NaN among the derived values; the fixture's players and twelve more, three last names.
TEST_F(StatOrderLawsTest, EveryOrderIsAStrictWeakOrdering) {
  // Nothing lists the comparators automatically: an order comes under the law check by having a
  // row here. The name is printed when its row fails, which tells apart orders that are all tried
  // on the same players.
  const struct {
    const char* name;
    PlayerOrder order;
  } orders[] = {
      {"PlayersByFaceoffsDesc", SortPlayersByFaceoffsDesc},
      {"PlayersByFaceoffsWonDesc", SortPlayersByFaceoffsWonDesc},
      {"PlayersByShotsBlockedDesc", SortPlayersByShotsBlockedDesc},
      {"PlayersByPlusMinusDesc", SortPlayersByPlusMinusDesc},
      {"PlayersByPenaltyMinutesDesc", SortPlayersByPenaltyMinutesDesc},
      {"PlayersByHitsDesc", SortPlayersByHitsDesc},
      {"PlayersByFightsWonDesc", SortPlayersByFightsWonDesc},
      {"PlayersByGoalsDesc", SortPlayersByGoalsDesc},
      {"PlayersByAssistsDesc", SortPlayersByAssistsDesc},
      {"PlayersByGamesPlayedDesc", SortPlayersByGamesPlayedDesc},
      {"PlayersByPointsDesc", SortPlayersByPointsDesc},
      {"PlayersByPowerPlayPointsDesc", SortPlayersByPowerPlayPointsDesc},
      {"PlayersByShorthandedPointsDesc", SortPlayersByShorthandedPointsDesc},
      {"PlayersByShotsDesc", SortPlayersByShotsDesc},
      {"PlayersByAvgTimeOnIceDesc", SortPlayersByAvgTimeOnIceDesc},
      {"PlayersByPowerPlayGoalsDesc", SortPlayersByPowerPlayGoalsDesc},
      {"PlayersByShorthandedGoalsDesc", SortPlayersByShorthandedGoalsDesc},
      {"PlayersByGameWinningGoalsDesc", SortPlayersByGameWinningGoalsDesc},
      {"GoaliesByWinsDesc", SortGoaliesByWinsDesc},
      {"GoaliesByLossesDesc", SortGoaliesByLossesDesc},
      {"GoaliesByTiesOrOtLossesDesc", SortGoaliesByTiesOrOtLossesDesc},
      {"GoaliesByMinutesDesc", SortGoaliesByMinutesDesc},
      {"GoaliesByGoalsAgainstDesc", SortGoaliesByGoalsAgainstDesc},
      {"GoaliesBySavesDesc", SortGoaliesBySavesDesc},
      {"GoaliesByShutoutsDesc", SortGoaliesByShutoutsDesc},
      {"GoaliesByGoalsDesc", SortGoaliesByGoalsDesc},
      {"GoaliesByAssistsDesc", SortGoaliesByAssistsDesc},
      {"GoaliesByPenaltyMinutesDesc", SortGoaliesByPenaltyMinutesDesc},
      {"GoaliesByGamesPlayedDesc", SortGoaliesByGamesPlayedDesc},
      {"GoaliesByPointsDesc", SortGoaliesByPointsDesc},
      {"GoaliesBySavePctDesc", SortGoaliesBySavePctDesc},
      {"PlayersByFaceoffsAsc", SortPlayersByFaceoffsAsc},
      {"PlayersByFaceoffsWonAsc", SortPlayersByFaceoffsWonAsc},
      {"PlayersByShotsBlockedAsc", SortPlayersByShotsBlockedAsc},
      {"PlayersByPlusMinusAsc", SortPlayersByPlusMinusAsc},
      {"PlayersByPenaltyMinutesAsc", SortPlayersByPenaltyMinutesAsc},
      {"PlayersByHitsAsc", SortPlayersByHitsAsc},
      {"PlayersByFightsWonAsc", SortPlayersByFightsWonAsc},
      {"PlayersByGoalsAsc", SortPlayersByGoalsAsc},
      {"PlayersByAssistsAsc", SortPlayersByAssistsAsc},
      {"PlayersByGamesPlayedAsc", SortPlayersByGamesPlayedAsc},
      {"PlayersByPointsAsc", SortPlayersByPointsAsc},
      {"PlayersByPowerPlayPointsAsc", SortPlayersByPowerPlayPointsAsc},
      {"PlayersByShorthandedPointsAsc", SortPlayersByShorthandedPointsAsc},
      {"PlayersByShotsAsc", SortPlayersByShotsAsc},
      {"PlayersByAvgTimeOnIceAsc", SortPlayersByAvgTimeOnIceAsc},
      {"PlayersByPowerPlayGoalsAsc", SortPlayersByPowerPlayGoalsAsc},
      {"PlayersByShorthandedGoalsAsc", SortPlayersByShorthandedGoalsAsc},
      {"PlayersByGameWinningGoalsAsc", SortPlayersByGameWinningGoalsAsc},
      {"PlayersByPowerPlayAssistsAsc", SortPlayersByPowerPlayAssistsAsc},
      {"PlayersByPowerPlayAssistsDesc", SortPlayersByPowerPlayAssistsDesc},
      {"PlayersByShorthandedAssistsAsc", SortPlayersByShorthandedAssistsAsc},
      {"PlayersByShorthandedAssistsDesc", SortPlayersByShorthandedAssistsDesc},
      {"PlayersByShootoutGoalsAsc", SortPlayersByShootoutGoalsAsc},
      {"PlayersByShootoutGoalsDesc", SortPlayersByShootoutGoalsDesc},
      {"PlayersByFirstGoalsAsc", SortPlayersByFirstGoalsAsc},
      {"PlayersByFirstGoalsDesc", SortPlayersByFirstGoalsDesc},
      {"PlayersByGiveawaysAsc", SortPlayersByGiveawaysAsc},
      {"PlayersByGiveawaysDesc", SortPlayersByGiveawaysDesc},
      {"PlayersByTakeawaysAsc", SortPlayersByTakeawaysAsc},
      {"PlayersByTakeawaysDesc", SortPlayersByTakeawaysDesc},
      {"PlayersByFightsAsc", SortPlayersByFightsAsc},
      {"PlayersByFightsDesc", SortPlayersByFightsDesc},
      {"PlayersByMinorPenaltiesAsc", SortPlayersByMinorPenaltiesAsc},
      {"PlayersByMinorPenaltiesDesc", SortPlayersByMinorPenaltiesDesc},
      {"PlayersByMajorPenaltiesAsc", SortPlayersByMajorPenaltiesAsc},
      {"PlayersByMajorPenaltiesDesc", SortPlayersByMajorPenaltiesDesc},
      {"PlayersByMisconductPenaltiesAsc", SortPlayersByMisconductPenaltiesAsc},
      {"PlayersByMisconductPenaltiesDesc", SortPlayersByMisconductPenaltiesDesc},
      {"PlayersByGameMisconductPenaltiesAsc", SortPlayersByGameMisconductPenaltiesAsc},
      {"PlayersByGameMisconductPenaltiesDesc", SortPlayersByGameMisconductPenaltiesDesc},
      {"PlayersByShiftsAsc", SortPlayersByShiftsAsc},
      {"PlayersByShiftsDesc", SortPlayersByShiftsDesc},
      {"PlayersByEvenStrengthTimeOnIceAsc", SortPlayersByEvenStrengthTimeOnIceAsc},
      {"PlayersByEvenStrengthTimeOnIceDesc", SortPlayersByEvenStrengthTimeOnIceDesc},
      {"PlayersByPowerPlayTimeOnIceAsc", SortPlayersByPowerPlayTimeOnIceAsc},
      {"PlayersByPowerPlayTimeOnIceDesc", SortPlayersByPowerPlayTimeOnIceDesc},
      {"PlayersByShorthandedTimeOnIceAsc", SortPlayersByShorthandedTimeOnIceAsc},
      {"PlayersByShorthandedTimeOnIceDesc", SortPlayersByShorthandedTimeOnIceDesc},
      {"PlayersByShootingPctAsc", SortPlayersByShootingPctAsc},
      {"PlayersByShootingPctDesc", SortPlayersByShootingPctDesc},
      {"PlayersByFaceoffPctAsc", SortPlayersByFaceoffPctAsc},
      {"PlayersByFaceoffPctDesc", SortPlayersByFaceoffPctDesc},
      {"PlayersByPdoAsc", SortPlayersByPdoAsc},
      {"PlayersByPdoDesc", SortPlayersByPdoDesc},
      {"PlayersByCorsiOnAsc", SortPlayersByCorsiOnAsc},
      {"PlayersByCorsiOnDesc", SortPlayersByCorsiOnDesc},
      {"PlayersByCorsiOffAsc", SortPlayersByCorsiOffAsc},
      {"PlayersByCorsiOffDesc", SortPlayersByCorsiOffDesc},
      {"PlayersByCorsiRelativeAsc", SortPlayersByCorsiRelativeAsc},
      {"PlayersByCorsiRelativeDesc", SortPlayersByCorsiRelativeDesc},
      {"PlayersByFenwickOnAsc", SortPlayersByFenwickOnAsc},
      {"PlayersByFenwickOnDesc", SortPlayersByFenwickOnDesc},
      {"PlayersByFenwickOffAsc", SortPlayersByFenwickOffAsc},
      {"PlayersByFenwickOffDesc", SortPlayersByFenwickOffDesc},
      {"PlayersByFenwickRelativeAsc", SortPlayersByFenwickRelativeAsc},
      {"PlayersByFenwickRelativeDesc", SortPlayersByFenwickRelativeDesc},
      {"PlayersByGoalsForPer60Asc", SortPlayersByGoalsForPer60Asc},
      {"PlayersByGoalsForPer60Desc", SortPlayersByGoalsForPer60Desc},
      {"PlayersByGoalsAgainstPer60Asc", SortPlayersByGoalsAgainstPer60Asc},
      {"PlayersByGoalsAgainstPer60Desc", SortPlayersByGoalsAgainstPer60Desc},
      {"PlayersByShotsForPer60Asc", SortPlayersByShotsForPer60Asc},
      {"PlayersByShotsForPer60Desc", SortPlayersByShotsForPer60Desc},
      {"PlayersByShotsAgainstPer60Asc", SortPlayersByShotsAgainstPer60Asc},
      {"PlayersByShotsAgainstPer60Desc", SortPlayersByShotsAgainstPer60Desc},
      {"PlayersByFaceoffsLostAsc", SortPlayersByFaceoffsLostAsc},
      {"PlayersByFaceoffsLostDesc", SortPlayersByFaceoffsLostDesc},
      {"PlayersByShiftsPerGameAsc", SortPlayersByShiftsPerGameAsc},
      {"PlayersByShiftsPerGameDesc", SortPlayersByShiftsPerGameDesc},
      {"PlayersByAvgShiftLengthAsc", SortPlayersByAvgShiftLengthAsc},
      {"PlayersByAvgShiftLengthDesc", SortPlayersByAvgShiftLengthDesc},
      {"PlayersBySkaterOrGoalieGamesPlayedAsc", SortPlayersBySkaterOrGoalieGamesPlayedAsc},
      {"PlayersBySkaterOrGoalieGamesPlayedDesc", SortPlayersBySkaterOrGoalieGamesPlayedDesc},
      {"GoaliesByWinsAsc", SortGoaliesByWinsAsc},
      {"GoaliesByLossesAsc", SortGoaliesByLossesAsc},
      {"GoaliesByTiesOrOtLossesAsc", SortGoaliesByTiesOrOtLossesAsc},
      {"GoaliesByMinutesAsc", SortGoaliesByMinutesAsc},
      {"GoaliesByGoalsAgainstAsc", SortGoaliesByGoalsAgainstAsc},
      {"GoaliesBySavesAsc", SortGoaliesBySavesAsc},
      {"GoaliesByShutoutsAsc", SortGoaliesByShutoutsAsc},
      {"GoaliesByGoalsAsc", SortGoaliesByGoalsAsc},
      {"GoaliesByAssistsAsc", SortGoaliesByAssistsAsc},
      {"GoaliesByPenaltyMinutesAsc", SortGoaliesByPenaltyMinutesAsc},
      {"GoaliesByGamesPlayedAsc", SortGoaliesByGamesPlayedAsc},
      {"GoaliesBySavePctAsc", SortGoaliesBySavePctAsc},
      {"GoaliesByEmptyNetGoalsAgainstAsc", SortGoaliesByEmptyNetGoalsAgainstAsc},
      {"GoaliesByEmptyNetGoalsAgainstDesc", SortGoaliesByEmptyNetGoalsAgainstDesc},
      {"GoaliesByShotsAgainstAsc", SortGoaliesByShotsAgainstAsc},
      {"GoaliesByShotsAgainstDesc", SortGoaliesByShotsAgainstDesc},
      {"GoaliesByGoalsAgainstAvgAsc", SortGoaliesByGoalsAgainstAvgAsc},
      {"GoaliesByGoalsAgainstAvgDesc", SortGoaliesByGoalsAgainstAvgDesc},
  };
  // A fixed seed makes the totals the same on every run, so a failure can be repeated.
  // FollowsOrderingLaws seeds the generator again, so all values have to be drawn before the first
  // call to it.
  RandSeedValue(11);
  Players players = w.players;
  // Hall stands here twice on purpose: players with equal values and equal names reach the end of
  // the keys, where an order has to answer false both ways.
  const char* names[] = {"Hall", "Irwin", "Hall"};
  // The name repeats every three players and the position every six: i = 0 and i = 6 are both a
  // Hall at position 0, i = 4 is an Irwin at position 4. The mix of positions matters to the order
  // that chooses between skater and goalie games.
  for (int i = 0; i < 12; ++i) players << AddNamed(names[i % 3], i % 6);
  // A draw is at most 3, so twelve or more players share four possible values and each counter is
  // bound to have ties.
  const auto small = [] { return static_cast<quint16>(RandIntMax(3)); };
  // Gives 0, 0.5, 1 or 1.5. Halves are exact in binary, so equal draws are truly equal doubles and
  // reach the tie-break.
  const auto real = [] { return static_cast<double>(RandIntMax(3)) / 2.0; };
  for (CPlayer* p : players) {
    CSkaterStatTotals& s = p->skaterTotals;
    // The counters are drawn independently and need not agree with each other: faceoffsWon may be
    // 3 where faceoffs is 1, and points is not the sum of goals and assists. The laws have to hold
    // for such totals too.
    for (quint16* counter : {&s.gamesPlayed,      &s.goals,
                             &s.assists,          &s.penaltyMinutes,
                             &s.powerPlayGoals,   &s.powerPlayAssists,
                             &s.shortHandedGoals, &s.shortHandedAssists,
                             &s.gameWinningGoals, &s.shootoutGoals,
                             &s.faceoffs,         &s.faceoffsWon,
                             &s.firstGoals,       &s.hits,
                             &s.giveaways,        &s.takeaways,
                             &s.shotsBlocked,     &s.fights,
                             &s.fightsWon,        &s.shots,
                             &s.minorPenalties,   &s.majorPenalties,
                             &s.misconducts,      &s.gameMisconducts,
                             &s.shifts,           &s.points})
      *counter = small();
    // Shifts the draw to the range -2 to 1, so negative, zero and positive values all occur.
    s.plusMinus = static_cast<qint16>(small()) - 2;
    // Steps of 40 let different totals meet in one shift length: 40 over 1 shift and 80 over 2 are
    // both 40.
    s.evenStrengthTime = RandIntMax(3) * 40;
    s.powerPlayTime = RandIntMax(3) * 40;
    s.shortHandedTime = RandIntMax(3) * 40;
    for (double* value : {&s.averageTimeOnIce, &s.shootingPercentage, &s.faceoffPercentage, &s.pdo, &s.corsiOn,
                          &s.corsiOff, &s.corsiRelative, &s.fenwickOn, &s.fenwickOff, &s.fenwickRelative, &s.goalsFor60,
                          &s.goalsAgainst60, &s.shotsFor60, &s.shotsAgainst60})
      *value = real();
    // Goalie totals are filled for skaters as well, because the goalie orders run over the whole
    // list and do not get goalies alone.
    CGoalieStatTotals& g = p->goalieTotals;
    for (quint16* counter :
         {&g.gamesPlayed, &g.wins, &g.losses, &g.overtimeLosses, &g.emptyNetGoalsAgainst, &g.shutouts, &g.goalsAgainst,
          &g.shotsAgainst, &g.penaltyMinutes, &g.goals, &g.assists, &g.saves, &g.points})
      *counter = small();
    g.secondsPlayed = RandIntMax(3) * 600;
    g.goalsAgainstAverage = real();
    g.savePercentage = real();
  }
  // Each < or > with a NaN is false. An order that compared the doubles plainly would find NaN
  // equivalent to both 0.5 and 1, although 0.5 and 1 differ, and so break the transitivity of
  // equivalence. The value is set after the loop, which would overwrite it; the twelve added
  // players guarantee that index 9 exists.
  players.at(9)->skaterTotals.pdo = std::numeric_limits<double>::quiet_NaN();
  players.at(10)->goalieTotals.savePercentage = std::numeric_limits<double>::quiet_NaN();
  // Seed 5 is set anew in each call, so all orders are tried on the same 1500 triples. EXPECT_TRUE
  // goes on after a failure, so one run names every order that breaks a law.
  for (const auto& order : orders) EXPECT_TRUE(FollowsOrderingLaws(players, order.order, 5, 1500)) << order.name;
}

TEST_F(StatOrderLawsTest, SeasonLinesBySeasonThenSequence) {
  CSkaterStatLine s14a, s14b, s15;
  s14a.season = 2014;
  s14b.season = 2014;
  // s14a keeps its default sequence, which has to sort before this 1.
  s14b.order = 1;
  s15.season = 2015;
  // Stays in its mixed order for the law checks, while the copy in lines is sorted again and
  // again.
  const QList<const CSkaterStatLine*> skater{&s14b, &s15, &s14a};
  QList<const CSkaterStatLine*> lines = skater;
  std::sort(lines.begin(), lines.end(), SortSkaterSeasonLinesBySeasonDesc);
  EXPECT_EQ(lines, (QList<const CSkaterStatLine*>{&s15, &s14a, &s14b}));
  // Asc is not the reverse of Desc: the seasons turn round, but within 2014 the lower sequence
  // still goes first.
  std::sort(lines.begin(), lines.end(), SortSkaterSeasonLinesBySeasonAsc);
  EXPECT_EQ(lines, (QList<const CSkaterStatLine*>{&s14a, &s14b, &s15}));
  EXPECT_FALSE(SortSkaterSeasonLinesBySeasonDesc(&s14a, &s14a));
  EXPECT_TRUE(FollowsOrderingLaws(skater, SortSkaterSeasonLinesBySeasonAsc));
  EXPECT_TRUE(FollowsOrderingLaws(skater, SortSkaterSeasonLinesBySeasonDesc));

  CGoalieStatLine g14a, g14b, g15;
  g14a.season = g14b.season = 2014;
  g14b.order = 1;
  g15.season = 2015;
  QList<const CGoalieStatLine*> goalie{&g14b, &g15, &g14a};
  // Checked before the sorts below, which reorder this list in place.
  EXPECT_TRUE(FollowsOrderingLaws(goalie, SortGoalieSeasonLinesBySeasonDesc));
  std::sort(goalie.begin(), goalie.end(), SortGoalieSeasonLinesBySeasonDesc);
  EXPECT_EQ(goalie, (QList<const CGoalieStatLine*>{&g15, &g14a, &g14b}));
  std::sort(goalie.begin(), goalie.end(), SortGoalieSeasonLinesBySeasonAsc);
  EXPECT_EQ(goalie, (QList<const CGoalieStatLine*>{&g14a, &g14b, &g15}));
}

TEST_F(StatOrderLawsTest, EqualValuesGoToTheLastNamesInBothMembers) {
  CPlayer* young = AddNamed("Young");
  CPlayer* best = AddNamed("Best");
  young->skaterTotals.goals = best->skaterTotals.goals = 10;
  EXPECT_TRUE(SortPlayersByGoalsDesc(best, young));
  // Asc is not Desc with its arguments swapped: at 10 goals each, Best goes before Young in both.
  // Code that reverses a Desc list to get the Asc one would turn the names round as well.
  EXPECT_TRUE(SortPlayersByGoalsAsc(best, young));
  EXPECT_FALSE(SortPlayersByGoalsAsc(young, best));
  // Equal names too: equal both ways.
  CPlayer* twin = AddNamed("Best");
  twin->skaterTotals.goals = 10;
  EXPECT_FALSE(SortPlayersByGoalsAsc(twin, best) || SortPlayersByGoalsAsc(best, twin));
}

TEST_F(StatOrderLawsTest, ComputedKeys) {
  CPlayer* a = AddNamed("Able");
  CPlayer* b = AddNamed("Baker");
  // Each row fills two cleared totals and says who leads under the ascending order. Able comes
  // before Baker by name, so a row whose keys tie expects aFirst to be true.
  const struct {
    const char* name;
    // A lambda without captures converts to this pointer. Its parameters are the totals of the two
    // players, not the players of the same names outside.
    void (*fill)(CSkaterStatTotals& a, CSkaterStatTotals& b);
    PlayerOrder asc;
    bool aFirst;  // under asc
  } cases[] = {
      {"plus/minus is signed", [](CSkaterStatTotals& a, CSkaterStatTotals& b) { a.plusMinus = 2, b.plusMinus = -3; },
       SortPlayersByPlusMinusAsc, false},
      {"shifts per game truncate: 45/2 ties 44/2",
       [](CSkaterStatTotals& a, CSkaterStatTotals& b) {
         // 45 / 2 and 44 / 2 both give 22 in whole numbers, and the name puts Able first. Kept as
         // 22.5 against 22, the key would put Baker first.
         a.shifts = 45, a.gamesPlayed = 2;
         b.shifts = 44, b.gamesPlayed = 2;
       },
       SortPlayersByShiftsPerGameAsc, true},
      {"shifts without games count 0",
       [](CSkaterStatTotals& a, CSkaterStatTotals& b) {
         // 40 shifts in 0 games count as 0, below Baker's 2 / 2 = 1; the zero divisor has to be
         // caught before the division.
         a.shifts = 40, a.gamesPlayed = 0;
         b.shifts = 2, b.gamesPlayed = 2;
       },
       SortPlayersByShiftsPerGameAsc, true},
      {"time without shifts is no shift length",
       [](CSkaterStatTotals& a, CSkaterStatTotals& b) {
         // 900 over 0 shifts counts as 0, below 90 / 2 = 45.
         a.evenStrengthTime = 900, a.shifts = 0;
         b.evenStrengthTime = 90, b.shifts = 2;
       },
       SortPlayersByAvgShiftLengthAsc, true},
      {"shift length counts even strength only",
       [](CSkaterStatTotals& a, CSkaterStatTotals& b) {
         // 100 / 2 = 50 against 120 / 2 = 60. With the power-play time added it would be 1000 / 2
         // = 500, and Baker would lead.
         a.evenStrengthTime = 100, a.powerPlayTime = 900, a.shifts = 2;
         b.evenStrengthTime = 120, b.shifts = 2;
       },
       SortPlayersByAvgShiftLengthAsc, true},
      {"faceoffs lost",
       [](CSkaterStatTotals& a, CSkaterStatTotals& b) {
         // Lost are 20 - 15 = 5 against 30 - 29 = 1, so Baker leads, although Able has fewer
         // faceoffs and fewer wins.
         a.faceoffs = 20, a.faceoffsWon = 15;
         b.faceoffs = 30, b.faceoffsWon = 29;
       },
       SortPlayersByFaceoffsLostAsc, false},
      {"faceoffs taken, not won",
       [](CSkaterStatTotals& a, CSkaterStatTotals& b) {
         // 20 taken against 30 puts Able first; by faceoffs won, 15 against 2, it would be Baker.
         a.faceoffs = 20, a.faceoffsWon = 15;
         b.faceoffs = 30, b.faceoffsWon = 2;
       },
       SortPlayersByFaceoffsAsc, true},
      {"power-play points sum goals and assists",
       [](CSkaterStatTotals& a, CSkaterStatTotals& b) {
         // 1 + 5 = 6 against 4 + 0 = 4, so Baker leads; goals alone, 1 against 4, would give Able.
         a.powerPlayGoals = 1, a.powerPlayAssists = 5;
         b.powerPlayGoals = 4;
       },
       SortPlayersByPowerPlayPointsAsc, false},
      {"short-handed points sum goals and assists",
       [](CSkaterStatTotals& a, CSkaterStatTotals& b) {
         // 1 + 1 = 2 against 0 + 3 = 3, so Able leads; goals alone, 1 against 0, would give Baker.
         a.shortHandedGoals = 1, a.shortHandedAssists = 1;
         b.shortHandedAssists = 3;
       },
       SortPlayersByShorthandedPointsAsc, true},
  };
  for (const auto& c : cases) {
    // A row sets just the fields it is about and relies on zeros elsewhere. Without this, Baker's
    // sum of power-play points would take in whatever an earlier row left behind.
    a->skaterTotals.Clear();
    b->skaterTotals.Clear();
    c.fill(a->skaterTotals, b->skaterTotals);
    EXPECT_EQ(c.asc(a, b), c.aFirst) << c.name;
    // The swapped call has to give the opposite answer, so a row may not make the two fully equal;
    // the different last names see to that.
    EXPECT_EQ(c.asc(b, a), !c.aFirst) << c.name;
  }
  // The Desc members of the two faceoff keys.
  a->skaterTotals.Clear();
  b->skaterTotals.Clear();
  a->skaterTotals.faceoffs = 20, a->skaterTotals.faceoffsWon = 15;
  b->skaterTotals.faceoffs = 30, b->skaterTotals.faceoffsWon = 29;
  // Able lost 5 and Baker 1, so Able leads here, while Baker's 30 faceoffs taken lead the next
  // order.
  EXPECT_TRUE(SortPlayersByFaceoffsLostDesc(a, b));
  EXPECT_TRUE(SortPlayersByFaceoffsDesc(b, a));
}

TEST_F(StatOrderLawsTest, PointsThenGoalsThenGames) {
  CPlayer* fifteen = AddNamed("Able");
  CPlayer* twenty = AddNamed("Young");
  fifteen->skaterTotals.points = twenty->skaterTotals.points = 40;
  fifteen->skaterTotals.goals = 15;
  twenty->skaterTotals.goals = 20;
  // Both have 40 points, so goals decide: 20 before 15, although Able precedes Young by name. Each
  // list is handed in the wrong way round, so the sort has to move something.
  EXPECT_EQ(Sorted({fifteen, twenty}, SortPlayersByPointsDesc), Players({twenty, fifteen}));
  EXPECT_EQ(Sorted({twenty, fifteen}, SortPlayersByPointsAsc), Players({fifteen, twenty}));
  // Equal goals: fewer games first in Desc, more games first in Asc, names last in both.
  fifteen->skaterTotals.goals = 20;
  fifteen->skaterTotals.gamesPlayed = 50;
  twenty->skaterTotals.gamesPlayed = 60;
  EXPECT_EQ(Sorted({twenty, fifteen}, SortPlayersByPointsDesc), Players({fifteen, twenty}));
  // This line shows that games count at all: 60 before 50 puts Young ahead of Able, against the
  // names. In Desc the games and the names agree.
  EXPECT_EQ(Sorted({fifteen, twenty}, SortPlayersByPointsAsc), Players({twenty, fifteen}));
  twenty->skaterTotals.gamesPlayed = 50;
  // Points, goals and games are now all equal, so the name alone puts Able first, both here and in
  // Asc.
  EXPECT_TRUE(SortPlayersByPointsDesc(fifteen, twenty));
  EXPECT_TRUE(SortPlayersByPointsAsc(fifteen, twenty));
}

TEST_F(StatOrderLawsTest, GoaliesCountTheirGoalieGames) {
  CPlayer* goalie = AddNamed("Goalie", 0);
  CPlayer* skater = AddNamed("Skater", 4);
  goalie->goalieTotals.gamesPlayed = 30;
  goalie->skaterTotals.gamesPlayed = 0;
  skater->skaterTotals.gamesPlayed = 25;
  skater->goalieTotals.gamesPlayed = 80;  // not read for a skater
  // Compares 30 goalie games with 25 skater games. Reading the goalie totals of both would give 30
  // against 80 and put the skater first.
  EXPECT_TRUE(SortPlayersBySkaterOrGoalieGamesPlayedDesc(goalie, skater));
  EXPECT_TRUE(SortPlayersBySkaterOrGoalieGamesPlayedAsc(skater, goalie));
  EXPECT_TRUE(SortPlayersByGamesPlayedDesc(skater, goalie));  // the skater totals only
  // The goalie pairs read the goalie totals; a smaller goals-against average first in Asc.
  goalie->goalieTotals.goalsAgainstAverage = 2.5;
  // Set on a skater, and read all the same: unlike the combined games order, this pair does not
  // choose the totals by position. 2.25 is below 2.5, so the skater leads in Asc.
  skater->goalieTotals.goalsAgainstAverage = 2.25;
  EXPECT_TRUE(SortGoaliesByGoalsAgainstAvgAsc(skater, goalie));
  EXPECT_TRUE(SortGoaliesByGoalsAgainstAvgDesc(goalie, skater));
}

}  // namespace
