/*
 * Withdraws a club's open contract offer and checks three things together: the contract record,
 * the club's running total of offered salaries, and the lookup that finds the offer.
 */
#include <gtest/gtest.h>

#include "fixtures/fixture_world.h"
#include "fixtures/playermenu_world.h"
#include "world/players/player.h"
#include "world/records/contract.h"
#include "world/teams/team.h"

TEST(OfferWithdrawal, MarksTheOfferAndFreesItsMoney) {
  FixtureWorld world;
  PlayerMenuWorld w = BuildPlayerMenuWorld(world);
  CPlayer* target = w.rivalPlayer;
  world.AddContract(target, w.rival->id, CContract::kOpenOffer, {700000});  // another team's offer
  world.AddContract(target, w.club->id, CContract::kOpenOffer, {1500000, 1600000});
  // The lookup yields a position in the player's contracts: 0 was there from the world setup, 1 is
  // the rival's offer, 2 this club's.
  const int own = w.club->GetContractOffer(target->id);
  ASSERT_EQ(own, 2);
  // Large enough to leave a remainder: 2000000 - 1500000 = 500000, whereas taking off both years
  // would exceed it.
  w.club->openOfferSalaries = 2000000;

  EXPECT_TRUE(w.club->WithdrawContractOffer(target));
  const CContract& offer = target->contracts.at(own);
  EXPECT_EQ(offer.status, CContract::kClosedByPlayer);
  EXPECT_TRUE(offer.offerFlagA) << "the withdrawal mark";
  EXPECT_EQ(w.club->openOfferSalaries, 500000) << "only the first year's major salary leaves";
  EXPECT_EQ(target->contracts.at(1).status, CContract::kOpenOffer) << "the rival's offer stays";
  EXPECT_FALSE(target->contracts.at(1).offerFlagA);
  // The closed record stays in the list, and the rival's open offer does not count for this club.
  EXPECT_EQ(w.club->GetContractOffer(target->id), -1);

  // No open offer left: nothing changes.
  EXPECT_FALSE(w.club->WithdrawContractOffer(target));
  EXPECT_EQ(w.club->openOfferSalaries, 500000);
  EXPECT_FALSE(w.club->WithdrawContractOffer(nullptr));
}

TEST(OfferWithdrawal, MoneyBoundNeverFallsBelowZero) {
  FixtureWorld world;
  PlayerMenuWorld w = BuildPlayerMenuWorld(world);
  world.AddContract(w.freeAgent, w.club->id, CContract::kOpenOffer, {900000});
  w.club->openOfferSalaries = 300000;  // out of step with the offers
  EXPECT_TRUE(w.club->WithdrawContractOffer(w.freeAgent));
  // 300000 - 900000 would be negative, so the total stops at 0.
  EXPECT_EQ(w.club->openOfferSalaries, 0);

  // An offer without a first year (salary -1) frees nothing.
  world.AddContract(w.freeAgent, w.club->id, CContract::kOpenOffer, {});
  w.club->openOfferSalaries = 300000;
  EXPECT_TRUE(w.club->WithdrawContractOffer(w.freeAgent));
  // Subtracting the -1 as if it were a salary would give 300001.
  EXPECT_EQ(w.club->openOfferSalaries, 300000);
}
