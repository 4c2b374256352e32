#include <gtest/gtest.h>

#include "fixtures/fixture_world.h"
#include "support/random_control.h"
#include "world/leagues/league.h"
#include "world/players/player.h"
#include "world/records/contract.h"
#include "world/records/leaguerules.h"
#include "world/teams/team.h"

namespace {
// A restricted 24-year-old and a standard offer of topA, the team holding his rights.
struct BridgeWorld {
  BridgeWorld() {
    p->unrestrictedFreeAgent = false;
    p->loyalty = 10;
    offer.teamId = w.topA->id;
    offer.status = CContract::kOpenOffer;
    offer.salaryDemand = 2000000;  // above 3 x the poor salary of 600,000
    offer.lengthDemand = 5;
  }
  FixtureWorld world;
  ContractWorld w = world.BuildContractWorld();
  CPlayer* p = w.player;
  CContract offer;
};

class BridgeContract : public ::testing::Test, protected BridgeWorld {};

TEST(BridgeContractTest, OnlyAYoungRestrictedPlayerOfTheRightsTeamQualifies) {
  struct Case {
    const char* name;
    void (*change)(BridgeWorld&);
  };
  const Case cases[] = {
      {"free agency at 25", [](BridgeWorld& t) { t.w.topRules->ufaAge = 25; }},
      {"free agency at 29", [](BridgeWorld& t) { t.w.topRules->ufaAge = 29; }},
      {"no restricted free agents", [](BridgeWorld& t) { t.w.topRules->restrictedFreeAgents = false; }},
      {"rights with another team", [](BridgeWorld& t) { t.p->SetRightsTeam(t.w.top->id, t.w.topB->id); }},
      {"unrestricted", [](BridgeWorld& t) { t.p->unrestrictedFreeAgent = true; }},
      {"entry level", [](BridgeWorld& t) { t.offer.type = CContract::kEntryLevel; }},
      {"at free-agent age", [](BridgeWorld& t) { t.p->birthDate = QDate(1987, 1, 1); }},
      {"asks 3 x the poor salary", [](BridgeWorld& t) { t.offer.salaryDemand = 1800000; }},
      {"no such team", [](BridgeWorld& t) { t.offer.teamId = 99; }},
  };
  for (const Case& c : cases) {
    BridgeWorld t;
    EXPECT_TRUE(t.p->QualifiesForBridgeContract(&t.offer));  // 24, free agency at 27
    c.change(t);
    EXPECT_FALSE(t.p->QualifiesForBridgeContract(&t.offer)) << c.name;
  }
  BridgeWorld t;
  CPlayer* p = t.p;
  CContract& offer = t.offer;
  // His franchise team's offer after June counts his age next season.
  p->birthDate = QDate(1988, 1, 1);  // 26 now, 27 next season
  EXPECT_TRUE(p->QualifiesForBridgeContract(&offer));
  offer.fromFranchiseTeam = true;
  EXPECT_FALSE(p->QualifiesForBridgeContract(&offer));
}

TEST_F(BridgeContract, TheWishIsOneDrawAgainstHisValue) {
  p->birthDate = QDate(1988, 1, 1);  // 26: no years to free agency left in the value
  p->aging = 10;
  p->greed = 0;  // value 2 x 10 + 10 / 2 = 25
  {
    ScopedRandScript draws({0.27, 0.28});  // 25, then 26
    EXPECT_TRUE(p->WantsBridgeContract(&offer));
    EXPECT_FALSE(p->WantsBridgeContract(&offer));
  }
  p->greed = 30;  // a value below 1 never passes
  ScopedRandScript zero({0.0});
  EXPECT_FALSE(p->WantsBridgeContract(&offer));

  p->greed = 0;
  p->loyalty = 1;
  p->aging = 0;
  p->offensivePotential = 400;
  p->defensivePotential = 300;  // growth room 700: 2 x 40
  ScopedRandScript last({0.91});
  EXPECT_TRUE(p->WantsBridgeContract(&offer));  // 82 <= 82
}

TEST_F(BridgeContract, TermsByAgeAndLoyaltyDraw) {
  struct Case {
    int birthYear;
    double draw;
    quint16 years;
    qint32 salary;
  };
  const Case cases[] = {
      {1992, 0.0, 3, 1100000},   // 22: three years at 55 %
      {1990, 0.0, 2, 1300000},   // 24: 65 %
      {1988, 0.0, 1, 1500000},   // 26: 75 %
      {1992, 0.75, 2, 1300000},  // a draw of 76 beats 2 x loyalty + 50: a year less
      {1988, 0.75, 1, 1500000},  // never below one year
  };
  for (const Case& c : cases) {
    CContract o = offer;
    p->birthDate = QDate(c.birthYear, 6, 1);
    ScopedRandScript draw({c.draw});
    p->SetBridgeContractTerms(&o);
    EXPECT_TRUE(o.bridgeDemand) << c.birthYear;
    EXPECT_EQ(o.lengthDemand, c.years) << c.birthYear << " " << c.draw;
    EXPECT_EQ(o.salaryDemand, c.salary) << c.birthYear << " " << c.draw;
  }
}

TEST_F(BridgeContract, TermsNeverUndercutTheContractHeNowHolds) {
  p->birthDate = QDate(1992, 6, 1);
  offer.salaryDemand = 1500000;  // 55 %: 825,000, below the 1,000,000 he earns
  ScopedRandScript draws({0.0, 0.0, 0.0});
  p->SetBridgeContractTerms(&offer);
  EXPECT_FALSE(offer.bridgeDemand);
  EXPECT_EQ(offer.lengthDemand, 5);
  EXPECT_EQ(offer.salaryDemand, 1500000);

  offer.fromFranchiseTeam = true;  // his franchise team compares with the next contract: none
  p->SetBridgeContractTerms(&offer);
  EXPECT_TRUE(offer.bridgeDemand);
  EXPECT_EQ(offer.lengthDemand, 2);  // 23 next season
  EXPECT_EQ(offer.salaryDemand, 975000);

  CContract cheap = offer;  // the minimum salary is the floor
  cheap.salaryDemand = 600000;
  p->contracts.clear();
  p->SetBridgeContractTerms(&cheap);
  EXPECT_EQ(cheap.salaryDemand, 500000);
}
}  // namespace
