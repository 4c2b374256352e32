/*
 * Checks how computer teams draw partners for trades and transfers, and how a chosen deal is
 * balanced, tested against the payroll rules and carried out. The random unit behind a draw is
 * scripted, so the expected team follows from the candidates in list order. The completion tests
 * set up the players of both sides, run the deal and read the newest entry of the global offer
 * list, where side one is the initiator or buyer and side two the partner or seller. The balancing
 * steps are also called directly on a local offer. The offer list, the team list and the random
 * script are global state, so tests build their own world and clear a script they have set.
 */
#include "world/gm/dealroutines.h"

#include <gtest/gtest.h>

#include <QSet>
#include <functional>
#include <memory>

#include "fixtures/fixture_world.h"
#include "fixtures/tradeengine_world.h"
#include "world/gm/tradeoffer.h"
#include "world/leagues/draft.h"
#include "world/leagues/league.h"
#include "world/players/player.h"
#include "world/players/playertypes.h"
#include "world/players/rightsindex.h"
#include "world/records/base/random.h"
#include "world/records/contract.h"
#include "world/records/leaguerules.h"
#include "world/records/store/worldevents.h"
#include "world/records/store/worldlists.h"
#include "world/teams/rosterindex.h"
#include "world/teams/team.h"

namespace {
// Scripts a single unit for one draw and clears the script afterwards, so that a unit the draw did
// not use cannot decide a later one. With two candidates, 0.0 takes the first and 0.5 or 0.99 the
// second.
CTeam* DrawWith(double u, const std::function<CTeam*()>& draw) {
  RandScriptUnits(&u, 1);
  CTeam* team = draw();
  RandClearScript();
  return team;
}

// New offers are expected at the end of the global list, so this must be read right after the call
// under test. It returns null when no offer has been made, which is why some tests assert the
// pointer first.
CTradeOffer* LastOffer() { return g_TradeOfferList.isEmpty() ? nullptr : g_TradeOfferList.last(); }

// A carried-out offer: final word, or closed once the execution has run.
bool WentAhead(const CTradeOffer& offer) {
  return offer.status == CTradeOffer::kFinalWord || offer.status == CTradeOffer::kClosed;
}
}  // namespace

TEST(DealDraws, TeamsAreDrawnUniformlyAmongThoseThatQualify) {
  FixtureWorld world;
  TradeEngineWorld w = BuildTradeEngineWorld(world, 5);
  const QList<CTeam*>& t = w.teams;
  t[0]->tradeOpen = true;
  t[1]->tradeOpen = true;
  t[1]->humanControlled = true;
  t[3]->tradeOpen = true;
  t[2]->tradeDone = true;
  // Initiators: open computer teams 0 and 3 (or the human 1); partners: teams 3 and 4, as the
  // initiator, the done team 2 and the human 1 who keeps his trades are left out.
  EXPECT_EQ(DrawWith(0.0, [&] { return DrawTradeInitiator(t, false); }), t[0]);
  // The candidates are teams 0 and 3 in list order, so a unit near 1 takes the last of them.
  EXPECT_EQ(DrawWith(0.99, [&] { return DrawTradeInitiator(t, false); }), t[3]);
  // The flag asks for human teams instead, and team 1 is the only open one.
  EXPECT_EQ(DrawWith(0.99, [&] { return DrawTradeInitiator(t, true); }), t[1]);
  // A unit of exactly 1 falls past the last candidate, so the draw finds no team even though two
  // qualify.
  EXPECT_EQ(DrawWith(1.0, [&] { return DrawTradeInitiator(t, false); }), nullptr);
  // Team 4 was never opened here and still turns up as a partner below: an open mark is needed to
  // start a trade, not to be asked for one.
  EXPECT_EQ(DrawWith(0.0, [&] { return DrawTradePartner(t, t[0]); }), t[3]);
  EXPECT_EQ(DrawWith(0.5, [&] { return DrawTradePartner(t, t[0]); }), t[4]);
  EXPECT_EQ(DrawWith(0.99, [&] { return DrawTradePartner(t, t[0]); }), t[4]);
  // With no open team left even the lowest unit has nothing to take, and the draw must answer
  // null.
  for (CTeam* team : t) team->tradeOpen = false;
  EXPECT_EQ(DrawWith(0.0, [&] { return DrawTradeInitiator(t, false); }), nullptr);
  EXPECT_EQ(RandScriptLeft(), 0);

  // Sellers: active, not done, not the buyer, trading through the computer.
  t[4]->active = false;
  // Only team 3 is left, since 0 is the buyer, 1 human, 2 done and 4 inactive, so both ends of the
  // unit range must give it. The first call passes an empty list and takes its candidates from the
  // league, the second draws from the list it is given.
  EXPECT_EQ(DrawWith(0.99, [&] { return DrawTransferSeller({}, t[0], w.league, false, nullptr); }), t[3]);
  EXPECT_EQ(DrawWith(0.0, [&] { return DrawTransferSeller(t, t[0], w.league, true, nullptr); }), t[3]);
}

