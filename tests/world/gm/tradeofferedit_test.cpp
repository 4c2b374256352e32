/*
 * Checks the steps an offer goes through while it is put together and sent. AddTradeOfferItem
 * fills the sides, TradeSideGives and CheckTradeContractMax judge the result,
 * IsTradeAnsweredAtOnce looks at dates and payroll, and ApplyTradeGrade turns a grade into a
 * status. SendTradeOffer then submits the offer, or its mirror when the first team is run by the
 * computer. The status ties these steps together: an edit reopens an answered offer, while a
 * closed one is left alone by grading and may be reused as a free record.
 */
#include "world/gm/tradeofferedit.h"

#include <gtest/gtest.h>

#include "fixtures/fixture_world.h"
#include "fixtures/inbox_world.h"
#include "fixtures/trade_world.h"
#include "sim/sim.h"
#include "world/gm/tradeoffer.h"
#include "world/leagues/calendar.h"
#include "world/leagues/league.h"
#include "world/players/player.h"
#include "world/records/base/random.h"
#include "world/records/contract.h"
#include "world/records/database/newsstore.h"
#include "world/records/database/tradeinbox.h"
#include "world/records/inbox.h"
#include "world/records/leaguerules.h"
#include "world/records/message.h"
#include "world/records/messagekinds.h"
#include "world/records/store/worldlists.h"
#include "world/records/store/worldstate.h"
#include "world/staff/personal.h"
#include "world/teams/team.h"

namespace {

// The record lives in the shared offer list. Setting kOpen keeps a later GetFreeTradeOffer call
// from taking it for a closed record that may be reused.
CTradeOffer* NewOffer(const CTeam* one, const CTeam* two) {
  CTradeOffer* offer = GetFreeTradeOffer();
  offer->teamOne = one->id;
  offer->teamTwo = two->id;
  offer->status = CTradeOffer::kOpen;
  return offer;
}

// `n` contracted players more for the team.
void AddContracted(FixtureWorld& world, CTeam* team, int n) {
  for (int i = 0; i < n; ++i) {
    CPlayer* player = world.AddPlayer(team->id);
    world.AddContract(player, team->id, CContract::kCurrent, {500000});
    team->franchiseRoster.append(player);
  }
}

}  // namespace

TEST(TradeOfferEdit, FiveItemLimitCountsPlayersRightsAndPicksButNotMoney) {
  FixtureWorld world;
  TradeWorld w = BuildTradeWorld(world);
  CTradeOffer* offer = NewOffer(w.one, w.two);
  for (int n = 0; n < 3; ++n)
    EXPECT_EQ(AddTradeOfferItem(*offer, true, {TradeItemKind::kPlayer, w.PlayerOf(w.one, n)}, true, true), "");
  EXPECT_EQ(AddTradeOfferItem(*offer, true, {TradeItemKind::kPlayer, world.AddPlayer(w.one->id)}, true, true), "");
  EXPECT_EQ(AddTradeOfferItem(*offer, true, {TradeItemKind::kPick, nullptr, 0, w.one->id}, true, true), "");
  EXPECT_EQ(offer->CountItemsOne(), 5);
  // Three roster players, an added one and a pick make five, so these rights would be a sixth item
  // and are refused.
  EXPECT_EQ(AddTradeOfferItem(*offer, true, {TradeItemKind::kRights, w.PlayerOf(w.two, 0)}, true, true),
            "You cannot offer more than five players and/or picks.");
  EXPECT_TRUE(offer->rightsOne.isEmpty());
  // The other side has its own five.
  EXPECT_EQ(AddTradeOfferItem(*offer, false, {TradeItemKind::kSecondPick, nullptr, 1, w.two->id}, true, true), "");
  EXPECT_EQ(offer->secondPicksTwoCount, 1);
}

