/*
 * Checks which offers a player may get under his league's rules: the amount of a qualifying offer,
 * whether it may be two-way, and the ages for one-way and two-way contracts. A fresh contract
 * world is built for each test; the tests then change rules, birth date, season lines or contracts
 * in place and ask the player again. Changes add up within a test, so a later expectation rests on
 * the values set before it. A null league is asked about too.
 */
#include <gtest/gtest.h>

#include "fixtures/fixture_world.h"
#include "world/leagues/league.h"
#include "world/players/player.h"
#include "world/records/contract.h"
#include "world/records/leaguerules.h"
#include "world/teams/team.h"

namespace {
class ContractEligibility : public ::testing::Test {
 protected:
  FixtureWorld world;
  ContractWorld w = world.BuildContractWorld();
  CContract& Current() { return w.player->contracts.first(); }
};

// The cap hit picks the rate and the salary is multiplied by it: 110 % up to 660,000, 105 % up to
// 1,000,000, then 100 %. 660,001 x 1.05 = 693,001.05 gives 693,001.
TEST_F(ContractEligibility, QualifyingOfferFollowsTheCapHitLadder) {
  struct Case {
    qint32 fixedCapHit;  // 0: the cap hit of the salaries
    qint32 salary;
    qint32 expected;
  };
  const Case cases[] = {
      {660000, 1000000, 1100000}, {660001, 1000000, 1050000}, {1000000, 1000000, 1050000}, {1000001, 1000000, 1000000},
      {0, 660000, 726000},        {0, 660001, 693001},        {0, 1000001, 1000001},
  };
  for (const Case& c : cases) {
    CContract& contract = Current();
    contract.fixedCapHit = c.fixedCapHit;
    // All three years get the salary, so that without a fixed cap hit the average, and thus the
    // step, is the salary itself.
    for (int y = 0; y < 3; ++y) contract.SetSalary(y, CContract::kMajor, c.salary);
    EXPECT_EQ(w.player->GetQualifyingOffer(w.top), c.expected) << c.fixedCapHit << " " << c.salary;
  }
}

TEST_F(ContractEligibility, QualifyingOfferByAgeAndWithoutContract) {
  w.topRules->qualifyingOfferType = 1;
  w.topRules->ufaAge = 24;
  EXPECT_EQ(w.player->GetQualifyingOffer(w.top), 1500000);  // born 1990, world year 2014
  w.player->birthDate = QDate(1989, 12, 31);
  EXPECT_EQ(w.player->GetQualifyingOffer(w.top), 0);
  // Back to 24 first, so that the 0 below comes from the empty contract list and not from his age.
  w.player->birthDate = QDate(1990, 12, 31);
  w.player->contracts.clear();
  EXPECT_EQ(w.player->GetQualifyingOffer(w.top), 0);
  w.topRules->qualifyingOfferType = 0;
  EXPECT_EQ(w.player->GetQualifyingOffer(w.top), 0);

  world.AddContract(w.player, w.topA->id, CContract::kCurrent, {800000});
  w.topRules->qualifyingOfferType = 2;
  EXPECT_EQ(w.player->GetQualifyingOffer(w.top), 0);
  EXPECT_EQ(w.player->GetQualifyingOffer(nullptr), 0);
}

TEST_F(ContractEligibility, VeteranOfTheLeagueNeedsAOneWayQualifyingOffer) {
  CPlayer* p = w.player;
  world.AddSkaterSeasonLine(p, w.topA->id, w.top->id, 1, 60, 2013);
  world.AddSkaterSeasonLine(p, w.topB->id, w.top->id, 1, 70, 2012);
  world.AddSkaterSeasonLine(p, w.topB->id, w.top->id, 5, 10, 2012);  // playoffs count too
  world.AddSkaterSeasonLine(p, w.topA->id, w.top->id, 1, 40, 2011);
  world.AddSkaterSeasonLine(p, w.euro->id, w.europe->id, 1, 50, 2010);
  EXPECT_FALSE(p->IsTwoWayQualifyingOfferAllowed(w.top));  // 60 and 180, never claimed

  p->waiverClaimDate = QDate(2013, 1, 10);  // claimed last season
  EXPECT_TRUE(p->IsTwoWayQualifyingOfferAllowed(w.top));
  p->waiverClaimDate = QDate(2012, 12, 31);
  EXPECT_FALSE(p->IsTwoWayQualifyingOfferAllowed(w.top));

  p->skaterSeasonLines.first()->gamesPlayed = 59;
  EXPECT_TRUE(p->IsTwoWayQualifyingOfferAllowed(w.top));
  // The last season is at 60 again, so only the total of 60 + 70 + 10 + 39 = 179 falls short of
  // 180.
  p->skaterSeasonLines.first()->gamesPlayed = 60;
  p->skaterSeasonLines.at(3)->gamesPlayed = 39;  // 179 over three seasons
  EXPECT_TRUE(p->IsTwoWayQualifyingOfferAllowed(w.top));

  p->position = kPositionGoalie;  // a goalie's own lines count
  EXPECT_TRUE(p->IsTwoWayQualifyingOfferAllowed(w.top));
  world.AddGoalieSeasonLine(p, w.topA->id, w.top->id, 1, 60, 2013);
  world.AddGoalieSeasonLine(p, w.topA->id, w.top->id, 1, 120, 2012);
  EXPECT_FALSE(p->IsTwoWayQualifyingOfferAllowed(w.top));

  w.topRules->qualifyingOfferType = 1;
  EXPECT_TRUE(p->IsTwoWayQualifyingOfferAllowed(w.top));
  EXPECT_TRUE(p->IsTwoWayQualifyingOfferAllowed(nullptr));
}

TEST_F(ContractEligibility, OneAndTwoWayAgesAreStrictBounds) {
  CPlayer* p = w.player;  // 24 by birth year
  // 24 is neither above 24 nor below 24, so both checks fail.
  w.topRules->oneWayAge = 24;
  w.topRules->twoWayAge = 24;
  EXPECT_FALSE(p->IsOneWayEligible(w.top));
  EXPECT_FALSE(p->IsTwoWayEligible(w.top));
  w.topRules->oneWayAge = 23;
  w.topRules->twoWayAge = 25;
  EXPECT_TRUE(p->IsOneWayEligible(w.top));
  EXPECT_TRUE(p->IsTwoWayEligible(w.top));
  p->birthDate = QDate(1990, 12, 31);  // the birthday does not matter
  EXPECT_TRUE(p->IsOneWayEligible(w.top));
  EXPECT_FALSE(p->IsOneWayEligible(nullptr));
  EXPECT_FALSE(p->IsTwoWayEligible(nullptr));
}
}  // namespace
