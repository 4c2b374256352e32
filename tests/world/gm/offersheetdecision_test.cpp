#include <gtest/gtest.h>

#include "fixtures/fixture_world.h"
#include "world/leagues/league.h"
#include "world/players/player.h"
#include "world/records/contract.h"
#include "world/records/leaguerules.h"
#include "world/teams/team.h"

// The rights holder matches a sheet that pays no more than the player is worth to it and fits
// both its payroll room and its room below the cap.
TEST(OfferSheetMatch, WorthTheMoneyAndAffordable) {
  const struct {
    const char* why;
    qint32 aboveWorth;  // added to his worth to the holder
    qint32 budget;
    qint32 cap;
    bool match;
  } cases[] = {
      {"worth it and affordable", 0, 100000000, 60000000, true},
      {"a cheaper sheet", -100000, 100000000, 60000000, true},
      {"pays above his worth", 1, 100000000, 60000000, false},
      {"no payroll room", 0, 0, 60000000, false},
      {"no room below the cap", 0, 100000000, 100000, false},
      {"no cap", 0, 100000000, 0, true},
  };
  for (const auto& c : cases) {
    FixtureWorld world;
    ContractWorld w = world.BuildContractWorld();
    CPlayer* p = w.player;
    p->contracts.clear();
    w.topRules->salaryCap = c.cap;
    w.topB->seasonSalaryCap = c.cap;
    w.topB->payrollBudget = c.budget;
    const qint32 worth = p->CalcSalaryDemand(w.top, w.topB, true, true, false);
    const qint32 salary = worth + c.aboveWorth;
    CContract& sheet = world.AddContract(p, w.topA->id, CContract::kOpenOffer, {salary, salary});
    EXPECT_EQ(w.topB->WantsToMatchOfferSheet(p, &sheet), c.match) << c.why;
  }
}

TEST(OfferSheetMatch, NothingToMatchWithoutPlayerOfferOrLeague) {
  FixtureWorld world;
  ContractWorld w = world.BuildContractWorld();
  CContract& sheet = world.AddContract(w.player, w.topA->id, CContract::kOpenOffer, {500000, 500000});
  w.topB->payrollBudget = 100000000;
  EXPECT_FALSE(w.topB->WantsToMatchOfferSheet(nullptr, &sheet));
  EXPECT_FALSE(w.topB->WantsToMatchOfferSheet(w.player, nullptr));
  EXPECT_FALSE(world.AddTeam(-1)->WantsToMatchOfferSheet(w.player, &sheet));
}