// Waiver claims and no-trade clauses hold for every manager but a commissioner; an edit reopens
// an answered offer.
TEST(TradeOfferEdit, PlayerRulesAndReopening) {
  FixtureWorld world;
  TradeWorld w = BuildTradeWorld(world);
  CPlayer* claimed = w.PlayerOf(w.one, 0);
  claimed->onWaivers = true;
  CPlayer* clause = w.PlayerOf(w.two, 1);
  CContract* contract = clause->GetContract(false, false);
  ASSERT_NE(contract, nullptr);
  contract->ntcOffered = true;
  // The clause names team one, the team that would receive him, so offering him on side two is
  // refused.
  contract->noTradeTeams = {w.one->id};

  CTradeOffer* offer = NewOffer(w.one, w.two);
  const QString shortName = claimed->GetShortName();
  EXPECT_EQ(AddTradeOfferItem(*offer, true, {TradeItemKind::kPlayer, claimed}, true, true),
            QStringLiteral("It's not possible to trade %1!").arg(shortName));
  // The last argument changes the wording alone: the claimed player is refused either way.
  EXPECT_EQ(AddTradeOfferItem(*offer, true, {TradeItemKind::kPlayer, claimed}, true, false),
            QStringLiteral("The %1 will not trade %2!").arg(w.one->GetFullName(), shortName));
  EXPECT_EQ(AddTradeOfferItem(*offer, false, {TradeItemKind::kPlayer, clause}, true, false),
            QStringLiteral("%1 is using his No Trade Clause!").arg(clause->GetShortName()));
  EXPECT_TRUE(offer->playersOne.isEmpty() && offer->playersTwo.isEmpty());
  // Rights are not a move of the player.
  EXPECT_EQ(AddTradeOfferItem(*offer, true, {TradeItemKind::kRights, claimed}, true, true), "");
  // Cleared waivers since the claim, or a commissioner: the player may go.
  claimed->waiversCleared = true;
  offer->status = CTradeOffer::kFinalWord;
  EXPECT_EQ(AddTradeOfferItem(*offer, true, {TradeItemKind::kPlayer, claimed}, true, true), "");
  EXPECT_EQ(offer->status, CTradeOffer::kOpen);
  offer->status = CTradeOffer::kRejected;
  // With the fourth argument false the clause no longer holds him back, which is the
  // commissioner's case. The clause itself is still in the contract.
  EXPECT_EQ(AddTradeOfferItem(*offer, false, {TradeItemKind::kPlayer, clause}, false, false), "");
  EXPECT_EQ(offer->status, CTradeOffer::kOpen);
  EXPECT_EQ(offer->playersTwo, QList<qint32>{clause->id});
}

TEST(TradeOfferEdit, BothSidesMustGiveSomething) {
  CTradeOffer offer;
  EXPECT_FALSE(TradeSideGives(offer, true));
  offer.moneyOne = 1;
  offer.moneyTwo = 5;
  EXPECT_TRUE(TradeSideGives(offer, true));
  EXPECT_TRUE(TradeSideGives(offer, false));
  offer.moneyTwo = 0;
  // With the money back at 0, the pick from the second table has to carry side two by itself.
  offer.AddSecondPickTwo(3, 1);
  EXPECT_TRUE(TradeSideGives(offer, false));
  CTradeOffer rights;
  rights.rightsTwo = {7};
  EXPECT_FALSE(TradeSideGives(rights, true));
  EXPECT_TRUE(TradeSideGives(rights, false));
}

TEST(TradeOfferEdit, ContractLimitRefusesOnlyTheTeamThatGainsPastIt) {
  // The limit is 50. In the second row the first team goes to 50 - 1 + 2 = 51 and is refused. In
  // the third it goes from 52 to 51, still above the limit but shrinking, so it passes, while the
  // second team grows from 50 to 51 and is refused.
  const struct {
    const char* why;
    int firstCount, secondCount, give, take;
    bool refusesFirst, refusesSecond;
  } cases[] = {
      {"first at the limit gives 2 for 1", 50, 40, 2, 1, false, false},
      {"first at the limit takes 2 for 1", 50, 40, 1, 2, true, false},
      {"first above the limit, second at it, gives 2 for 1", 52, 50, 2, 1, false, true},
      {"even trade at the limit", 50, 50, 1, 1, false, false},
  };
  for (const auto& c : cases) {
    FixtureWorld world;
    TradeWorld w = BuildTradeWorld(world);
    w.rules->contractMaximum = 50;
    AddContracted(world, w.one, c.firstCount - w.one->GetContractCount());
    AddContracted(world, w.two, c.secondCount - w.two->GetContractCount());
    // The rows rely on exact counts, and AddContracted can't lower one, so a larger starting
    // roster has to stop the test here.
    ASSERT_EQ(w.one->GetContractCount(), c.firstCount) << c.why;
    CTradeOffer offer;
    offer.teamOne = w.one->id;
    offer.teamTwo = w.two->id;
    for (int n = 0; n < c.give; ++n) offer.playersOne << w.PlayerOf(w.one, n)->id;
    for (int n = 0; n < c.take; ++n) offer.playersTwo << w.PlayerOf(w.two, n)->id;
    const QString refusal = CheckTradeContractMax(offer, w.rules);
    QString expected;
    if (c.refusesFirst)
      expected = QStringLiteral("%1 have already 50 players under contract.").arg(w.one->GetFullName());
    if (c.refusesSecond)
      expected = QStringLiteral("%1 have already 50 players under contract.").arg(w.two->GetFullName());
    EXPECT_EQ(refusal, expected) << c.why;
  }
  CTradeOffer any;
  EXPECT_EQ(CheckTradeContractMax(any, nullptr), "");
}