// The starting values sit exactly on the limits: 8000000 against 8000000 in salary and 500 against
// 500 in ability, and that league qualifies. Each case then spoils one condition, the two numeric
// ones by a single unit (8000001 and 499), so a comparison that became stricter or looser would
// show.
TEST(DealDraws, TransferLeaguesMatchTheHomeLevel) {
  FixtureWorld world;
  TradeEngineWorld w = BuildTradeEngineWorld(world, 2);
  CLeague& home = *w.league;
  home.financeValues[CLeague::kSalaryStarSlot] = 8000000;
  home.abilityAverage = 500;
  CLeague* other = world.AddLeague(QStringLiteral("Other League"));
  other->isPlayable = true;
  // Both leagues share one set of rules, so the case that forbids transfers through the other
  // league's index is undone by the reset, which writes to the home rules.
  other->rulesIndex = home.rulesIndex;
  // Puts back every field that a case below spoils, so one case cannot make the next one fail for
  // the wrong reason. A new case that touches another field needs that field restored here too.
  const auto reset = [&] {
    other->isFullLeague = true;
    other->scratchDouble1 = 0;
    other->financeValues[CLeague::kSalaryGoodSlot] = 8000000;
    other->abilityGood = 500;
    other->juniorType = kProfessionalLeague;
    w.rules->transfersInLeague = w.rules->transfersOtherLeagues = true;
    // The value -1 marks a league as already tried. It keeps the home league out of the draw, so
    // the other league is the only candidate and a null result means that it was turned down.
    home.scratchDouble1 = -1;
  };
  const struct {
    const char* name;
    // A plain function pointer accepts only lambdas without captures, which is why the rules case
    // looks its rules up through the league instead of using the local world.
    void (*spoil)(CLeague&);
  } cases[] = {
      {"not full", [](CLeague& l) { l.isFullLeague = false; }},
      {"tried today", [](CLeague& l) { l.scratchDouble1 = -1; }},
      {"pays above the home stars", [](CLeague& l) { l.financeValues[CLeague::kSalaryGoodSlot] = 8000001; }},
      {"weaker than the home average", [](CLeague& l) { l.abilityGood = 499; }},
      {"a junior league, whose players sign directly", [](CLeague& l) { l.juniorType = 0; }},
      {"its rules allow no transfers",
       [](CLeague& l) {
         CLeagueRules* rules = GetRulesByIndex(l.rulesIndex);
         rules->transfersInLeague = rules->transfersOtherLeagues = false;
       }},
  };
  reset();
  double u = 0.0;
  RandScriptUnits(&u, 1);
  EXPECT_EQ(DrawTransferLeague(home), other);
  for (const auto& c : cases) {
    reset();
    c.spoil(*other);
    RandScriptUnits(&u, 1);
    EXPECT_EQ(DrawTransferLeague(home), nullptr) << c.name;
  }
  // Either kind of transfer allowed is enough.
  for (bool inLeague : {true, false}) {
    reset();
    w.rules->transfersInLeague = inLeague;
    w.rules->transfersOtherLeagues = !inLeague;
    RandScriptUnits(&u, 1);
    EXPECT_EQ(DrawTransferLeague(home), other) << inLeague;
  }
  reset();
  // The date is set to the deadline itself, so the day of the deadline already counts as too late.
  world.SetWorldDate(w.rules->transferDeadline);  // the deadline must lie after today
  EXPECT_EQ(DrawTransferLeague(home), nullptr);
  RandClearScript();
}

