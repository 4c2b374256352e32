#include <gtest/gtest.h>

#include "fixtures/fixture_world.h"
#include "world/leagues/league.h"
#include "world/players/player.h"
#include "world/teams/team.h"

namespace {
class TransferValue : public ::testing::Test {
 protected:
  FixtureWorld world;
  ContractWorld w = world.BuildContractWorld();
  CPlayer* p = w.player;
  // The adjustment that makes the asking team see ability x.
  double To(double x, const CTeam* team) const { return x - p->GetEstimatedAbility(team, nullptr); }
};

TEST_F(TransferValue, BandsOfTheScales) {
  w.euro->league = w.top->id;  // both leagues with scales 1,000,000 and 5,000,000
  struct Case {
    double ability;
    qint32 value;
  };
  const Case cases[] = {
      {9.0, 5000000}, {8.5, 3190000},  // 3,187,500 rounded up
      {8.0, 3000000}, {7.6, 1520000}, {7.5, 1500000}, {7.49, 1070000}, {7.0, 1000000},
  };
  for (const Case& c : cases) EXPECT_EQ(p->GetTransferValue(w.euro, To(c.ability, w.euro)), c.value) << c.ability;
}

TEST_F(TransferValue, TheHigherLeagueWins) {
  // His franchise league (the top league) asks more than the European buyer's own scales give.
  EXPECT_EQ(p->GetTransferValue(w.euro, To(7.0, w.euro)), 1000000);
  w.europe->SetTransferScales(3500000, 9000000);
  EXPECT_EQ(p->GetTransferValue(w.euro, To(7.0, w.euro)), 3500000);

  p->franchiseTeamId = -1;  // no franchise league: the buyer's scales alone
  EXPECT_EQ(p->GetTransferValue(w.euro, To(9.0, w.euro)), 9000000);
  w.euro->league = 99;  // neither league
  EXPECT_EQ(p->GetTransferValue(w.euro, 0.0), 0);
  EXPECT_EQ(p->GetTransferValue(nullptr, 0.0), 0);
}
}  // namespace
