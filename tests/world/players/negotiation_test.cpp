#include <gtest/gtest.h>

#include <utility>

#include "fixtures/fixture_world.h"
#include "support/random_control.h"
#include "world/leagues/league.h"
#include "world/players/player.h"
#include "world/players/playertemplate.h"
#include "world/players/playertypes.h"
#include "world/records/contract.h"
#include "world/teams/team.h"

namespace {
// The contract world's centre as a forward playmaker. Offers give him the fitting role for the
// years he asks, and wait for his answer.
class Negotiation : public ::testing::Test {
 protected:
  FixtureWorld world;
  ContractWorld w = world.BuildContractWorld();
  CPlayer* p = w.player;

  void SetUp() override {
    world.AddPlayerTemplate(QStringLiteral("Forward Playmaker"));
    p->archetype = 0;
  }
  // A free agent of 28: no team, no rights, his contract ended (his offers are standard ones).
  void MakeFreeAgent() {
    p->team = p->franchiseTeamId = kNoIndex;
    p->rights.clear();
    p->contracts[0].status = CContract::kEnded;
    p->birthDate = QDate(1986, 3, 1);
  }
  CContract& Offer(const CTeam* team, qint32 yearly, qint32 demand, quint16 patience = 5) {
    CContract& offer = world.AddContract(p, team->id, CContract::kOpenOffer, {yearly, yearly, yearly});
    offer.salaryDemand = demand;
    offer.lengthDemand = 3;
    offer.roleOffered = offer.roleDemand = kPlaymaker;
    offer.patience = patience;
    offer.answerPending = true;
    offer.agreed = false;
    offer.fromFranchiseTeam = team->id == p->franchiseTeamId;
    return offer;
  }
  // The offer was answered before at `level`, at its present average.
  static void AnsweredAt(CContract& offer, qint32 level) {
    offer.responseLevel = level;
    offer.lastAskedAverage = offer.GetAverageSalary(false);
  }
};

TEST_F(Negotiation, StalledTalksCostPatience) {
  MakeFreeAgent();
  struct Case {
    qint32 demand;  // against a value of 1,000,000
    qint32 level;
    quint16 patience, patienceAfter;
    quint16 status;
  };
  const Case cases[] = {{1001000, 0, 3, 3, CContract::kOpenOffer},  // level 0 never stalls
                        {1003000, 1, 3, 2, CContract::kOpenOffer},      {1005000, 2, 3, 2, CContract::kOpenOffer},
                        {1007000, 3, 3, 1, CContract::kOpenOffer},      {1020000, 5, 2, 0, CContract::kClosedByPlayer},
                        {1500000, 22, 1, 0, CContract::kClosedByPlayer}};
  for (const Case& c : cases) {
    CContract& offer = Offer(w.topB, 1000000, c.demand, c.patience);
    AnsweredAt(offer, c.level);
    ScopedRandScript script({0.5});
    p->AskForResponse(&offer);
    EXPECT_EQ(offer.responseLevel, c.level) << c.demand;
    EXPECT_EQ(offer.previousResponseLevel, c.level) << c.demand;
    EXPECT_FALSE(offer.answerPending);
    EXPECT_EQ(offer.patience, c.patienceAfter) << c.demand;
    EXPECT_EQ(offer.status, c.status) << c.demand;
    EXPECT_EQ(offer.salaryDemand, c.demand) << "an exchange at level 0 or a stall lowers nothing";
  }

  // A raised offer is no stall at the same level: he lowers his demand and still loses patience.
  CContract& raised = Offer(w.topB, 1000000, 1200000, 4);
  raised.responseLevel = 12;
  raised.lastAskedAverage = 990000;
  {
    ScopedRandScript script({0.0});
    EXPECT_FALSE(p->AskForResponse(&raised));
  }
  EXPECT_EQ(raised.responseLevel, 12);
  EXPECT_EQ(raised.salaryDemand, 1190000);  // 1 % off, rounded up
  EXPECT_EQ(raised.patience, 2);
  EXPECT_EQ(raised.status, CContract::kOpenOffer);
}

TEST_F(Negotiation, AcceptanceByExchange) {
  MakeFreeAgent();
  // He accepts: a wait of 2 + 3 x draw days (5 only on the largest draw); the screen marks it
  // agreed.
  for (const auto& [draw, days] : {std::pair<double, qint32>{0.0, 2}, {0.99, 4}, {1.0, 5}}) {
    CContract& offer = Offer(w.topB, 1000000, 1000000);
    ScopedRandScript script({draw});
    EXPECT_TRUE(p->AskForResponse(&offer));
    EXPECT_EQ(offer.daysToAnswer, days) << draw;
    EXPECT_FALSE(offer.agreed);
  }

  // The lowered demand meets the offer: accepted, the mark cleared for the screen to set.
  CContract& close = Offer(w.topB, 1000000, 1005000);
  {
    ScopedRandScript script({0.0});
    EXPECT_TRUE(p->AskForResponse(&close));
  }
  EXPECT_EQ(close.salaryDemand, 1000000);
  EXPECT_FALSE(close.agreed);
  EXPECT_EQ(close.patience, 4);

  EXPECT_FALSE(p->AskForResponse(nullptr));
  CContract stranger = close;  // not one of his
  EXPECT_FALSE(p->AskForResponse(&stranger));
}

TEST_F(Negotiation, OffersNotAwaitingAnAnswer) {
  // An offer not waiting for an answer: agreed when acceptable.
  MakeFreeAgent();
  CContract& offer = Offer(w.topB, 1000000, 1000000);
  offer.answerPending = false;
  ScopedRandScript script({0.4});
  EXPECT_TRUE(p->AskForResponse(&offer));
  EXPECT_TRUE(offer.agreed);
  EXPECT_EQ(offer.daysToAnswer, 3);

  // A team that may not sign him gets no evaluation at all.
  CContract& blocked = Offer(w.topB, 1000000, 1000000);
  blocked.answerPending = false;
  p->signingLock = 1;
  EXPECT_FALSE(p->AskForResponse(&blocked));
  EXPECT_EQ(blocked.responseLevel, -1);
  EXPECT_FALSE(blocked.agreed);
}

TEST_F(Negotiation, FranchiseTalksOutOfPatience) {
  struct Case {
    bool unrestricted;
    bool stalled;
  };
  for (const Case& c : {Case{false, false}, Case{false, true}, Case{true, false}, Case{true, true}}) {
    p->unrestrictedFreeAgent = c.unrestricted;
    p->waitsForOfferSheets = false;
    CContract& own = Offer(w.topA, 1000000, 1500000, c.stalled ? 2 : 1);
    if (c.stalled) AnsweredAt(own, 22);
    ScopedRandScript script({0.5});
    EXPECT_FALSE(p->AskForResponse(&own));
    EXPECT_EQ(own.patience, 0);
    if (c.unrestricted) {
      EXPECT_EQ(own.status, CContract::kClosedByPlayer) << c.stalled;
      EXPECT_FALSE(p->waitsForOfferSheets);
    } else {
      // He stays with the offer and waits for offer sheets.
      EXPECT_EQ(own.status, CContract::kOpenOffer) << c.stalled;
      EXPECT_TRUE(own.offerSheet);
      EXPECT_TRUE(own.agreed);
      EXPECT_TRUE(p->waitsForOfferSheets);
    }
  }

  // An acceptable offer he has not yet agreed to: accepted.
  CContract& fair = Offer(w.topA, 1000000, 1000000);
  EXPECT_TRUE(p->AskForResponse(&fair));
  fair.answerPending = true;
  fair.agreed = true;
  EXPECT_FALSE(p->AskForResponse(&fair));
}

TEST_F(Negotiation, DemandReduction) {
  MakeFreeAgent();
  struct Case {
    int level;
    quint16 contentment;
    double draw;
    qint32 demand;  // from 2,000,000
  };
  const Case cases[] = {
      {9, 50, 0.0, 1980000},    // bonus 105: 1 %
      {9, 50, 1.0, 1980000},    //
      {6, 50, 0.0, 1900000},    // g 51: 5 %
      {5, 50, 0.5, 1940000},    // g 76: 3 %
      {3, 80, 0.2, 1870000},    // g 31: 6.5 %
      {1, 30, 0.0, 1850000},    // g 8: 7.5 %
      {2, 60, 0.985, 1940000},  // g 104: 3 %
  };
  for (const Case& c : cases) {
    p->contentment = c.contentment;
    CContract& offer = Offer(w.topB, 1000000, 2000000);
    const int index = offer.index;
    p->CalcOfferValue(index);
    ScopedRandScript script({c.draw});
    p->ReduceContractDemand(c.level, index);
    EXPECT_EQ(p->contracts[index].salaryDemand, c.demand) << c.level << " " << c.draw;
    EXPECT_FALSE(p->contracts[index].agreed);
  }

  // A length demand a year above the offer drops with a 25 % chance; the offered years fit.
  for (const auto& [draw, years] : {std::pair<double, quint16>{0.245, 3}, {0.25, 4}}) {
    CContract& offer = Offer(w.topB, 1000000, 2000000);
    offer.lengthDemand = 4;
    p->CalcOfferValue(offer.index);
    ScopedRandScript script({draw, 0.5});
    p->ReduceContractDemand(9, offer.index);
    EXPECT_EQ(offer.lengthDemand, years) << draw;
    EXPECT_EQ(offer.lengthVerdict == 0, years == 3) << draw;
  }

  // Paying at least the lowered demand: the demand becomes the cap hit and the offer is agreed.
  CContract& paying = Offer(w.topB, 2000000, 2010000);
  p->CalcOfferValue(paying.index);
  {
    ScopedRandScript script({0.0});
    p->ReduceContractDemand(1, paying.index);
  }
  EXPECT_EQ(paying.salaryDemand, 2000000);
  EXPECT_EQ(paying.moneyVerdict, 0);
  EXPECT_TRUE(paying.agreed);

  // Fixed terms stay: a bridge contract, a refusal, a bad index.
  CContract& bridge = Offer(w.topB, 1000000, 2000000);
  bridge.bridgeDemand = true;
  p->ReduceContractDemand(9, bridge.index);
  EXPECT_EQ(bridge.salaryDemand, 2000000);
  CContract& refusal = Offer(w.topB, 1000000, -99);
  p->CalcOfferValue(refusal.index);
  p->ReduceContractDemand(29, refusal.index);
  EXPECT_EQ(refusal.salaryDemand, -99);
  p->ReduceContractDemand(9, 99);
}
}  // namespace
