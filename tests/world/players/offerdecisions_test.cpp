#include <gtest/gtest.h>

#include <QList>
#include <QPair>

#include "fixtures/fixture_world.h"
#include "fixtures/newsitems_world.h"
#include "world/leagues/league.h"
#include "world/players/player.h"
#include "world/records/base/random.h"
#include "world/records/contract.h"
#include "world/records/leaguerules.h"
#include "world/records/message.h"
#include "world/records/store/worldevents.h"
#include "world/records/store/worldlists.h"
#include "world/staff/personal.h"
#include "world/teams/team.h"

namespace {
// What the decision signed and the managers it told, by contract index.
struct Seen {
  QList<int> signedOffers;
  QList<QPair<int, int>> declined;  // (chosen, declined)
  QList<int> chosen;
  QList<int> offerSheets;
};
Seen g_Seen;

template <class Event>
WorldEventSubscription Observe(std::function<void(const Event&)> record) {
  return SubscribeWorldEvent<Event>(WorldSubscriberRank::kObserver, std::move(record));
}

class OfferDecisions : public ::testing::Test {
 protected:
  void SetUp() override {
    RandSeedValue(2143);
    g_Seen = Seen();
    // A free agent: no team, no franchise team, no contract, no rights.
    p->team = -1;
    p->franchiseTeamId = -1;
    p->contracts.clear();
    p->rights.clear();
  }

  // An agreed open offer of `team` with `days` days to answer.
  CContract& Offer(const CTeam* team, qint32 salary, qint32 days) {
    CContract& offer = world.AddContract(p, team->id, CContract::kOpenOffer, {salary, salary});
    offer.agreed = true;
    offer.daysToAnswer = days;
    return offer;
  }