TEST(DealDraws, TradingBlockPlayerOfTheTeamNotInAnOpenOffer) {
  FixtureWorld world;
  TradeEngineWorld w = BuildTradeEngineWorld(world, 2);
  CPlayer* offered = AddTradePlayer(world, w.teams[0], kPositionCentre, 6.0);
  CPlayer* free = AddTradePlayer(world, w.teams[0], kPositionLeftWing, 6.0);
  CPlayer* otherClub = AddTradePlayer(world, w.teams[1], kPositionLeftWing, 6.0);
  // The block mixes one player of the team who is in an open offer, one of another club and one
  // who is free. Only the last may be picked, so the units 0.0 and 0.99 must both give him.
  w.league->tradingBlock = {offered, otherClub, free};
  CTradeOffer* open = GetFreeTradeOffer();
  open->playersOne = {offered->id};
  for (double u : {0.0, 0.99}) {
    RandScriptUnits(&u, 1);
    EXPECT_EQ(PickTradingBlockPlayer(w.teams[0]), free);
  }
  // Closing the offer releases its player. Both players of the team now qualify, and the unit 0.0
  // takes the one who stands first on the block.
  open->status = CTradeOffer::kClosed;
  const double first = 0.0;
  RandScriptUnits(&first, 1);
  EXPECT_EQ(PickTradingBlockPlayer(w.teams[0]), offered);
  RandClearScript();
}

// Trade completion: the initiator offers its centre for the partner's centre.
class ComputerTradeCompletion : public testing::Test {
 protected:
  void SetUp() override {
    w = BuildTradeEngineWorld(world, 2);
    initiator = w.teams[0];
    partner = w.teams[1];
  }
  // The asked player belongs to the partner and the offered one to the initiator. A test must set
  // both before calling this, as they start out null.
  void Complete() { CompleteComputerTrade(asked, offered, initiator, partner, w.league); }

  FixtureWorld world;
  TradeEngineWorld w;
  CTeam* initiator = nullptr;
  CTeam* partner = nullptr;
  CPlayer* asked = nullptr;
  CPlayer* offered = nullptr;
};

// Each gap in a fresh world: a completed trade moves the players it names.
class ComputerTradeGap : public ComputerTradeCompletion, public ::testing::WithParamInterface<double> {};

TEST_P(ComputerTradeGap, OnlyAGapAboveThreeTenthsIsBalanced) {
  const double gap = GetParam();
  offered = AddTradePlayer(world, initiator, kPositionCentre, 6.0);
  CPlayer* extra = AddTradePlayer(world, initiator, kPositionLeftWing, 3.0, 0, 1, 30);
  asked = AddTradePlayer(world, partner, kPositionCentre, 6.0 + gap);
  // The limit of 0.3 applies to the difference in team value, not in ability. This makes sure that
  // the abilities chosen above really produce the intended gap, so a change in the valuation fails
  // here and not in the checks on the offer.
  ASSERT_NEAR(asked->GetTeamValue(partner, initiator) - offered->GetTeamValue(initiator, partner), gap, 1e-9);
  Complete();
  const CTradeOffer* offer = LastOffer();
  ASSERT_TRUE(offer);
  EXPECT_TRUE(WentAhead(*offer));
  EXPECT_EQ(offer->playersTwo, QList<qint32>{asked->id});
  // The offer also names the asked player as its subject, whether or not a balancing player was
  // added.
  EXPECT_EQ(offer->player, asked->id);
  // Without a draft the initiator pays with its best player below the asked value less 2.
  const QList<qint32> one = gap > 0.3 ? QList<qint32>{offered->id, extra->id} : QList<qint32>{offered->id};
  EXPECT_EQ(offer->playersOne, one);
}

