// Trade and transfer proposals to human managers and the computer's answers to theirs.
#include <gtest/gtest.h>

#include "fixtures/board_world.h"
#include "fixtures/fixture_world.h"
#include "news/gmnews.h"
#include "news/newstestsupport.h"
#include "world/gm/tradeoffer.h"
#include "world/players/player.h"
#include "world/players/playertypes.h"
#include "world/records/base/money.h"
#include "world/records/base/trace.h"
#include "world/records/names.h"
#include "world/records/store/worldevents.h"
#include "world/staff/personal.h"
#include "world/staff/stafftypes.h"
#include "world/teams/team.h"

namespace {
// A world of three teams with one open offer between the computer's team and the human's. By
// default the computer's team is side one, the proposer; tests about answers swap the sides.
class TradeMessages : public ::testing::Test {
 protected:
  TradeMessages() {
    // Team 1 is computer-run with its general manager; team 2 has no staff.
    computerGm = world.AddStaff(kRoleGeneralManager);
    // The link is set in both directions, from the manager to his team and from the team to its
    // manager.
    computerGm->team = computer->id;
    computer->generalManager = computerGm->id;
    computerGm->firstName = AddFirstName(QStringLiteral("Carl"));
    computerGm->lastName = AddLastName(QStringLiteral("Cole"));
    // The name ids are set along with the name pointers so that both refer to the same entries.
    computerGm->firstNameId = computerGm->firstName->index;
    computerGm->lastNameId = computerGm->lastName->index;
    wing = AddBoardPlayer(world, computer, kPositionLeftWing, "Will", "Wing");
    centre = AddBoardPlayer(world, human, kPositionCentre, "Cy", "Centre");
    rightA = AddBoardPlayer(world, computer, kPositionGoalie, "Al", "Rights");
    rightB = AddBoardPlayer(world, computer, kPositionRightDefence, "Bo", "Rights");
    offer = GetFreeTradeOffer();
    offer->teamOne = computer->id;
    offer->teamTwo = human->id;
  }

  // Builds the expected text of one player in an asset list. Position and link go into one arg
  // call, which fills both places in a single pass, so a percent sign within the position could
  // not be taken for a place marker.
  static QString Entry(const CPlayer* p) {
    return QStringLiteral("%1-year-old %2 %3")
        .arg(p->GetAge())
        .arg(p->GetPositionName(), p->GetHtmlLink(true, false, false));
  }
  static QString Link(const CTeam* t) { return t->GetHtmlLink(true, false, false); }
  // Gives null unless exactly one item was added since before was read, so a missing message and a
  // doubled one both fail the caller's check. Read NewsCount() just ahead of the call under test.
  CMessage* Posted(int before) { return NewsCount() == before + 1 ? LastNews() : nullptr; }