TEST(TradeOfferEdit, AnswerAtOnceAroundTheDeadlineAndTheDraft) {
  // Kind 5 is the deadline and kind 2 the draft. The deadline counts from 7 days ahead down to the
  // day itself, so 7 answers at once and 8 does not; the draft counts on its own day but not the
  // day before. Without an own team even a deadline today changes nothing.
  const struct {
    const char* why;
    int kind, days;
    bool own, atOnce;
  } cases[] = {
      {"deadline today", 5, 0, true, true},      {"deadline in 7 days", 5, 7, true, true},
      {"deadline in 8 days", 5, 8, true, false}, {"draft today", 2, 0, true, true},
      {"draft tomorrow", 2, 1, true, false},     {"deadline today, no own team", 5, 0, false, false},
  };
  for (const auto& c : cases) {
    // A new world for each row keeps the events of earlier rows off the calendar.
    FixtureWorld world;
    TradeWorld w = BuildTradeWorld(world);
    AddLeagueEvent(WorldDate().addDays(c.days), c.kind, w.league->id);
    CTradeOffer offer;
    offer.teamOne = w.one->id;
    offer.teamTwo = w.two->id;
    EXPECT_EQ(IsTradeAnsweredAtOnce(offer, c.own ? w.one : nullptr), c.atOnce) << c.why;
  }
}

TEST(TradeOfferEdit, AnswerAtOnceOverTheCapOrUnderTheFloor) {
  FixtureWorld world;
  TradeWorld w = BuildTradeWorld(world);
  CTradeOffer offer;
  offer.teamOne = w.one->id;
  offer.teamTwo = w.two->id;
  EXPECT_FALSE(IsTradeAnsweredAtOnce(offer, nullptr));
  w.rules->salaryFloor = 10000000;  // payroll 3,000,000
  EXPECT_TRUE(IsTradeAnsweredAtOnce(offer, nullptr));
  // No payroll lies under a floor of -1, so the next answer has to come from the cap: 3,000,000 is
  // more than 2,000,000.
  w.rules->salaryFloor = -1;
  w.rules->salaryCap = 2000000;
  EXPECT_TRUE(IsTradeAnsweredAtOnce(offer, nullptr));
}

TEST(TradeOfferEdit, GradeTextsAndAcceptance) {
  CTradeOffer offer;
  // Grade 6 is the lowest one shown to be accepted; 5 still asks for a little more and leaves the
  // offer open.
  const struct {
    quint16 grade;
    const char* text;
    quint16 status;
  } cases[] = {
      {2, "The offer is far too weak and you have to offer much more.", CTradeOffer::kOpen},
      {3, "The offer is too weak. You have to increase your offer to make this possible.", CTradeOffer::kOpen},
      {5, "This is an interesting offer but you have to increase your offer a little.", CTradeOffer::kOpen},
      {6, "Ok, let's make a deal.<br><br>Please finalize the trade.", CTradeOffer::kFinalWord},
      {9, "Ok, let's make a deal.<br><br>Please finalize the trade.", CTradeOffer::kFinalWord},
  };
  for (const auto& c : cases) {
    // A grade of 6 leaves kFinalWord behind. Without this reset the row for 9 would pass even if
    // ApplyTradeGrade did nothing.
    offer.status = CTradeOffer::kOpen;
    EXPECT_EQ(GetTradeGradeText(c.grade, offer), c.text) << c.grade;
    ApplyTradeGrade(offer, c.grade);
    EXPECT_EQ(offer.status, c.status) << c.grade;
  }
  // Grade 0 has no text of its own and falls back to the text for the offer's answer code.
  EXPECT_EQ(GetTradeGradeText(0, offer), offer.GetRefusalText());
  offer.status = CTradeOffer::kClosed;
  // Grade 8 would accept an open offer, but a closed one must not come back to life.
  ApplyTradeGrade(offer, 8);
  EXPECT_EQ(offer.status, CTradeOffer::kClosed);
}