// The two gaps lie on either side of 0.3: at 0.25 the offered player goes alone, at 0.6 the extra
// player is added to him.
INSTANTIATE_TEST_SUITE_P(Gaps, ComputerTradeGap, ::testing::Values(0.25, 0.6));

// A wide gap takes several balancing rounds: each adds the most valuable player not named yet,
// the values kept from the first round answering the later ones.
TEST_F(ComputerTradeCompletion, EachBalancingRoundAddsTheNextMostValuablePlayer) {
  offered = AddTradePlayer(world, initiator, kPositionCentre, 6.0);
  // The extra players join the roster as low, best, next, so taking them in roster order would
  // give a different list from the expected best, next.
  CPlayer* low = AddTradePlayer(world, initiator, kPositionRightWing, 0.8, 0, 1, 30);
  CPlayer* best = AddTradePlayer(world, initiator, kPositionLeftWing, 2.4, 0, 1, 30);
  CPlayer* next = AddTradePlayer(world, initiator, kPositionLeftDefence, 1.6, 0, 1, 30);
  asked = AddTradePlayer(world, partner, kPositionCentre, 9.0);
  // The order by value is what the rounds follow, so it is confirmed here instead of being taken
  // from the abilities.
  ASSERT_GT(best->GetTeamValue(initiator, partner), next->GetTeamValue(initiator, partner));
  ASSERT_GT(next->GetTeamValue(initiator, partner), low->GetTeamValue(initiator, partner));
  Complete();
  const CTradeOffer* offer = LastOffer();
  ASSERT_TRUE(offer);
  EXPECT_TRUE(WentAhead(*offer));
  // Further rounds may add more players after these, so only the first three places are compared.
  ASSERT_GE(offer->playersOne.size(), 3);
  EXPECT_EQ(offer->playersOne.mid(0, 3), (QList<qint32>{offered->id, best->id, next->id}));
  // A set drops repeated ids, so equal sizes mean that nobody was named twice. This matters
  // because the kept values still include the players added in earlier rounds.
  const QSet<qint32> named(offer->playersOne.begin(), offer->playersOne.end());
  EXPECT_EQ(named.size(), offer->playersOne.size());
}

TEST_F(ComputerTradeCompletion, ARestrictedExtraPlayerAddsNothingWithoutADraft) {
  offered = AddTradePlayer(world, initiator, kPositionCentre, 6.0);
  CPlayer* extra = AddTradePlayer(world, initiator, kPositionLeftWing, 3.0, 500000, 2, 30);
  // The clause on his contract is all that keeps him out: he has the ability and age of the extra
  // player who is added in the gap test.
  extra->GetContract(false, false)->ntcOffered = true;
  asked = AddTradePlayer(world, partner, kPositionCentre, 7.0);
  Complete();
  // Failing to find a balancing player does not stop this deal. It goes ahead as one for one with
  // the gap left open, unlike the next test, where a player is found but does not fit.
  EXPECT_TRUE(WentAhead(*LastOffer()));
  EXPECT_EQ(LastOffer()->playersOne, QList<qint32>{offered->id});
  EXPECT_TRUE(LastOffer()->picksOne.isEmpty());
}

