#include <gtest/gtest.h>

#include "fixtures/fixture_world.h"
#include "world/leagues/league.h"
#include "world/players/player.h"
#include "world/records/contract.h"
#include "world/records/leaguerules.h"
#include "world/records/store/worldlists.h"
#include "world/teams/team.h"

namespace {

// Far over the cap with no one dear enough to release: the thinning stops at the keep counts
// (forwards 56.5 % and defencemen 30.4 % of the active roster, rounded up), and no single
// remaining player covers a tenth of the excess.
TEST(KiReduceCapHit, SurplusSkatersAreThinnedToTheKeepCounts) {
  struct Case {
    quint16 activeRoster;
    int forwards;
    int defencemen;
  };
  for (const Case& c : {Case{20, 12, 7}, Case{23, 13, 7}}) {
    SCOPED_TRACE(c.activeRoster);
    FixtureWorld world;
    RosterCheckWorld w = world.BuildRosterCheckWorld(1, c.activeRoster);
    CTeam* club = w.clubs.first();
    for (CPlayer* player : club->franchiseRoster)
      world.AddContract(player, club->id, CContract::kCurrent, {1000000, 1000000});
    w.league->financeValues[CLeague::kSalaryAverageSlot] = 100000000;
    const qint64 relief = club->forwards.first()->GetMinorsCapRelief(true, false);
    ASSERT_GT(relief, 0);
    qint32 capSpace = static_cast<qint32>(-20 * relief);
    const qint32 result = club->KiReduceCapHit(capSpace);
    EXPECT_EQ(result, capSpace);
    EXPECT_EQ(club->forwards.size(), c.forwards);
    EXPECT_EQ(club->defencemen.size(), c.defencemen);
    EXPECT_GE(capSpace, -20 * relief);
  }
}

TEST(KiReduceCapHit, UnderTheCapNothingMoves) {
  FixtureWorld world;
  RosterCheckWorld w = world.BuildRosterCheckWorld(1, 20);
  CTeam* club = w.clubs.first();
  qint32 capSpace = 100;
  EXPECT_EQ(club->KiReduceCapHit(capSpace), 100);
  EXPECT_EQ(club->forwards.size(), 13);
}

}  // namespace
