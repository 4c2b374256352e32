#include <gtest/gtest.h>

#include "fixtures/fixture_world.h"
#include "fixtures/leaguemarket_world.h"
#include "support/random_control.h"
#include "world/leagues/league.h"
#include "world/players/player.h"
#include "world/records/store/worldlists.h"
#include "world/teams/team.h"

namespace {

class PlacementWeights : public ::testing::Test {
 protected:
  void SetUp() override {
    w = BuildLeagueMarketWorld(world, 3);
    owner = w.org.team;
    target = AddPlacementLeague(world, kProfessionalLeague);
  }
  CLeague* OwnLeague() { return GetLeagueByIndex(owner->league); }

  FixtureWorld world;
  LeagueMarketWorld w;
  CTeam* owner = nullptr;
  CTeam* target = nullptr;
};

// Only the first ten (league, weight) pairs count, a pair without a league weighs nothing, and an
// unforced placement that finds no weight ends before its first draw.
TEST_F(PlacementWeights, AnUnforcedPlacementDrawsOnlyWhenAFirstTenPairWeighsALeague) {
  const qint32 l = target->league;
  QList<qint32> eleventh;
  for (int i = 0; i < 10; ++i) eleventh << l << 0;
  eleventh << l << 10;
  const QList<QList<qint32>> unweighted = {{}, {l}, {l, 0}, {l, -3}, {-1, 10}, {l, 0, l}, eleventh};
  for (const QList<qint32>& list : unweighted) {
    CPlayer* player = AddMarketPlayer(world, owner, 5.0, 20);
    ScopedRandScript script({0.0, 0.0});
    EXPECT_FALSE(OwnLeague()->PlaceInDevelopmentLeague(list, player, false)) << list.size();
    EXPECT_EQ(script.Left(), 2) << list.size();
    EXPECT_EQ(player->team, owner->id);
  }
  const QList<QList<qint32>> weighted = {{l, 10}, {l, 0, -1, 5, l, 10}, {-1, 0, l, 12, l}};
  for (const QList<qint32>& list : weighted) {
    CPlayer* player = AddMarketPlayer(world, owner, 5.0, 20);
    ScopedRandScript script({0.0, 0.0});  // the league, then its one team
    EXPECT_TRUE(OwnLeague()->PlaceInDevelopmentLeague(list, player, false)) << list.size();
    EXPECT_EQ(player->team, target->id) << list.size();
  }
}

}  // namespace