TEST_F(ComputerTradeCompletion, NoRoomForTheExtraPlayerWithoutADraftClosesTheOffer) {
  offered = AddTradePlayer(world, initiator, kPositionCentre, 6.0, 500000);
  AddTradePlayer(world, initiator, kPositionLeftWing, 3.0, 500000, 1, 30);
  asked = AddTradePlayer(world, partner, kPositionCentre, 7.0, 500000);
  // A swap of one contract for another keeps the partner at 1, but a second incoming player would
  // make 2.
  w.rules->contractMaximum = 1;  // the partner, receiving the extra player, is full
  Complete();
  EXPECT_EQ(LastOffer()->status, CTradeOffer::kClosed);
  EXPECT_EQ(LastOffer()->playersOne, QList<qint32>{offered->id});
  // A deal that was carried out can also end as closed, so the status alone does not show the
  // failure. The asked player still belonging to the partner does.
  EXPECT_EQ(asked->franchiseTeamId, partner->id);
}

// Rights for a contracted player fill the initiator's last free place: the partner cannot add a
// balancing player to its side, and without a draft the deal fails.
TEST_F(ComputerTradeCompletion, ASwapOfRightsForAContractLeavesNoRoomForABalancingPlayer) {
  AddTradePlayer(world, initiator, kPositionGoalie, 5.0, 500000);
  offered = AddTradePlayer(world, initiator, kPositionCentre, 8.0, 0, 1, 20);
  // The helper puts him on the initiator's roster, so he is taken off it and loses both team links
  // before his rights are assigned. Otherwise he would count as a player of the team and not as
  // rights it holds.
  initiator->franchiseRoster.removeAll(offered);
  offered->team = -1;
  offered->franchiseTeamId = -1;
  offered->SetRightsTeam(w.league->id, initiator->id);
  asked = AddTradePlayer(world, partner, kPositionCentre, 6.0, 500000);
  AddTradePlayer(world, partner, kPositionLeftWing, 3.0, 500000, 1, 30);
  // Here the offered side is worth more, so it is the partner that has to add something.
  ASSERT_LT(asked->GetTeamValue(partner, initiator) - offered->GetTeamValue(initiator, partner), -0.3);
  w.rules->contractMaximum = 2;  // the initiator holds one contract: one free place
  // The goalie holds one of the two places. Giving up rights frees none, so the asked player takes
  // the last one and a balancing player would be a third contract.
  ASSERT_EQ(initiator->GetFreeContractSlots(true), 1);
  Complete();
  EXPECT_EQ(LastOffer()->rightsOne, QList<qint32>{offered->id});
  EXPECT_EQ(LastOffer()->status, CTradeOffer::kClosed);
  EXPECT_EQ(LastOffer()->playersTwo, QList<qint32>{asked->id});
  EXPECT_EQ(asked->franchiseTeamId, partner->id);
  EXPECT_LE(initiator->CountContractsForMaximum(true), 2);
}

