// The hall of fame's skater and goalie pages with the inductees' career totals.
#include "world/leagues/halloffamerows.h"

#include <gtest/gtest.h>

#include "fixtures/history_awards.h"
#include "world/leagues/halloffame.h"
#include "world/players/player.h"
#include "world/records/store/worldlists.h"

namespace {

// Reduces rows to their player pointers, so a page's membership and order are checked in one
// comparison.
QList<const CPlayer*> Players(const QList<HallOfFameRow>& rows) {
  QList<const CPlayer*> players;
  for (const HallOfFameRow& row : rows) players << row.record;
  return players;
}

class HallOfFameRowsTest : public ::testing::Test {
 protected:
  // Members are initialised in declaration order: h is built from world, and a from both, so these
  // three lines cannot be reordered.
  FixtureWorld world;
  HistoryWorld h = BuildHistoryWorld(world);
  HistoryAwards a = AddHistoryAwards(world, h);
};

TEST_F(HallOfFameRowsTest, PagesKeepInductionOrderAndSkipEntriesNamingNoRetiredPlayer) {
  // Extends the fixture's inductee list with numbers that lead to no retired player. None of them
  // may add a row, so the pages below hold just the fixture's own inductees.
  g_HallOfFame->inductees << 99999 << 2014 << -1 << 2014;
  EXPECT_EQ(Players(BuildHallOfFameRows(g_HallOfFame, 0)), (QList<const CPlayer*>{h.recordHolder, a.retiredSkater}));
  EXPECT_EQ(Players(BuildHallOfFameRows(g_HallOfFame, 1)), QList<const CPlayer*>{a.retiredGoalie});
  // Page 0 is the skaters and page 1 the goalies. Any other page, like a null hall of fame, gives
  // an empty list and not a failure.
  EXPECT_TRUE(BuildHallOfFameRows(g_HallOfFame, 2).isEmpty());
  EXPECT_TRUE(BuildHallOfFameRows(nullptr, 0).isEmpty());
}

TEST_F(HallOfFameRowsTest, CareerTotalsCountRegularSeasonLinesOnly) {
  const QList<HallOfFameRow> skaters = BuildHallOfFameRows(g_HallOfFame, 0);
  // Rows follow induction order, so index 0 is the record holder and index 1 the retired skater,
  // as the page test establishes.
  const HallOfFameRow& rex = skaters.at(0);
  EXPECT_EQ(rex.player, h.recordHolder->id);
  EXPECT_EQ(rex.firstSeason, 2012);
  EXPECT_EQ(rex.lastSeason, 2013);
  EXPECT_EQ(rex.games, 164);
  EXPECT_EQ(rex.goals, 110);
  EXPECT_EQ(rex.points, 180);
  EXPECT_EQ(rex.plusMinus, -7);
  // One regular season is both the first and the last; his playoff goals do not count.
  const HallOfFameRow& ike = skaters.at(1);
  EXPECT_EQ(ike.firstSeason, 2010);
  EXPECT_EQ(ike.lastSeason, 2010);
  EXPECT_EQ(ike.goals, 20);
  EXPECT_EQ(ike.games, 70);

  const HallOfFameRow glove = BuildHallOfFameRows(g_HallOfFame, 1).at(0);
  EXPECT_EQ(glove.games, 110);
  // Full games of 60 minutes: 110 x 3600 = 396000 seconds.
  EXPECT_EQ(glove.secondsPlayed, 110 * 3600);
  EXPECT_EQ(glove.shutouts, 5);
  EXPECT_EQ(glove.goalsAgainst, 220);
  EXPECT_EQ(glove.wins, 35);
}

}  // namespace