// Teams and items change sides together, so each team still gives what it gave before. Team one's
// 250000 ends up in moneyTwo because that team is now second, and its pick moves from picksOne to
// picksTwo.
TEST(TradeOfferEdit, MirrorSwapsTeamsItemsAndMoneyAndKeepsThePlayer) {
  FixtureWorld world;
  TradeWorld w = BuildTradeWorld(world);
  RandSeedValue(3);
  CTradeOffer* old = NewOffer(w.one, w.two);
  old->playersOne = {w.PlayerOf(w.one, 0)->id};
  old->rightsTwo = {w.PlayerOf(w.two, 2)->id};
  old->AddPickOne(1, w.one->id);
  old->AddSecondPickTwo(2, w.two->id);
  old->moneyOne = 250000;
  old->moneyTwo = 10000;
  old->player = w.PlayerOf(w.two, 1)->id;
  old->isTrade = false;
  // A closed record ahead of it is reused, never the old offer itself.
  CTradeOffer* closed = GetFreeTradeOffer();
  closed->status = CTradeOffer::kClosed;
  CTradeOffer* mirror = MirrorTradeOffer(*old);
  ASSERT_NE(mirror, nullptr);
  // The old offer gets closed as part of mirroring. If that came before the search for a free
  // record, the search could return the old offer and clear the items still to be copied.
  EXPECT_NE(mirror, old);
  EXPECT_EQ(old->status, CTradeOffer::kClosed);
  EXPECT_EQ(mirror->teamOne, w.two->id);
  EXPECT_EQ(mirror->teamTwo, w.one->id);
  EXPECT_EQ(mirror->playersTwo, old->playersOne);
  EXPECT_EQ(mirror->rightsOne, old->rightsTwo);
  EXPECT_TRUE(mirror->playersOne.isEmpty() && mirror->rightsTwo.isEmpty());
  // True asks about the first pick table, on either side, so a pick must not change tables when it
  // changes sides.
  EXPECT_TRUE(mirror->HasPick(1, w.one->id, true));
  EXPECT_EQ(mirror->picksTwoCount, 1);
  EXPECT_EQ(mirror->secondPicksOneCount, 1);
  EXPECT_EQ(mirror->moneyOne, 10000);
  EXPECT_EQ(mirror->moneyTwo, 250000);
  EXPECT_EQ(mirror->player, old->player);
  EXPECT_TRUE(mirror->isTrade);
  EXPECT_EQ(mirror->status, CTradeOffer::kSubmitted);
  EXPECT_GE(mirror->answerDelay, 1);
  EXPECT_LE(mirror->answerDelay, 3);
  EXPECT_EQ(mirror->date, WorldDate());
}

// A sent offer of a human team waits 1..3 days; its first open inbox entry is answered.
TEST(TradeOfferEdit, SendingMarksTheOffersFirstOpenInboxEntry) {
  FixtureWorld world;
  InboxWorld w = BuildInboxWorld(world);
  // Makes Harbour a human team, so SendTradeOffer submits the offer itself and returns the same
  // pointer.
  w.harbour->generalManager = w.manager->id;
  CTradeOffer* offer = NewOffer(w.harbour, w.ridge);
  CMessage* older = AddInboxMessage(w.manager, NewsCategory::kTransactions, InboxWorld::Today().addDays(-2),
                                    QStringLiteral("Older"), QString(), offer->id);
  CMessage* answered = AddInboxMessage(w.manager, NewsCategory::kTransactions, InboxWorld::Today(),
                                       QStringLiteral("Answered"), QString(), offer->id);
  ASSERT_TRUE(older && answered);
  FindInboxEntry(answered->messageId, w.manager->id)->answered = true;
  // Several seeds sample the random delay. The status goes back to kOpen before each send because
  // the previous round left kSubmitted.
  for (int seed : {1, 2, 3, 4, 5}) {
    RandSeedValue(seed);
    offer->status = CTradeOffer::kOpen;
    EXPECT_EQ(SendTradeOffer(*offer, false), offer);
    // The first round marks the older entry. In the other four no open entry about this offer is
    // left, and the call must cope with that.
    MarkTradeOfferInboxAnswered(offer->id, w.manager->id);
    EXPECT_EQ(offer->status, CTradeOffer::kSubmitted);
    EXPECT_GE(offer->answerDelay, 1);
    EXPECT_LE(offer->answerDelay, 3);
  }
  EXPECT_TRUE(offer->isTrade);
  // Five sends, two open entries about the offer: the newer was answered already, the older now.
  EXPECT_TRUE(FindInboxEntry(older->messageId, w.manager->id)->answered);
  // An entry that is not about this offer must stay open.
  EXPECT_FALSE(FindInboxEntry(w.m1->messageId, w.manager->id)->answered);
}

TEST(TradeOfferEdit, SendingForAComputerFirstTeamSendsItsMirror) {
  FixtureWorld world;
  InboxWorld w = BuildInboxWorld(world);
  w.harbour->generalManager = w.manager->id;
  // Ridge stands first but Harbour has the human manager, so the offer has to be turned round
  // before it is sent.
  CTradeOffer* offer = NewOffer(w.ridge, w.harbour);
  offer->moneyOne = 100000;
  CTradeOffer* sent = SendTradeOffer(*offer, false);
  ASSERT_NE(sent, nullptr);
  EXPECT_NE(sent, offer);
  EXPECT_EQ(offer->status, CTradeOffer::kClosed);
  EXPECT_EQ(sent->teamOne, w.harbour->id);
  EXPECT_EQ(sent->moneyTwo, 100000);
  EXPECT_EQ(sent->status, CTradeOffer::kSubmitted);
}