// The offered salary is 1000000 in each case. Under the floor, the teams end at 2000000 and
// 1000000 against 5000000. With both over, they end at 11000000 and 10500000. In the third case
// the initiator ends 1000000 over and the partner at 9000000, so taking on the overage would bring
// the partner exactly to the cap, and that is turned down as well.
TEST_F(ComputerTradeCompletion, FloorAndCapTests) {
  const qint32 cap = 10000000;
  const struct {
    const char* name;
    qint32 floor;
    qint32 initiatorOther;  // a further salary of the initiator this season
    qint32 askedSalary;
    qint32 partnerOther;
    quint16 status;
  } cases[] = {
      {"under the floor", 5000000, 0, 2000000, 0, CTradeOffer::kRejected},
      {"both over the cap", 0, 9000000, 2000000, 9500000, CTradeOffer::kRejected},
      {"the partner has no room for the overage", 0, 9000000, 2000000, 8000000, CTradeOffer::kRejected},
      {"within the cap", 0, 0, 2000000, 0, CTradeOffer::kFinalWord},
  };
  for (const auto& c : cases) {
    // A trade that goes ahead moves players and payroll, so each case gets its own world.
    FixtureWorld fresh;
    TradeEngineWorld t = BuildTradeEngineWorld(fresh, 2);
    t.rules->salaryFloor = c.floor;
    t.rules->salaryCap = cap;
    // The cap is held both in the league's rules and by each team for the season, so the two are
    // set together.
    for (CTeam* team : t.teams) team->seasonSalaryCap = cap;
    CPlayer* o = AddTradePlayer(fresh, t.teams[0], kPositionCentre, 6.0, 1000000);
    if (c.initiatorOther) AddTradePlayer(fresh, t.teams[0], kPositionGoalie, 5.0, c.initiatorOther);
    CPlayer* a = AddTradePlayer(fresh, t.teams[1], kPositionCentre, 6.0, c.askedSalary);
    if (c.partnerOther) AddTradePlayer(fresh, t.teams[1], kPositionGoalie, 5.0, c.partnerOther);
    CompleteComputerTrade(a, o, t.teams[0], t.teams[1], t.league);
    const CTradeOffer* offer = LastOffer();
    if (c.status == CTradeOffer::kFinalWord)
      EXPECT_TRUE(WentAhead(*offer)) << c.name;
    else
      EXPECT_EQ(offer->status, c.status) << c.name;
    // No case leaves an overage on the contract: the first three are rejected and the last stays
    // within the cap.
    EXPECT_EQ(a->GetContract(false, false)->fixedCapHit, 0) << c.name;
  }
}

TEST_F(ComputerTradeCompletion, ThePartnerKeepsTheOverageForEachYearLeft) {
  const qint32 cap = 10000000;
  w.rules->salaryCap = cap;
  for (CTeam* team : w.teams) team->seasonSalaryCap = cap;
  // The initiator is at the cap; taking 2,000,000 for 1,000,000 puts it 1,000,000 over.
  offered = AddTradePlayer(world, initiator, kPositionCentre, 6.0, 1000000);
  AddTradePlayer(world, initiator, kPositionGoalie, 5.0, 9000000);
  asked = AddTradePlayer(world, partner, kPositionCentre, 6.0, 2000000, 2);
  // The whole calculation rests on the initiator standing exactly at the cap: 1000000 and 9000000
  // before the trade, 11000000 after it.
  ASSERT_EQ(initiator->GetPayroll(true, true), cap);
  Complete();
  EXPECT_TRUE(WentAhead(*LastOffer()));
  EXPECT_EQ(asked->GetContract(false, false)->fixedCapHit, 1000000);
  // The asked player's contract has two years left, so the overage of 1000000 is entered for two
  // seasons and the third stays at 0.
  EXPECT_EQ(partner->compensationSchedule.mid(0, 3), (QList<qint32>{1000000, 1000000, 0}));
  EXPECT_EQ(initiator->compensationSchedule.first(), 0);
}