  // Members are initialised in the order of declaration: the board needs the world, and the three
  // teams need the board. Moving one of these lines up would use a member before it exists.
  FixtureWorld world;
  BoardWorld w = BuildBoardWorld(world, 3);
  CTeam* human = w.teams.at(0);
  CTeam* computer = w.teams.at(1);
  CTeam* bare = w.teams.at(2);
  CPersonal* computerGm = nullptr;
  CPlayer* wing = nullptr;
  CPlayer* centre = nullptr;
  CPlayer* rightA = nullptr;
  CPlayer* rightB = nullptr;
  CTradeOffer* offer = nullptr;
};

TEST_F(TradeMessages, AssetListsSeparateEntriesAndIntroduceTheRights) {
  offer->playersOne = {wing->id};
  offer->rightsOne = {rightA->id, 9999, rightB->id};  // an id that names no player gives no entry
  // The introduction to the rights appears once, ahead of the first of them. The unknown id 9999
  // between the two leaves neither a gap nor a doubled separator.
  EXPECT_EQ(ListTradeAssets(*offer, true, false),
            Entry(wing) + ", <br>the rights of <br>" + Entry(rightA) + ", <br>" + Entry(rightB));
  // On the second side each right ends with a blank line; rights alone open the list.
  offer->rightsTwo = {rightA->id, rightB->id};
  EXPECT_EQ(ListTradeAssets(*offer, false, false),
            "the rights of <br>" + Entry(rightA) + "<br><br>, <br>" + Entry(rightB) + "<br><br>");
  offer->rightsTwo.clear();
  // With its rights cleared, side two holds no asset but the list must not come out empty, so a
  // word stands in its place.
  EXPECT_EQ(ListTradeAssets(*offer, false, false), QStringLiteral("nothing"));

  // Cash only in the answers: after other assets with the separator, alone without.
  offer->moneyOne = 250000;
  offer->moneyTwo = 400000;
  const QString cashOne = ConvertMoneyToString(250000) + " cash<br>";
  // The last argument switches cash on: side one ends with its 250000 when it is true and doesn't
  // mention cash when it is false.
  EXPECT_TRUE(ListTradeAssets(*offer, true, true).endsWith(Entry(rightB) + ", <br>" + cashOne));
  EXPECT_FALSE(ListTradeAssets(*offer, true, false).contains(" cash"));
  EXPECT_EQ(ListTradeAssets(*offer, false, true), ConvertMoneyToString(400000) + " cash<br>");
}

TEST_F(TradeMessages, PicksAreNamedFromTheTableOfTheClubThatHoldsThem) {
  computer->draftPicks = {2016, 1, static_cast<quint16>(computer->id), 2016, 2, static_cast<quint16>(computer->id)};
  computer->draftPicks2 = {2017, 3, static_cast<quint16>(computer->id)};
  // The picks enter the offer before the player, yet he is expected first: the list is ordered by
  // kind of asset, not by when each was added. The two kinds of pick also take their wording from
  // different methods of the team.
  offer->AddPickOne(1, computer->id);
  offer->AddSecondPickOne(0, computer->id);
  offer->playersOne = {wing->id};
  EXPECT_EQ(ListTradeAssets(*offer, true, false), Entry(wing) + ", <br>the " + computer->GetDraftPickName(1) +
                                                      " pick, <br>the " + computer->GetDraftPickText(0, false) +
                                                      " pick");
}

TEST_F(TradeMessages, ATradeProposalNamesTheProposerAndWaitsForTheAnswer) {
  offer->playersOne = {wing->id};
  offer->playersTwo = {centre->id};
  int before = NewsCount();
  PostTradeProposalMessage(human, computer, offer);
  CMessage* m = Posted(before);
  ASSERT_TRUE(m);
  EXPECT_EQ(m->GetSubject(), QStringLiteral("Trade Proposal from Board Team 2"));
  // Side one's assets come first as what the proposer sends, then side two's as what he gets. The
  // recipient's own team is thus the one giving the second list.
  EXPECT_EQ(m->GetBody(), "Carl Cole proposes the following trade:<br><br>The " + Link(computer) +
                              " would send:<br><br>" + Entry(wing) + "<br><br> to the " + Link(human) +
                              ", getting: <br><br>" + Entry(centre) +
                              " in return.<br><br>You have 14 days to complete or reject the trade. Use the controls "
                              "above.");
  EXPECT_EQ(m->delivery, CMessage::kPrivate);
  EXPECT_EQ(m->recipientId, w.manager->id);
  EXPECT_EQ(m->subjectKind, 0);
  // The subject is the proposing team, while actionCode carries the offer's id and so ties the
  // message to the offer that awaits an answer.
  EXPECT_EQ(m->subjectId, computer->id);
  EXPECT_EQ(m->actionCode, offer->id);
  const CInboxEntry* entry = EntryFor(m, w.manager->id);
  // The flag belongs to the manager's inbox entry and not to the message itself, so the entry has
  // to be looked up for him.
  ASSERT_TRUE(entry);
  EXPECT_TRUE(entry->flagged);

  // A proposer without a general manager; a second side that gives nothing.
  offer->teamOne = bare->id;
  // Side two gives nothing now, which must read as "nothing in return." instead of leaving a hole
  // in the sentence.
  offer->playersTwo.clear();
  before = NewsCount();
  PostTradeProposalMessage(human, bare, offer);
  m = Posted(before);
  ASSERT_TRUE(m);
  EXPECT_TRUE(m->GetBody().startsWith("The general manager of " + bare->GetHtmlLink(false, false, false) +
                                      " proposes the following trade:"));
  EXPECT_TRUE(m->GetBody().contains(", getting: <br><br>nothing in return."));
}

TEST_F(TradeMessages, ATransferProposalOffersTheMoneyForTheKeyPlayer) {
  // Turns the offer into money for one player: side one pays moneyOne, and player names the one
  // wanted from side two.
  offer->isTrade = false;
  offer->moneyOne = 1500000;
  offer->player = centre->id;
  offer->playersTwo = {centre->id};
  int before = NewsCount();
  PostTransferProposalMessage(human, computer, offer);
  CMessage* m = Posted(before);
  ASSERT_TRUE(m);
  EXPECT_EQ(m->GetSubject(), QStringLiteral("Transfer Proposal from Board Team 2"));
  // Unlike the trade text, this one names the receiving team without a link, gives the sum without
  // the word cash and ends without a deadline.
  EXPECT_EQ(m->GetBody(), "Carl Cole proposes the following transfer:<br><br>The " + Link(computer) +
                              " would offer:<br><br>" + ConvertMoneyToString(1500000) +
                              "<br><br>to the Board Team 1, getting:<br><br>" + Entry(centre) + " in return.");
  EXPECT_EQ(m->actionCode, offer->id);
  EXPECT_EQ(m->recipientId, w.manager->id);

  // Without the key player there is nothing to accept: no message, a trace line.
  TraceResetForTests();
  const bool tracing = g_trace_mode;
  g_trace_mode = true;
  // The centre is still in playersTwo, so the key player alone decides whether the proposal goes
  // out.
  offer->player = 9999;
  before = NewsCount();
  PostTransferProposalMessage(human, computer, offer);
  // Tracing is put back before the checks, leaving the global as it was for later tests.
  g_trace_mode = tracing;
  EXPECT_EQ(NewsCount(), before);
  EXPECT_TRUE(TracePendingBuffer().contains(QStringLiteral("Trade Proposal - KeyPlayer -> NULL ")));
}

TEST_F(TradeMessages, TheAnswerQuotesTheGeneralManagerByGrade) {
  // The sides are swapped here: the human made the offer and the computer's manager answers it.
  offer->teamOne = human->id;
  offer->teamTwo = computer->id;
  offer->playersOne = {centre->id};
  offer->playersTwo = {wing->id};
  // With -1 there is no recorded refusal reason, so the grade alone picks the sentence.
  offer->answer = -1;
  // Indexed by grade, 0 to 10. The two lowest grades share a sentence and so do the two highest,
  // which is why these lines are repeated.
  const char* const quotes[] = {
      "You are kidding, right? I'd never accept this deal!",
      "You are kidding, right? I'd never accept this deal!",
      "That's a bad deal for us, I don't bother discussing this.!",
      "That's not a fair offer, don't bother me with talks like that.",
      "That's not a fair deal, you have to offer us some more.",
      "I cannot agree to this trade, but it's close to being alright.",
      "This is barely fair, so let's trade now before I reconsider.",
      "OK, that doesn't sound too bad. I agree to execute this trade now.",
      "That is a good offer. Let's do this trade right now, ok?",
      "That is a great offer. I'm accepting immediately!",
      "That is a great offer. I'm accepting immediately!",
  };
  // The news store drops the blank after a line feed.
  const QString tradeLine =
      QStringLiteral("\n\nYou have 14 days to complete or reject the trade. Use the Action Menu.");
  for (int grade = 0; grade <= 10; ++grade) {
    SCOPED_TRACE(grade);
    const int before = NewsCount();
    PostTradeReactionMessage(human, computer, offer, grade);
    CMessage* m = Posted(before);
    ASSERT_TRUE(m);
    // The line runs between 5 and 6: grade 5 calls the deal close to being alright and still
    // refuses, grade 6 calls it barely fair and accepts.
    const bool accepted = grade >= 6;
    EXPECT_EQ(m->GetSubject(),
              QStringLiteral("Reaction to Trade Proposal from Board Team 2: ") + (accepted ? "ACCEPTED!" : "NO WAY!"));
    const QString body = m->GetBody();
    EXPECT_TRUE(body.startsWith(
        QStringLiteral("You have just been informed by Carl Cole") +
        (accepted ? " that he accepts your trade prosposal." : " that he cannot accept your trade proposal.") +
        " He said: \"" + quotes[grade] + "\"<br><br>The " + Link(human) + " would send:"));
    // Comparing with accepted checks both ways: grades 6 to 10 must end with the deadline and
    // grades 0 to 5 must not.
    EXPECT_EQ(body.endsWith(tradeLine), accepted);
    EXPECT_EQ(m->recipientId, w.manager->id);
    EXPECT_EQ(m->subjectId, computer->id);
    EXPECT_EQ(m->actionCode, offer->id);
  }
  // A recorded refusal reason replaces the grade-0 sentence.
  offer->answer = 1;
  int before = NewsCount();
  PostTradeReactionMessage(human, computer, offer, 0);
  ASSERT_TRUE(Posted(before));
  EXPECT_TRUE(LastNews()->GetBody().contains(QStringLiteral("\"We can't add so much money to our payroll.\"")));
  // A refusal stops after the two asset lists, since there is nothing left for the human to
  // complete.
  EXPECT_TRUE(LastNews()->GetBody().endsWith(" to the " + Link(computer) + ", getting: <br><br>" + Entry(wing) +
                                             " in return."));

  // An accepted money transfer leaves the contract to negotiate.
  offer->isTrade = false;
  before = NewsCount();
  // The answer field still holds the refusal reason 1, yet grade 7 brings the closing line of an
  // acceptance: the reason has no say over that line.
  PostTradeReactionMessage(human, computer, offer, 7);
  ASSERT_TRUE(Posted(before));
  EXPECT_TRUE(LastNews()->GetBody().endsWith(
      QStringLiteral("\n\nYou have 14 days to negotiate a new contract and sign the player after finalizing this "
                     "offer. Use the Action Menu.")));
}

TEST_F(TradeMessages, TheWorldsOfferEventsReachTheHumanManagers) {
  // The answer goes to the offering team one's manager, opening with the answering team.
  offer->teamOne = human->id;
  offer->teamTwo = bare->id;
  offer->answer = -1;
  int before = NewsCount();
  // The message is expected as soon as this returns, so the event must be handled within the call.
  // It names the offer and the answering team; the recipient has to be found through the offer's
  // team one.
  EmitWorldEvent(TradeOfferAnswered{offer->id, bare->id, 3});
  ASSERT_TRUE(Posted(before));
  EXPECT_EQ(LastNews()->recipientId, w.manager->id);
  EXPECT_TRUE(LastNews()->GetBody().startsWith("You have just been informed by the general manager of the " +
                                               bare->GetHtmlLink(false, false, false)));

  offer->teamOne = computer->id;
  offer->teamTwo = human->id;
  offer->playersOne = {wing->id};
  before = NewsCount();
  // The receiving team comes before the proposing one, the same order as in
  // PostTradeProposalMessage.
  EmitWorldEvent(TradeProposed{offer->id, human->id, computer->id});
  ASSERT_TRUE(Posted(before));
  EXPECT_EQ(LastNews()->GetSubject(), QStringLiteral("Trade Proposal from Board Team 2"));
  // The transfer event needs a valid key player, because without one no message is posted and the
  // check below would fail.
  offer->player = centre->id;
  before = NewsCount();
  EmitWorldEvent(TransferProposed{offer->id, human->id, computer->id});
  ASSERT_TRUE(Posted(before));
  EXPECT_EQ(LastNews()->GetSubject(), QStringLiteral("Transfer Proposal from Board Team 2"));
}
}  // namespace
