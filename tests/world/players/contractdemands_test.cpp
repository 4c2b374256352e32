#include <gtest/gtest.h>

#include "fixtures/fixture_world.h"
#include "support/random_control.h"
#include "world/leagues/league.h"
#include "world/players/player.h"
#include "world/records/contract.h"
#include "world/records/leaguerules.h"
#include "world/teams/openofferindex.h"
#include "world/teams/team.h"

namespace {
// Offers of topB (computer-run) draw twice: the length, then the stronger-league wish.
class ContractDemands : public ::testing::Test {
 protected:
  FixtureWorld world;
  ContractWorld w = world.BuildContractWorld();
  CPlayer* p = w.player;

  // A fresh offer of `team` made with the scripted draws; the offer.
  const CContract& Offer(const CTeam* team, std::initializer_list<double> draws) {
    ScopedRandScript script(draws);
    p->SetNewContractOfferIni(team->id);
    return p->contracts.last();
  }
  // His offseason demand in the top league.
  void Remember(qint32 demand) {
    w.top->seasonPhase = kPhaseOffseason;
    p->leagueDemands = {demand, 0, 0};
  }
};

TEST_F(ContractDemands, NewOfferOfTheFranchiseTeam) {
  const CContract& own = Offer(w.topA, {0.5, 0.5, 0.5, 0.5});
  EXPECT_EQ(own.status, CContract::kOpenOffer);
  EXPECT_TRUE(own.fromFranchiseTeam);
  EXPECT_EQ(own.type, CContract::kStandard);
  EXPECT_EQ(own.teamId, w.topA->id);
  EXPECT_EQ(own.index, 1);
  EXPECT_EQ(own.GetSalary(0, CContract::kMajor), 0);

  p->SetNewContractOfferIni(99);  // no such team: nothing
  EXPECT_EQ(p->contracts.size(), 2);
}

TEST_F(ContractDemands, StandardLengthByAgeAndDraw) {
  p->overallPotential = 700;  // above the good level 650
  Remember(5000000);          // at least the good salary: the table stands
  struct Case {
    int birthYear;
    double draw;
    quint16 years;
  };
  const Case cases[] = {
      {1990, 0.10, 4}, {1990, 0.50, 2}, {1990, 0.80, 3},  // 24
      {1986, 0.10, 7}, {1982, 0.80, 3},                   // 28, 32
      {1979, 0.14, 2}, {1979, 0.15, 1},                   // 35
  };
  for (const Case& c : cases) {
    p->birthDate = QDate(c.birthYear, 1, 1);
    EXPECT_EQ(Offer(w.topB, {c.draw, 0.5}).lengthDemand, c.years) << c.birthYear << " " << c.draw;
  }
  p->birthDate = QDate(1990, 1, 1);
  Remember(1000000);  // a 24-year-old asking less than twice the poor salary
  EXPECT_EQ(Offer(w.topB, {0.10, 0.5}).lengthDemand, 2);
  Remember(3000000);  // below the good salary: at most three
  EXPECT_EQ(Offer(w.topB, {0.10, 0.5}).lengthDemand, 3);
  p->ability = 9.0;  // a star asks a weaker league for one year
  Remember(5000000);
  EXPECT_EQ(Offer(w.euro, {0.10, 0.5}).lengthDemand, 1);
}

TEST_F(ContractDemands, OffseasonMemoryIsTheDemand) {
  Remember(650000);
  const CContract& offer = Offer(w.topB, {0.5, 0.5});
  EXPECT_EQ(offer.status, CContract::kOpenOffer);
  EXPECT_EQ(offer.salaryDemand, 650000);
  Remember(-99);
  EXPECT_EQ(Offer(w.topB, {0.5, 0.5}).status, CContract::kClosedByPlayer);

  w.top->seasonPhase = kPhaseRegularSeason;  // too good for a weak league
  p->overallRating = 700;
  w.europe->abilityTop = 600;
  EXPECT_EQ(Offer(w.euro, {}).status, CContract::kClosedByPlayer);
}

TEST_F(ContractDemands, ANewBidderMustBeatTheChosenOffer) {
  CContract& chosen = world.AddContract(p, w.euro->id, CContract::kOpenOffer, {2000000, 2000000});
  chosen.preferredOffer = true;
  chosen.roleOffered = 3;
  chosen.ntcOffered = true;
  chosen.nmcOffered = true;
  p->prefersStrongerLeague = true;

  const CContract& human = Offer(w.topA, {});
  EXPECT_EQ(human.salaryDemand, 2200000);
  EXPECT_EQ(human.lengthDemand, 2);
  EXPECT_EQ(human.roleDemand, 3);
  EXPECT_TRUE(human.nmcDemand);
  EXPECT_FALSE(human.ntcDemand);  // the no-movement clause covers it

  EXPECT_FALSE(Offer(w.topB, {}).nmcDemand);  // a computer team never meets clause demands

  p->contracts[1].SetSalary(0, CContract::kMajor, 20000000);
  p->contracts[1].SetSalary(1, CContract::kMajor, 20000000);
  EXPECT_EQ(Offer(w.topB, {}).salaryDemand, 12000000);  // capped at the maximum salary

  p->contracts[1].teamId = w.topB->id;  // chosen in the top league: a weaker league is refused
  EXPECT_EQ(Offer(w.euro, {}).status, CContract::kClosedByPlayer);
}

// Within the open-offer index, a new offer looks for the chosen one only where the index says
// he may hold an open offer: an offer made after the index was built is found and beaten, and a
// player the index knows to hold none asks afresh.
TEST_F(ContractDemands, ANewBidderMustBeatAnOfferChosenAfterTheOpenOfferIndexWasBuilt) {
  SetOpenOfferIndexVerification(true);
  {
    const OpenOfferIndexScope scope;
    for (CContract& contract : p->contracts) contract.status = CContract::kEnded;  // no open offer
    EXPECT_FALSE(MayHoldOpenOffer(p));                                             // built now
    Remember(650000);
    EXPECT_EQ(Offer(w.topB, {0.5, 0.5}).salaryDemand, 650000);  // nothing chosen: his memory
    CContract& chosen = p->contracts.last();
    chosen.preferredOffer = true;
    chosen.agreed = true;
    chosen.SetSalary(0, CContract::kMajor, 2000000);
    chosen.SetSalary(1, CContract::kMajor, 2000000);
    chosen.SetSalary(2, CContract::kMajor, -1);
    EXPECT_TRUE(MayHoldOpenOffer(p));
    EXPECT_EQ(Offer(w.topA, {}).salaryDemand, 2200000);
  }
  EXPECT_EQ(OpenOfferIndexMisses(), 0);
  SetOpenOfferIndexVerification(false);
}

TEST_F(ContractDemands, ClausesOnlyForHumanTeams) {
  p->birthDate = QDate(1986, 1, 1);  // 28
  p->overallPotential = 1000;        // at the maximum level of every group
  Remember(5000000);
  const CContract& human = Offer(w.topA, {0.5, 0.5, 0.5});
  EXPECT_TRUE(human.nmcDemand);
  EXPECT_FALSE(human.ntcDemand);
  EXPECT_FALSE(Offer(w.topB, {0.5, 0.5}).nmcDemand);
  p->overallPotential = 0;  // below every level: no clause and no clause draw
  const CContract& plain = Offer(w.topA, {0.5, 0.5});
  EXPECT_FALSE(plain.nmcDemand);
  EXPECT_FALSE(plain.ntcDemand);
}

TEST_F(ContractDemands, EntryLevelOfferCapsTheBonusOnlyUnderACap) {
  p->franchiseTeamId = -1;
  p->team = -1;
  p->birthDate = QDate(1993, 1, 1);  // 21
  p->SetNewContractOfferIni(w.topA->id);
  CContract& offer = p->contracts.last();
  EXPECT_EQ(offer.type, CContract::kEntryLevel);
  EXPECT_EQ(offer.lengthDemand, 3);
  EXPECT_TRUE(p->acceptsTwoWay);  // topA has a farm team

  offer.extraAmount = 2000000;
  p->SetContractDemands(offer.index, false, false);
  EXPECT_EQ(offer.extraAmount, 925000);
  w.topRules->entryLevelMax = -1;  // no cap
  offer.extraAmount = 2000000;
  p->SetContractDemands(offer.index, false, false);
  EXPECT_EQ(offer.extraAmount, 2000000);
}

TEST_F(ContractDemands, LeagueDemandMemoryEntry) {
  p->ability = 4.0;  // his demand stays at the poor tiers, below half his last salary
  world.AddContract(p, w.topB->id, CContract::kEnded, {3000000, 3000000}).statusDate = QDate(2014, 6, 30);
  p->AddLeagueDemandEntry(w.top->id);
  p->AddLeagueDemandEntry(w.europe->id);  // an above-average top earner abroad: half his salary
  p->AddLeagueDemandEntry(99);
  w.minor->isPlayable = false;
  p->AddLeagueDemandEntry(w.minor->id);
  EXPECT_EQ(p->leagueDemands, (QList<qint32>{1500000, 1500000, 0, 0}));

  p->leagueDemands.clear();
  p->nationality = w.europe->nationIndex;  // at home the larger of demand and half salary
  p->contracts.last().SetSalary(0, CContract::kMajor, 1000000);
  p->contracts.last().SetSalary(1, CContract::kMajor, 1000000);
  p->AddLeagueDemandEntry(w.europe->id);
  EXPECT_EQ(p->leagueDemands, (QList<qint32>{500000}));
}
}  // namespace