TEST(TransferOffer, AHumanSellerGetsAProposalAComputerSellerACompletedDeal) {
  FixtureWorld world;
  TradeEngineWorld w = BuildTradeEngineWorld(world, 2);
  CTeam* buyer = w.teams[0];
  CTeam* seller = w.teams[1];
  CPlayer* player = AddTradePlayer(world, seller, kPositionLeftWing, 6.0, 800000);
  // Declared before the subscription because the handler appends to it by reference.
  QList<TransferProposed> proposals;
  auto proposed = SubscribeWorldEvent<TransferProposed>(WorldSubscriberRank::kObserver,
                                                        [&](const TransferProposed& e) { proposals << e; });
  seller->humanControlled = true;
  MakeTransferOffer(player, 1500000, buyer, seller);
  const CTradeOffer* offer = LastOffer();
  // With a human seller the call stops at a proposal. The buyer is side one and brings the money,
  // the player stands on side two, and he stays with the seller until there is an answer.
  EXPECT_EQ(offer->status, CTradeOffer::kAwaitingHuman);
  EXPECT_FALSE(offer->isTrade);
  EXPECT_EQ(offer->teamOne, buyer->id);
  EXPECT_EQ(offer->teamTwo, seller->id);
  EXPECT_EQ(offer->moneyOne, 1500000);
  EXPECT_EQ(offer->playersTwo, QList<qint32>{player->id});
  EXPECT_EQ(offer->player, player->id);
  ASSERT_EQ(proposals.size(), 1);
  EXPECT_EQ(proposals.first().receivingTeam, seller->id);
  EXPECT_EQ(proposals.first().proposingTeam, buyer->id);
  // The event carries the index of the offer, which a receiver resolves through the lookup, and
  // not a pointer.
  EXPECT_EQ(GetTradeOfferByIndex(proposals.first().offer), offer);
  EXPECT_EQ(player->franchiseTeamId, seller->id);

  seller->humanControlled = false;
  MakeTransferOffer(player, 1500000, buyer, seller);
  EXPECT_TRUE(WentAhead(*LastOffer()));
  // The count is still the one from the human seller, so a deal with a computer seller raises no
  // proposal event.
  EXPECT_EQ(proposals.size(), 1);
}

// Where the league keeps rights, the balancing player may be one whose rights the giving team
// holds; the day's indexes, built before the rights moved, find him as the walk of the list does.
TEST(BalancingPlayer, ARightsPlayerOfTheGivingTeamIsFoundWithAndWithoutTheDaysIndexes) {
  // Both passes expect the same result, which ties the indexed search to the plain walk of the
  // list.
  for (const bool scoped : {false, true}) {
    SCOPED_TRACE(scoped ? "indexed" : "walked");
    FixtureWorld world;
    TradeEngineWorld w = BuildTradeEngineWorld(world, 2);
    w.rules->leagueRights = true;
    CTeam* giving = w.teams.at(0);
    CTeam* other = w.teams.at(1);
    AddTradePlayer(world, giving, kPositionCentre, 4.0);
    CPlayer* held = AddTradePlayer(world, other, kPositionLeftWing, 6.0);
    // The scopes are held by pointers so that they exist only in the indexed pass and, when they
    // do, last to the end of the loop body.
    std::unique_ptr<RosterIndexScope> rosters(scoped ? new RosterIndexScope : nullptr);
    std::unique_ptr<RightsIndexScope> rights(scoped ? new RightsIndexScope : nullptr);
    QVector<CPlayer*> before;
    // The results are not used. These two calls make the indexes exist before the rights change
    // hands, so the later search has to notice a change made after they were built.
    CollectRightsCandidates(w.league->id, giving->id, before);
    RosterCandidates(giving->id);
    held->SetRightsTeam(w.league->id, giving->id);

    CTradeOffer offer;
    offer.teamOne = giving->id;
    offer.teamTwo = other->id;
    AddBalancingPlayer(&offer, giving, other, 20.0, 100.0);
    // The giving team holds only his rights, so he is entered among the rights and not the
    // players. He is also preferred to the team's own centre, 6.0 against 4.0.
    EXPECT_EQ(offer.rightsOne, QList<qint32>{held->id});
    EXPECT_TRUE(offer.playersOne.isEmpty());
  }
}