  FixtureWorld world;
  ContractWorld w = world.BuildContractWorld();
  CPlayer* p = w.player;
  WorldEventSubscription signings =
      Observe<OfferAccepted>([](const OfferAccepted& e) { g_Seen.signedOffers.append(e.contract->index); });
  WorldEventSubscription declines = Observe<OfferDeclined>([](const OfferDeclined& e) {
    g_Seen.declined.append({e.chosen->index, e.declined->index});
  });
  WorldEventSubscription choices =
      Observe<OfferChosen>([](const OfferChosen& e) { g_Seen.chosen.append(e.chosen->index); });
  WorldEventSubscription offerSheets =
      Observe<OfferSheetAccepted>([](const OfferSheetAccepted& e) { g_Seen.offerSheets.append(e.offer->index); });
};

TEST_F(OfferDecisions, EqualScoresKeepTheEarlierOfferAndSignItWhenTheWaitEnds) {
  Offer(w.topB, 1500000, 1);
  Offer(w.topA, 1500000, 1);  // the human team's offer, as good as the first
  p->DecideOnContractOffers();
  EXPECT_TRUE(p->contracts.at(0).preferredOffer);
  EXPECT_FALSE(p->contracts.at(1).preferredOffer);
  EXPECT_FALSE(p->contracts.at(1).agreed);
  EXPECT_EQ(p->contracts.at(1).responseLevel, 9);
  EXPECT_EQ(p->contracts.at(1).moneyVerdict, -1);
  EXPECT_EQ(p->contracts.at(1).status, CContract::kOpenOffer);  // a human bid stays open
  EXPECT_EQ(g_Seen.declined, (QList<QPair<int, int>>{{0, 1}}));
  EXPECT_TRUE(g_Seen.signedOffers.isEmpty());  // one day to wait

  p->DecideOnContractOffers();
  EXPECT_EQ(p->contracts.at(0).daysToAnswer, 0);
  EXPECT_EQ(g_Seen.signedOffers, QList<int>{0});
}

TEST_F(OfferDecisions, AComputerClubAtTheContractMaximumCannotSign) {
  CLeagueRules* rules = w.topRules;
  CPlayer* holder = world.AddPlayer(w.topB->id);
  world.AddContract(holder, w.topB->id, CContract::kCurrent, {900000});
  rules->contractMaximum = w.topB->CountContractsForMaximum(true);
  ASSERT_GT(rules->contractMaximum, 0);
  Offer(w.topB, 1500000, 1);
  p->DecideOnContractOffers();
  p->DecideOnContractOffers();
  EXPECT_TRUE(g_Seen.signedOffers.isEmpty());
  EXPECT_EQ(p->contracts.at(0).status, CContract::kClosedByPlayer);
  EXPECT_EQ(p->franchiseTeamId, -1);
  // With a place free he signs.
  ++rules->contractMaximum;
  Offer(w.topB, 1500000, 0);
  p->DecideOnContractOffers();
  EXPECT_EQ(g_Seen.signedOffers, QList<int>{1});
}

TEST_F(OfferDecisions, AComputerClubAtTheContractMaximumCannotTakeAPlayerFromHisJuniorClub) {
  // Under a junior contract with one club, he is offered a place by another that has since filled
  // its contract places.
  p->team = p->franchiseTeamId = w.euro->id;
  world.AddContract(p, w.euro->id, CContract::kCurrent, {30000}).type = CContract::kJunior;
  p->SetRightsTeam(w.top->id, w.topB->id);
  while (w.top->perLeagueValues.size() <= w.europe->id) w.top->perLeagueValues << 0;
  w.top->perLeagueValues[w.europe->id] = -1;  // signings from that league at any time
  CLeagueRules* rules = w.topRules;
  CPlayer* holder = world.AddPlayer(w.topB->id);
  world.AddContract(holder, w.topB->id, CContract::kCurrent, {900000});
  rules->contractMaximum = w.topB->CountContractsForMaximum(true);
  ASSERT_GT(rules->contractMaximum, 0);
  CContract& offer = Offer(w.topB, 1500000, 0);
  ASSERT_TRUE(w.topB->IsPlayerAvailableToSign(p, true));
  p->DecideOnContractOffers();
  EXPECT_TRUE(g_Seen.signedOffers.isEmpty());
  EXPECT_EQ(offer.status, CContract::kClosedByPlayer);
  EXPECT_EQ(p->franchiseTeamId, w.euro->id);
  // With a place free he signs.
  ++rules->contractMaximum;
  const int next = Offer(w.topB, 1500000, 0).index;
  p->DecideOnContractOffers();
  EXPECT_EQ(g_Seen.signedOffers, QList<int>{next});
  EXPECT_EQ(p->franchiseTeamId, w.topB->id);
}

TEST_F(OfferDecisions, OfferOfTheCurrentManagersTeamIsAnnouncedAsChosen) {
  CPersonal* manager = world.AddHumanManager(w.topA->id);
  g_CurrentManager = static_cast<quint16>(manager->id);
  Offer(w.topA, 1500000, 3);
  p->DecideOnContractOffers();
  EXPECT_EQ(g_Seen.chosen, QList<int>{0});
  EXPECT_TRUE(g_Seen.signedOffers.isEmpty());
}

TEST_F(OfferDecisions, StrongerLeagueWinsOverARicherOffer) {
  w.europe->prestige = 0.7;
  Offer(w.euro, 3000000, 5);
  Offer(w.topB, 1000000, 5);
  p->DecideOnContractOffers();
  EXPECT_FALSE(p->contracts.at(0).preferredOffer);
  EXPECT_TRUE(p->contracts.at(1).preferredOffer);

  // Without the preference the richer offer scores higher.
  p->prefersStrongerLeague = false;
  EXPECT_TRUE(p->IsBetterOffer(0, 1));
  EXPECT_FALSE(p->IsBetterOffer(1, 0));
  EXPECT_FALSE(p->IsBetterOffer(0, 7));
}

TEST_F(OfferDecisions, ComparisonEqualisesTheDemands) {
  struct Case {
    quint16 lengthA;  // of the euro offer
    quint16 lengthB;  // of the top-league offer
    double ability;
    quint16 expectedA;
    quint16 expectedB;
  };
  const Case cases[] = {
      {2, 4, 7.0, 4, 4},  // the shorter takes the longer
      {4, 2, 7.0, 4, 4},
      {2, 4, 9.0, 1, 4},  // a star asks a weaker league for one year
      {4, 2, 9.0, 4, 4},  // the top league's offer is not shortened
  };
  Offer(w.euro, 1000000, 0);
  Offer(w.topB, 1000000, 0);
  for (const Case& c : cases) {
    CContract& a = p->contracts[0];
    CContract& b = p->contracts[1];
    a.salaryDemand = 1200000;
    b.salaryDemand = 900000;
    a.lengthDemand = c.lengthA;
    b.lengthDemand = c.lengthB;
    p->ability = c.ability;
    p->IsBetterOffer(0, 1);
    EXPECT_EQ(p->contracts.at(0).salaryDemand, 1200000);
    EXPECT_EQ(p->contracts.at(1).salaryDemand, 1200000);
    EXPECT_EQ(p->contracts.at(0).lengthDemand, c.expectedA) << c.lengthA << " " << c.lengthB << " " << c.ability;
    EXPECT_EQ(p->contracts.at(1).lengthDemand, c.expectedB) << c.lengthA << " " << c.lengthB << " " << c.ability;
  }
}

TEST_F(OfferDecisions, SignNowDaysOfJuly) {
  struct Case {
    CTeam* team;
    qint32 salary;
    QDate date;
    bool signs;
  };
  const Case cases[] = {
      {w.topB, 2500000, QDate(2014, 7, 10), true},   // prestige 1.0 above the 2,000,000 average
      {w.topB, 2000000, QDate(2014, 7, 10), false},  // not above it
      {w.topB, 2500000, QDate(2014, 7, 22), false},
      {w.euro, 900000, QDate(2014, 7, 10), false},  // prestige 0.8 at most the 1,000,000 average waits
      {w.euro, 900000, QDate(2014, 7, 16), true},
      {w.euro, 900000, QDate(2014, 8, 31), true},
      {w.euro, 1100000, QDate(2014, 8, 5), false},
  };
  for (const Case& c : cases) {
    p->contracts.clear();
    p->team = p->franchiseTeamId = -1;  // a free agent again after the last case's signing
    p->rights.clear();
    g_Seen = Seen();
    world.SetWorldDate(c.date);
    Offer(c.team, c.salary, 5);
    p->DecideOnContractOffers();
    EXPECT_EQ(!g_Seen.signedOffers.isEmpty(), c.signs)
        << c.team->name.toStdString() << " " << c.salary << " " << c.date.toString(Qt::ISODate).toStdString();
  }
}

// A withdrawn bid leaves its team's total; one kept open stays in it until it is closed or
// signed, so that the total never holds less than the team's open offers.
TEST_F(OfferDecisions, SetAsideComputerBidIsWithdrawnOutsideTheSummerOffseason) {
  struct Case {
    QDate date;
    quint16 phase;
    quint16 status;
    qint32 total;  // topB's total after the decision
  };
  const Case cases[] = {
      {QDate(2014, 10, 20), kPhaseRegularSeason, CContract::kClosedByPlayer, 300000},
      {QDate(2014, 5, 30), kPhaseOffseason, CContract::kClosedByPlayer, 300000},
      {QDate(2014, 7, 1), kPhaseOffseason, CContract::kOpenOffer, 1800000},
  };
  for (const Case& c : cases) {
    const std::string label = c.date.toString(Qt::ISODate).toStdString();
    p->contracts.clear();
    world.SetWorldDate(c.date);
    w.top->seasonPhase = c.phase;
    w.topB->openOfferSalaries = 1800000;
    Offer(w.topA, 1500000, 30);
    Offer(w.topB, 1500000, 30);
    p->DecideOnContractOffers();
    EXPECT_EQ(p->contracts.at(1).status, c.status) << label;
    EXPECT_FALSE(p->contracts.at(1).agreed) << label;
    EXPECT_EQ(w.topB->openOfferSalaries, c.total) << label;
    if (c.status != CContract::kOpenOffer) continue;
    // Signed later, the kept offer leaves the total once: the other offers' 300,000 remain.
    p->SignContract(&p->contracts[1], false, false);
    EXPECT_EQ(w.topB->openOfferSalaries, 300000) << label;
  }
}

// In the summer offseason too, a bid that his new demands close (he prefers the offer of a
// stronger league) leaves its team's total.
TEST_F(OfferDecisions, SetAsideBidClosedByHisNewDemandsLeavesTheTotal) {
  world.SetWorldDate(QDate(2014, 7, 1));
  w.europe->seasonPhase = kPhaseOffseason;
  w.euro->openOfferSalaries = 1300000;
  Offer(w.topB, 1500000, 30);
  Offer(w.euro, 1000000, 30);
  p->DecideOnContractOffers();
  ASSERT_TRUE(p->contracts.at(0).preferredOffer);
  EXPECT_EQ(p->contracts.at(1).status, CContract::kClosedByPlayer);
  EXPECT_EQ(w.euro->openOfferSalaries, 300000);
}

TEST_F(OfferDecisions, OfferSheetGoesToAHumanRightsHolder) {
  p->SetRightsTeam(w.top->id, w.topA->id);
  p->rightsLeague = w.top->id;
  CPersonal* holderManager = world.AddHumanManager(w.topA->id);
  w.topA->generalManager = holderManager->id;
  Offer(w.topB, 1500000, 0);
  p->DecideOnContractOffers();
  EXPECT_TRUE(p->contracts.at(0).offerSheet);
  EXPECT_EQ(g_Seen.offerSheets, QList<int>{0});
  EXPECT_TRUE(g_Seen.signedOffers.isEmpty());

  // A holder whose roster moves the computer makes, and that does not match, lets a computer
  // team sign him.
  p->contracts[0].offerSheet = false;
  holderManager->controlFlags[1] = false;
  p->DecideOnContractOffers();
  EXPECT_EQ(g_Seen.signedOffers, QList<int>{0});
}

TEST_F(OfferDecisions, NoAgreedOfferLetsOffseasonDemandsFall) {
  w.top->seasonPhase = kPhaseOffseason;  // poor salary 600,000, minimum 500,000
  w.europe->seasonPhase = kPhaseOffseason;
  w.europeRules->minimumSalary = 320000;  // above the poor salary of 300,000
  p->leagueDemands = {1000000, 150000, 400000};
  Offer(w.topB, 1500000, 0).agreed = false;

  p->DecideOnContractOffers();
  EXPECT_EQ(p->leagueDemands, (QList<qint32>{990000, 150000, 396000}));  // the minor league plays
  for (int day = 0; day < 200; ++day) p->DecideOnContractOffers();
  EXPECT_EQ(p->leagueDemands, (QList<qint32>{600000, 150000, 320000}));

  p->leagueDemands = {-1};
  p->DecideOnContractOffers();
  EXPECT_EQ(p->leagueDemands, QList<qint32>{-1});
}

class ExtensionOffers : public OfferDecisions {
 protected:
  void SetUp() override {
    OfferDecisions::SetUp();
    p->team = p->franchiseTeamId = w.topA->id;
    world.AddContract(p, w.topA->id, CContract::kCurrent, {1000000});
    CContract& offer = Offer(w.topA, 1100000, 0);
    offer.fromFranchiseTeam = true;
    offer.salaryDemand = 4000000;  // far above what the team offers: he refuses
    offer.lengthDemand = 1;
    offer.patience = 6;
    w.topA->openOfferSalaries = 1100000;
  }
};

TEST_F(ExtensionOffers, RestrictedPlayerRefusingWaitsForOfferSheets) {
  p->unrestrictedFreeAgent = false;
  p->DecideOnContractOffers();
  const CContract& offer = p->contracts.at(1);
  EXPECT_EQ(offer.status, CContract::kOpenOffer);
  EXPECT_TRUE(offer.offerSheet);
  EXPECT_EQ(offer.patience, 0);
  EXPECT_TRUE(p->waitsForOfferSheets);
  EXPECT_EQ(w.topA->openOfferSalaries, 1100000);
}

TEST_F(ExtensionOffers, AnAgreedExtensionOfAStarIsNewsAndAMessageToTheHumanTeam) {
  world.OpenGame();
  QList<ContractExtended> extended;
  auto observer = Observe<ContractExtended>([&extended](const ContractExtended& e) { extended << e; });
  p->contracts[1].salaryDemand = 100000;  // far below the offer: he agrees
  p->ability = 9.5;
  ASSERT_TRUE(w.topA->humanControlled);
  p->DecideOnContractOffers();
  EXPECT_EQ(p->contracts.at(1).status, CContract::kNext);
  ASSERT_EQ(extended.size(), 1);
  EXPECT_EQ(extended.first().player, p->id);
  EXPECT_EQ(extended.first().team, w.topA->id);
  EXPECT_EQ(extended.first().league, w.top->id);
  EXPECT_EQ(extended.first().contract, &p->contracts.at(1));
  EXPECT_TRUE(extended.first().offerAnswered);
  const QList<CMessage*> posted = PostedMessages();
  ASSERT_EQ(posted.size(), 2);
  EXPECT_EQ(posted.at(0)->delivery, CMessage::kLeagueNotice);  // a star's extension is news
  EXPECT_EQ(posted.at(1)->delivery, CMessage::kPrivate);
  EXPECT_EQ(posted.at(1)->recipientId, w.manager->id);
}

TEST_F(ExtensionOffers, UnrestrictedPlayerRefusingClosesTheOffer) {
  p->unrestrictedFreeAgent = true;
  p->contentment = 50;
  p->DecideOnContractOffers();
  EXPECT_EQ(p->contracts.at(1).status, CContract::kClosedByPlayer);
  EXPECT_EQ(w.topA->openOfferSalaries, 0);
  EXPECT_EQ(p->contentment, 35);
}

TEST_F(ExtensionOffers, OtherTeamsOfferIsChosenWhileHeIsUnderContract) {
  w.topA->humanControlled = false;
  p->contracts[1].agreed = false;  // the extension is not on the table
  Offer(w.topB, 1500000, 2);
  Offer(w.euro, 1500000, 2);
  // Both leagues let teams sign players of the top league freely.
  w.top->perLeagueValues = {-1, -1, -1};
  w.europe->perLeagueValues = {-1, -1, -1};
  w.euro->openOfferSalaries = 1500000;
  p->DecideOnContractOffers();
  EXPECT_TRUE(p->contracts.at(2).preferredOffer);
  EXPECT_EQ(p->contracts.at(3).status, CContract::kClosedOffer);
  EXPECT_EQ(w.euro->openOfferSalaries, 0);

  p->DecideOnContractOffers();
  p->DecideOnContractOffers();
  EXPECT_EQ(p->contracts.at(2).daysToAnswer, 0);
  EXPECT_EQ(g_Seen.signedOffers, QList<int>{2});
  EXPECT_EQ(p->contracts.at(1).status, CContract::kClosedOffer);  // his old team's offer closes
}
}  // namespace
