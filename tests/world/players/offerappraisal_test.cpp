#include <gtest/gtest.h>

#include "fixtures/fixture_world.h"
#include "world/leagues/league.h"
#include "world/players/player.h"
#include "world/players/playertemplate.h"
#include "world/players/playertypes.h"
#include "world/records/contract.h"
#include "world/records/leaguerules.h"
#include "world/records/store/worldlists.h"
#include "world/staff/personal.h"
#include "world/teams/team.h"
#include "world/texts/textlibrary.h"

namespace {
// The contract world's centre (24) as a forward playmaker; every offer gives him the role
// that fits him, for the years he asks.
class OfferAppraisal : public ::testing::Test {
 protected:
  FixtureWorld world;
  ContractWorld w = world.BuildContractWorld();
  CPlayer* p = w.player;

  void SetUp() override {
    world.AddPlayerTemplate(QStringLiteral("Forward Playmaker"));
    p->archetype = 0;
    p->acceptsTwoWay = true;
  }
  // An open offer of `team` at `yearly` a year for `years` years; he asks `demand` for as many years.
  CContract& Offer(const CTeam* team, qint32 yearly, qint32 demand, int years = 3) {
    QList<qint32> majors;
    for (int y = 0; y < years; ++y) majors << yearly;
    CContract& offer = world.AddContract(p, team->id, CContract::kOpenOffer, majors);
    offer.salaryDemand = demand;
    offer.lengthDemand = static_cast<quint16>(years);
    offer.roleOffered = kPlaymaker;
    offer.roleDemand = kPlaymaker;
    return offer;
  }
};

TEST_F(OfferAppraisal, ResponseLevelByDemandOverValue) {
  struct Case {
    qint32 demand;
    quint16 level;
    qint32 moneyVerdict;  // after the level
  };
  // The value is the 1,000,000 average; each row's factor must be exceeded.
  const Case cases[] = {{2100000, 29, -3}, {2000000, 28, -3}, {1900000, 28, -3}, {1800000, 27, -3},
                        {1500000, 22, -2}, {1350000, 18, -1}, {1050000, 6, -1},  {1002001, 1, -1},
                        {1001000, 0, 0},   {1000000, 0, 0},   {900000, 0, 1}};
  for (const Case& c : cases) {
    const CContract& offer = Offer(w.topA, 1000000, c.demand);
    EXPECT_EQ(p->CalcResponseLevel(offer.index), c.level) << c.demand;
    EXPECT_EQ(p->contracts.last().moneyVerdict, c.moneyVerdict) << c.demand;
    EXPECT_EQ(p->contracts.last().lengthVerdict, 0) << c.demand;
  }
  EXPECT_EQ(p->CalcResponseLevel(-1), 99);
  EXPECT_EQ(p->CalcResponseLevel(p->contracts.size()), 99);
  EXPECT_EQ(p->CalcOfferValue(p->contracts.size()), 0.0);
}

TEST_F(OfferAppraisal, LengthByAgeAndWeakLeague) {
  // Two years more than he asks: worth less to a player of 25 or less, more to an older one.
  CContract& young = Offer(w.topA, 1000000, 500000, 5);
  young.lengthDemand = 3;
  EXPECT_DOUBLE_EQ(p->CalcOfferValue(young.index), 700000.0);
  EXPECT_EQ(young.lengthVerdict, 2);
  EXPECT_EQ(young.moneyVerdict, 0);  // a better amount does not outweigh a wrong length

  p->birthDate = QDate(1988, 3, 1);  // 26
  EXPECT_DOUBLE_EQ(p->CalcOfferValue(young.index), 1200000.0);
  EXPECT_EQ(young.lengthVerdict, 0);
  EXPECT_EQ(young.moneyVerdict, 1);

  young.lengthDemand = 9;  // four or more years short
  EXPECT_DOUBLE_EQ(p->CalcOfferValue(young.index), 250000.0);
  EXPECT_EQ(young.lengthVerdict, -3);

  // A star and a league of prestige below 1: the offer is worth nothing to him.
  p->ability = 9.0;
  const CContract& weak = Offer(w.euro, 1000000, 1);
  EXPECT_EQ(p->CalcResponseLevel(weak.index), 29);
  EXPECT_EQ(p->contracts.last().lengthVerdict, 3);
  EXPECT_EQ(p->CalcOfferValue(weak.index), 0.0);
}

TEST_F(OfferAppraisal, RolesAndClauses) {
  CContract& offer = Offer(w.topA, 1000000, 1000000);
  offer.roleOffered = 0;  // None
  EXPECT_DOUBLE_EQ(p->CalcOfferValue(offer.index), 600000.0);
  EXPECT_TRUE(offer.roleUnhappy);
  offer.roleOffered = kEnforcer;  // neutral for a playmaker template
  EXPECT_DOUBLE_EQ(p->CalcOfferValue(offer.index), 800000.0);
  EXPECT_TRUE(offer.roleUnhappy);

  p->position = kPositionGoalie;  // goalies skip the major role
  offer.roleOffered = 0;
  EXPECT_DOUBLE_EQ(p->CalcOfferValue(offer.index), 1000000.0);
  EXPECT_FALSE(offer.roleUnhappy);

  struct Case {
    quint16 supplementary;
    double value;
    bool unhappy;
  };
  for (const Case& c : {Case{8, 900000.0, true}, Case{6, 950000.0, true}, Case{2, 1020000.0, false},
                        Case{4, 1020000.0, false}, Case{7, 1000000.0, false}, Case{3, 1000000.0, false}}) {
    offer.supplementaryRoleOffered = c.supplementary;
    EXPECT_DOUBLE_EQ(p->CalcOfferValue(offer.index), c.value) << c.supplementary;
    EXPECT_EQ(offer.supplementaryRoleUnhappy, c.unhappy) << c.supplementary;
  }
  offer.supplementaryRoleOffered = 0;

  offer.ntcDemand = true;
  EXPECT_DOUBLE_EQ(p->CalcOfferValue(offer.index), 850000.0);
  offer.nmcDemand = true;
  EXPECT_DOUBLE_EQ(p->CalcOfferValue(offer.index), 750000.0);
  offer.ntcOffered = offer.nmcOffered = true;
  EXPECT_DOUBLE_EQ(p->CalcOfferValue(offer.index), 1000000.0);
}

TEST_F(OfferAppraisal, TwoWayOffersAndRefusalMarkers) {
  CContract& twoWay = world.AddContract(p, w.topA->id, CContract::kOpenOffer, {1000000, 1000000}, {60000, 60000});
  twoWay.salaryDemand = 1000000;
  twoWay.lengthDemand = 2;
  twoWay.roleOffered = twoWay.roleDemand = kPlaymaker;
  const int index = twoWay.index;
  EXPECT_EQ(p->CalcResponseLevel(index), 29);  // 12 x 60,000 is below his demand
  EXPECT_FALSE(p->contracts[index].minorSalaryOk);
  w.topRules->maxMinorSalary = 60000;  // the rules allow no more in the minors
  EXPECT_EQ(p->CalcResponseLevel(index), 0);
  EXPECT_TRUE(p->contracts[index].minorSalaryOk);
  p->acceptsTwoWay = false;
  EXPECT_EQ(p->CalcResponseLevel(index), 29);

  // He refuses the team, or will not renew: no offer is acceptable.
  for (qint32 marker : {-99, -98}) {
    const CContract& offer = Offer(w.topB, 1000000, marker);
    EXPECT_EQ(p->CalcResponseLevel(offer.index), 29) << marker;
  }
}

TEST_F(OfferAppraisal, OpenTalksAndClosingOffers) {
  EXPECT_TRUE(p->IsNegotiationOpenWithTeam(w.topB->id));
  CContract& own = Offer(w.topA, 1000000, 1000000);  // human-run team
  own.agreed = false;
  CContract& computer = Offer(w.topB, 2000000, 1000000);
  computer.agreed = false;
  CContract& agreed = Offer(w.euro, 3000000, 1000000);
  agreed.agreed = true;
  w.topA->openOfferSalaries = w.topB->openOfferSalaries = w.euro->openOfferSalaries = 5000000;
  EXPECT_TRUE(p->HasOpenContractOffer());

  p->CloseOpenOffers();
  EXPECT_FALSE(p->HasOpenContractOffer());
  EXPECT_EQ(p->contracts[0].status, CContract::kCurrent);
  for (int i = 1; i < p->contracts.size(); ++i) EXPECT_EQ(p->contracts[i].status, CContract::kClosedByPlayer);
  EXPECT_EQ(w.topA->openOfferSalaries, 4000000);
  EXPECT_EQ(w.topB->openOfferSalaries, 3000000);  // a computer-run team's unagreed offer leaves too
  EXPECT_EQ(w.euro->openOfferSalaries, 2000000);
  EXPECT_FALSE(p->IsNegotiationOpenWithTeam(w.topB->id));
  EXPECT_TRUE(p->IsNegotiationOpenWithTeam(w.farm->id));
}

// Answers on the contract-offer screen; every reply template reads "[T<category>]".
class NegotiationText : public OfferAppraisal {
 protected:
  CPersonal* manager = nullptr;