// Clearing the marks leaves every team's flag clear, as the walk of the team list did.
TEST(DealDraws, ClearingTheDoneMarksClearsEveryTeamMarked) {
  FixtureWorld world;
  TradeEngineWorld w = BuildTradeEngineWorld(world, 5);
  // A team of a second league shows that clearing is not limited to the league in which the trades
  // were made.
  CTeam* elsewhere = world.AddTeam(world.AddLeague(QStringLiteral("Elsewhere"))->id);
  const QList<CTeam*>& t = w.teams;
  MarkTradeDone(*t[1], true);
  MarkTradeDone(*t[1], false);
  // Team 1 is set, unset and set again, so the clearing must cope with a team that was marked more
  // than once.
  MarkTradeDone(*t[1], true);  // marked again after a clear flag
  MarkTradeDone(*t[3], true);
  MarkTradeDone(*elsewhere, true);
  MarkTradeDone(*t[4], false);
  EXPECT_TRUE(t[1]->tradeDone && t[3]->tradeDone && elsewhere->tradeDone);
  EXPECT_FALSE(t[4]->tradeDone);
  ClearTradeDoneMarks();
  for (const CTeam* team : qAsConst(g_TeamList)) {
    // The team list may have empty places, which are skipped.
    if (team) {
      EXPECT_FALSE(team->tradeDone) << team->id;
    }
  }
  // Marking must work again after a clearing, and a second clearing must catch the new mark.
  MarkTradeDone(*t[2], true);
  ClearTradeDoneMarks();
  EXPECT_FALSE(t[2]->tradeDone);
}

// The balancing pick is the giving team's most valuable own pick below the difference, whatever
// the order of its rounds and seasons in the table; picks the offer holds are passed over.
TEST(BalancingPick, TheMostValuableOwnRoundBelowTheDifferenceIsAdded) {
  FixtureWorld world;
  TradeEngineWorld w = BuildTradeEngineWorld(world, 2);
  CDraft* draft = world.AddDraft();
  draft->rounds = 2;
  draft->pickValues = {9.0, 8.0, 5.0, 4.0};
  w.league->draftIndex = draft->id;
  CTeam* giving = w.teams.at(0);
  CTeam* other = w.teams.at(1);
  // The table is a flat list of season, round and owner for each pick, so the picks from the
  // fixture are removed first to make the entry numbers below hold.
  giving->draftPicks.clear();
  const auto own = static_cast<quint16>(giving->id);
  const auto others = static_cast<quint16>(other->id);
  // Entries: 0 round 2 of 2015, 1 round 1 of 2015 (the other team's), 2 round 1 of 2016,
  // 3 round 2 of 2016, 4 round 1 of 2017.
  giving->draftPicks << 2015 << 2 << own << 2015 << 1 << others << 2016 << 1 << own << 2016 << 2 << own << 2017 << 1
                     << own;
  // The count is kept apart from the list and must agree with it: 15 numbers make 5 picks.
  giving->draftPickCount = 5;
  // The expected values come from the league's own valuation, so the test depends on the order of
  // the two rounds and not on exact figures.
  const double first = w.league->GetDraftPickValue(1, giving, draft);
  const double second = w.league->GetDraftPickValue(2, giving, draft);
  ASSERT_GT(first, second);
  CTradeOffer offer;
  offer.teamOne = giving->id;
  offer.teamTwo = other->id;
  EXPECT_DOUBLE_EQ(AddBalancingPick(&offer, giving, 20.0), 20.0 - first);
  // Entry 2 wins although entry 0 comes earlier in the table, since a first round is worth more
  // than a second. The call returns what is left of the difference.
  EXPECT_TRUE(offer.HasPick(2, giving->id, true));
  EXPECT_DOUBLE_EQ(AddBalancingPick(&offer, giving, 20.0), 20.0 - first);
  // The same difference is passed again, but entry 2 is now in the offer, so the other own first
  // round is taken.
  EXPECT_TRUE(offer.HasPick(4, giving->id, true));
  // Below every first round: the best second round.
  EXPECT_DOUBLE_EQ(AddBalancingPick(&offer, giving, first), first - second);
  // Entries 0 and 3 are both second rounds of equal value, and the earlier one in the table is
  // taken.
  EXPECT_TRUE(offer.HasPick(0, giving->id, true));
  // Entry 1 is a first round too, but it belongs to the other team, so the giving team never
  // offers it.
  EXPECT_FALSE(offer.HasPick(1, giving->id, true));
}