  void SetUp() override {
    OfferAppraisal::SetUp();
    manager = world.AddHumanManager(w.topA->id);
    g_CurrentManager = static_cast<quint16>(manager->id);
    CTextLibrary::SetRequestHandler([](const CTextRequest& r) { return QStringLiteral("[T%1]").arg(r.category); });
    w.topA->nickname = QStringLiteral("Aces");
  }
  // He is a free agent: no team, no franchise team, no rights.
  void MakeFreeAgent() {
    p->team = p->franchiseTeamId = kNoIndex;
    p->rights.clear();
    p->contracts[0].status = CContract::kEnded;
  }
  // A second round: the previous level and the last answered average.
  static void Answered(CContract& offer, qint32 previous, qint32 level, qint32 average) {
    offer.previousResponseLevel = previous;
    offer.responseLevel = level;
    offer.lastAskedAverage = average;
  }
};

TEST_F(NegotiationText, FreeAgentTalk) {
  MakeFreeAgent();
  CContract& offer = Offer(w.topA, 1000000, 1500000);
  const int index = offer.index;
  p->CalcResponseLevel(index);
  EXPECT_EQ(p->GetNegotiationText(index), "[T18]<br> $1,500,000 and 3 year(s).");

  Answered(p->contracts[index], 20, 22, 0);
  EXPECT_EQ(p->GetNegotiationText(index), "[T17]<br>I want $1,500,000 and 3 year(s).");
  EXPECT_EQ(p->contracts[index].lastAskedAverage, 1000000);

  // No better offer at no better level: the stall answer.
  Answered(p->contracts[index], 20, 22, 1000000);
  EXPECT_EQ(p->GetNegotiationText(index), "<br>[T20] $1,500,000 and 3 year(s).");

  // Exactly what he asks, in the regular season: he is ready to sign.
  p->contracts[index].salaryDemand = 1000000;
  EXPECT_EQ(p->CalcResponseLevel(index), 0);
  Answered(p->contracts[index], 5, 0, 900000);
  EXPECT_EQ(p->GetNegotiationText(index),
            "Thank you for your offer, it certainly fits my needs. I'm ready to sign this contract and join the "
            "Top A Aces");

  p->contracts[index].preferredOffer = true;
  EXPECT_EQ(p->GetNegotiationText(index), "I prefer your offer so far!<br>Offer: $1,000,000 and 3 year(s).");
}

TEST_F(NegotiationText, RoleSentenceArticle) {
  MakeFreeAgent();
  w.top->seasonPhase = kPhaseOffseason;
  struct Case {
    qint32 wanted;
    const char* ending;
  };
  for (const Case& c : {Case{kEnforcer, "I would prefer to ba an Enforcer."},
                        Case{kGrinder, "I would prefer to ba a Grinder."}, Case{0, "I would prefer to ba an None."}}) {
    CContract& offer = Offer(w.topA, 1000000, 1500000);
    offer.roleOffered = kEnforcer;  // neutral: not sure about it
    offer.roleDemand = c.wanted;
    const int index = offer.index;
    p->CalcResponseLevel(index);
    Answered(p->contracts[index], 20, 22, 0);
    const QString text = p->GetNegotiationText(index);
    EXPECT_TRUE(text.contains("<br>I'm not sure I want to be in the role of Enforcer on this team."))
        << text.toStdString();
    EXPECT_TRUE(text.endsWith(c.ending)) << text.toStdString();
  }
}

TEST_F(NegotiationText, OwnTeamAndOfferSheetTalks) {
  p->signingLock = 1;  // not free to sign: the talk with his own team
  p->unrestrictedFreeAgent = false;
  CContract& own = Offer(w.topA, 1000000, 1500000);
  own.fromFranchiseTeam = true;
  own.ntcDemand = true;
  const int index = own.index;
  p->CalcResponseLevel(index);
  // His current contract is 1,000,000 a year; the qualifying offer by the cap hit is 105 % of it.
  const QString first = p->GetNegotiationText(index);
  EXPECT_TRUE(first.startsWith("I'm a restricted free agent and I'm currently earning $1,000,000."))
      << first.toStdString();
  EXPECT_TRUE(first.endsWith("<br>[T18] $1,500,000 and 3 year(s).<br>Additionally I want a No Trade Clause!"))
      << first.toStdString();

  p->contracts[0].status = CContract::kEnded;  // no current contract: no qualifying offer
  EXPECT_TRUE(
      p->GetNegotiationText(index).startsWith("I'm a restricted free agent and I'm currently earning $0.<br>[T18]"));

  // Terms met but the clause: he likes the offer.
  p->contracts[index].salaryDemand = 1000000;
  p->CalcResponseLevel(index);
  Answered(p->contracts[index], 3, 0, 0);
  EXPECT_EQ(p->GetNegotiationText(index), "I like your offer but I want a No Trade Clause!");

  CContract& sheet = Offer(w.topB, 1000000, 1500000);
  sheet.offerSheet = true;
  sheet.patience = 3;
  p->CalcResponseLevel(sheet.index);
  EXPECT_EQ(p->GetNegotiationText(sheet.index), "OFFER SHEET<br><br>I want $1,500,000 and 3 year(s).");
}

TEST_F(NegotiationText, EndedTalks) {
  CContract& refused = Offer(w.topB, 1000000, -99);
  EXPECT_EQ(p->GetNegotiationText(refused.index), "I'm not interested to play for Top B!");
  EXPECT_EQ(refused.status, CContract::kClosedByPlayer);
  CContract& market = Offer(w.topB, 1000000, -98);
  EXPECT_EQ(p->GetNegotiationText(market.index), "I don't want to renew my contract. I will test the market.");
  EXPECT_EQ(market.status, CContract::kClosedByPlayer);

  // He broke off the talks with the manager's team: every later answer is a refusal.
  p->unrestrictedFreeAgent = false;
  Offer(w.topA, 1000000, 1000000).status = CContract::kClosedByPlayer;
  CContract& again = Offer(w.topA, 2000000, 1000000);
  again.patience = 2;
  EXPECT_EQ(p->GetNegotiationText(again.index), "Sorry, I'm not interested!\nI will wait for offer sheets.");
  again.patience = 0;
  EXPECT_EQ(p->GetNegotiationText(again.index),
            "I'm not interested in further negotiations!\nI will wait for offer sheets.");
  p->unrestrictedFreeAgent = true;
  EXPECT_EQ(p->GetNegotiationText(again.index), "I'm not interested in further negotiations!");
  EXPECT_EQ(p->GetNegotiationText(99), QString());
}
}  // namespace
