/*
 * Drives the action menu of the top bar from a posted message to the effect of the answer picked.
 * A test builds a small world, posts a message with an inbox entry, has the bar build its menu for
 * it, then triggers an entry by its text. Results are read back from the entry's answered mark,
 * from the offers, contracts and staff of the world, from global selections such as
 * g_SelectedPlayer, and from logged signals of the bar. The bar works on global state, so the
 * world has to be open before the bar is made, and the bar goes before the world does.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QMenu>
#include <QPushButton>
#include <QVariant>
#include <memory>

#include "fixtures/board_world.h"
#include "fixtures/draftowner_world.h"
#include "fixtures/fixture_world.h"
#include "fixtures/trade_world.h"
#include "sim/sim.h"
#include "ui/shell/basescreen.h"
#include "ui/shell/screenstate.h"
#include "ui/shell/selection.h"
#include "ui/upperarea/signal_log.h"
#include "ui/upperarea/upperarea.h"
#include "world/gm/tradeoffer.h"
#include "world/leagues/league.h"
#include "world/players/player.h"
#include "world/records/contract.h"
#include "world/records/database/database.h"
#include "world/records/inbox.h"
#include "world/records/message.h"
#include "world/records/store/worldlists.h"
#include "world/staff/personal.h"
#include "world/staff/stafftypes.h"
#include "world/teams/team.h"

namespace {

using Calls = SignalLog;

constexpr ScreenId kInbox = ScreenId::kManagerNews;

// The top bar on the inbox of the manager with the turn, in an open game.
class Inbox {
 public:
  // The screen sizes are saved in the initializer list, before the body overwrites them, so the
  // destructor can put them back for the next test. The turn and the sizes are set before the bar
  // is constructed.
  explicit Inbox(CPersonal* manager) : m_manager(manager), m_width(g_ScreenWidth), m_height(g_UpperAreaHeight) {
    g_CurrentManager = quint16(manager->id);
    g_ScreenWidth = 1280;
    g_UpperAreaHeight = kUpperAreaHeight;
    bar = std::make_unique<UpperArea>(nullptr);
  }
  ~Inbox() {
    // The bar is destroyed while the sizes it was built with still hold; only then are the globals
    // restored and the selection reset, so nothing picked here reaches the next test.
    bar.reset();
    g_ScreenWidth = m_width;
    g_UpperAreaHeight = m_height;
    ResetSelection();
  }

  // A message of the action code about `subject`, dated `date` (today when null), with the
  // manager's entry asking for an answer.
  CInboxEntry* Post(qint32 action, qint32 subject, const QDate& date = QDate()) {
    auto* message = new CMessage();
    message->actionCode = action;
    message->subjectId = subject;
    message->date = date.isValid() ? date : WorldDate();
    // The message goes into the database before the entry is made, because the entry refers to it
    // by messageId.
    g_Database->AddNewsMessage(message);
    auto* entry = new CInboxEntry(message->messageId, m_manager->id, true);
    g_Database->AddInboxEntry(entry);
    return entry;
  }
  // The menu the inbox asks for when it shows the entry's message.
  QStringList Show(const CInboxEntry* entry) {
    // A null entry is passed on as -1, the number for no message selected.
    bar->updateActionMenu(kInbox, entry ? entry->messageId : -1);
    QStringList texts;
    for (const QAction* action : bar->actionMenu->actions()) texts << action->text();
    return texts;
  }
  // Picks the entry of that text from the menu shown.
  void Choose(const QString& text) {
    for (QAction* action : bar->actionMenu->actions())
      if (action->text() == text) return action->trigger();
    ADD_FAILURE() << "no entry " << text.toStdString();
  }

  std::unique_ptr<UpperArea> bar;

 private:
  CPersonal* m_manager;
  quint16 m_width;
  quint16 m_height;
};

// List comparison respects order, so tests using this also fix the order of the commands. The
// answers come after them.
const QStringList kCommands = {"Read All Messages", "Delete All Messages", "Delete Message"};

QStringList WithCommands(const QStringList& answers) { return kCommands + answers; }

// The trade world with club one run by a human manager who has the turn.
struct TradeInbox {
  TradeInbox() : w(BuildTradeWorld(world)) {
    world.OpenGame();
    manager = world.AddHumanManager(w.one->id);
    // The club and the manager are linked from the club's side too: it is marked as human-run and
    // names him as its general manager.
    w.one->humanControlled = true;
    w.one->generalManager = manager->id;
    inbox = std::make_unique<Inbox>(manager);
  }
  // The offer comes from the game's own pool and is not owned here. Fields ending in One belong to
  // `from`, those ending in Two to `to`: a player `from` gives up goes into playersOne, the money
  // it pays into moneyOne. With `trade` false the offer is a transfer for money.
  CTradeOffer* Offer(CTeam* from, CTeam* to, quint16 status, bool trade) {
    CTradeOffer* offer = GetFreeTradeOffer();
    offer->date = WorldDate();
    offer->teamOne = from->id;
    offer->teamTwo = to->id;
    offer->status = status;
    offer->isTrade = trade;
    return offer;
  }

  // The order of the members matters: `w` is built from `world`, and `inbox`, declared last, is
  // destroyed first, while the world still stands.
  FixtureWorld world;
  TradeWorld w;
  CPersonal* manager = nullptr;
  std::unique_ptr<Inbox> inbox;
};

// The contract world's player as a restricted free agent whose top-league rights topA (the
// manager's club) holds, having accepted `club`'s offer sheet of 1,200,000 a year.
struct SheetInbox {
  SheetInbox() : w(world.BuildContractWorld()) {
    world.OpenGame();
    inbox = std::make_unique<Inbox>(w.manager);
  }
  CContract& Accept(CTeam* club) {
    // The old contracts are dropped so that the sheet becomes contracts.at(0), the place where the
    // tests look for the result.
    w.player->contracts.clear();
    CContract& sheet = world.AddContract(w.player, club->id, CContract::kOpenOffer, {1200000, 1200000});
    sheet.offerSheet = true;
    sheet.preferredOffer = true;
    sheet.agreed = true;
    return sheet;
  }

  FixtureWorld world;
  ContractWorld w;
  std::unique_ptr<Inbox> inbox;
};

}  // namespace

TEST(InboxAnswerMenu, TheCommandsComeWithAMessageAndFollowTheInboxsSignals) {
  TradeInbox t;
  Inbox& inbox = *t.inbox;
  EXPECT_TRUE(inbox.Show(nullptr).isEmpty());
  EXPECT_FALSE(inbox.bar->actionButton->isEnabled());
  EXPECT_EQ(inbox.bar->selectedMessageIndex, -1);

  const CInboxEntry* entry = inbox.Post(CMessage::kNoAction, 0);
  EXPECT_EQ(inbox.Show(entry), kCommands);
  EXPECT_EQ(inbox.bar->selectedMessageIndex, entry->messageId);
  EXPECT_EQ(inbox.bar->actionMenu->width(), 145);
  // The signals are emitted by hand on the bar. Together they switch off the first and third
  // entries, while Delete All Messages between them stays enabled.
  emit inbox.bar->enableDeleteMessages(false);
  emit inbox.bar->enableReadAllMessages(false);
  const QList<QAction*> actions = inbox.bar->actionMenu->actions();
  EXPECT_FALSE(actions.at(0)->isEnabled());
  EXPECT_TRUE(actions.at(1)->isEnabled());
  EXPECT_FALSE(actions.at(2)->isEnabled());

  // A message number without a message keeps the commands alone.
  EXPECT_EQ(inbox.Show(nullptr), QStringList());
  // Unlike -1, which empties the menu, a number that matches no message still gives the three
  // commands.
  inbox.bar->updateActionMenu(kInbox, 999);
  EXPECT_EQ(inbox.bar->actionMenu->actions().size(), 3);
}

TEST(InboxAnswerMenu, CommandsAndEveryAnswerEndWithARefresh) {
  TradeInbox t;
  Inbox& inbox = *t.inbox;
  Calls readAll(inbox.bar.get(), &UpperArea::readAllMessages);
  Calls question(inbox.bar.get(), &UpperArea::openQuestionDialog);
  Calls remove(inbox.bar.get(), &UpperArea::deleteMessage);
  Calls refresh(inbox.bar.get(), &UpperArea::updateMainScreen);
  const CInboxEntry* entry = inbox.Post(CMessage::kScoutingReport, 0);
  inbox.Show(entry);
  inbox.Choose(QStringLiteral("Read All Messages"));
  inbox.Choose(QStringLiteral("Delete All Messages"));
  inbox.Choose(QStringLiteral("Delete Message"));
  EXPECT_EQ(readAll.count(), 1);
  // Delete All Messages raises the question dialog, while deleteMessage is logged once, for the
  // single deletion. The assertion ends the test here if the log is empty, before last() is read.
  ASSERT_EQ(question.count(), 1);
  EXPECT_EQ(question.last().at(0).toInt(), 13);
  EXPECT_EQ(remove.count(), 1);

  // A null action is accepted and still asks for a refresh.
  inbox.bar->setAction(nullptr);
  QAction unknown(nullptr);
  unknown.setData(7);  // not offered for a scouting report: nothing but the refresh
  inbox.bar->setAction(&unknown);
  EXPECT_FALSE(entry->answered);
  // Three commands, the null action and the unknown one: 3 + 1 + 1 = 5 refreshes.
  EXPECT_EQ(refresh.count(), 5);
  EXPECT_FALSE(refresh.last().at(0).toBool());
}

TEST(InboxAnswerMenu, RejectingAProposalAnswersItAndLeavesTheCommands) {
  TradeInbox t;
  Inbox& inbox = *t.inbox;
  CTradeOffer* offer = t.Offer(t.w.two, t.w.one, CTradeOffer::kAwaitingHuman, true);
  offer->playersOne << t.w.PlayerOf(t.w.two, 2)->id;
  // For a trade message the action code is the id of the offer itself, and the subject is the
  // other club.
  CInboxEntry* entry = inbox.Post(offer->id, t.w.two->id);
  // Set beforehand to show that merely displaying the proposal clears it, before any answer is
  // picked.
  t.w.one->tradeProposalStop = true;

  EXPECT_EQ(inbox.Show(entry), WithCommands({"Complete Trade", "Reject Trade", "Discuss Trade"}));
  EXPECT_FALSE(t.w.one->tradeProposalStop);
  inbox.Choose(QStringLiteral("Reject Trade"));
  EXPECT_EQ(offer->status, CTradeOffer::kRejected);
  EXPECT_TRUE(entry->answered);
  // Once the entry is answered, its message offers no answers any more.
  EXPECT_EQ(inbox.Show(entry), kCommands);
}

TEST(InboxAnswerMenu, DiscussingOpensTheOfferAndLeavesTheMessageUnanswered) {
  TradeInbox t;
  Inbox& inbox = *t.inbox;
  Calls screen(inbox.bar.get(), &UpperArea::openTradeOfferScreen);
  CTradeOffer* offer = t.Offer(t.w.two, t.w.one, CTradeOffer::kAwaitingHuman, true);
  CInboxEntry* entry = inbox.Post(offer->id, t.w.two->id);
  // Kept to compare with the menu after the talk: an unanswered message must offer the same
  // answers again.
  const QStringList answers = inbox.Show(entry);
  inbox.Choose(QStringLiteral("Discuss Trade"));
  EXPECT_EQ(g_SelectedTradeOffer, offer->id);
  ASSERT_EQ(screen.count(), 1);
  EXPECT_FALSE(screen.last().at(0).toBool());
  EXPECT_FALSE(entry->answered);
  EXPECT_EQ(inbox.Show(entry), answers);
}

// Only the buying manager negotiates the bought player's contract.
TEST(InboxAnswerMenu, ACompletedTransferOpensContractTalksForAHumanBuyer) {
  TradeInbox t;
  Inbox& inbox = *t.inbox;
  Calls talks(inbox.bar.get(), &UpperArea::openOfferContractScreen);

  CPlayer* bought = t.w.PlayerOf(t.w.two, 0);
  // Club one is the buyer: it pays 2,000,000 from its side and the player comes from club two's
  // list.
  CTradeOffer* own = t.Offer(t.w.one, t.w.two, CTradeOffer::kFinalWord, false);
  own->player = bought->id;
  own->playersTwo << bought->id;
  own->moneyOne = 2000000;
  CInboxEntry* reaction = inbox.Post(own->id, t.w.two->id);
  EXPECT_EQ(inbox.Show(reaction), WithCommands({"Finalize Offer", "Reject Trade", "Discuss Trade Again"}));
  inbox.Choose(QStringLiteral("Finalize Offer"));
  EXPECT_TRUE(reaction->answered);
  EXPECT_EQ(talks.count(), 1);
  EXPECT_EQ(g_SelectedPlayer, bought->id);

  CPlayer* sold = t.w.PlayerOf(t.w.one, 1);
  // The roles are swapped, so club two buys from the manager's club. The menu for this transfer
  // has no entry for discussing.
  CTradeOffer* proposal = t.Offer(t.w.two, t.w.one, CTradeOffer::kAwaitingHuman, false);
  proposal->player = sold->id;
  proposal->playersTwo << sold->id;
  proposal->moneyOne = 2000000;
  CInboxEntry* received = inbox.Post(proposal->id, t.w.two->id);
  EXPECT_EQ(inbox.Show(received), WithCommands({"Finalize Offer", "Reject Trade"}));
  inbox.Choose(QStringLiteral("Finalize Offer"));
  EXPECT_TRUE(received->answered);
  EXPECT_EQ(sold->franchiseTeamId, t.w.two->id);
  // Still one from the first deal: the buyer is now club two, which no human runs, so no talks
  // open.
  EXPECT_EQ(talks.count(), 1);
}

TEST(InboxAnswerMenu, AnOfferSheetIsMatchedOnlyByTheClubHoldingHisRights) {
  for (bool holder : {false, true}) {
    SheetInbox t;
    Inbox& inbox = *t.inbox;
    t.Accept(t.w.topB);
    // In the first pass the rights move to another club. The menu stays the same, so the check is
    // made when the answer is picked: the sheet stays open with topB and the message unanswered.
    // In the second pass topA holds the rights and the contract becomes its current one.
    if (!holder) t.w.player->SetRightsTeam(t.w.top->id, t.w.euro->id);
    CInboxEntry* entry = inbox.Post(CMessage::kOfferSheetToMatch, t.w.player->id);
    EXPECT_EQ(inbox.Show(entry), WithCommands({"Match Offer", "Don't Match Offer"}));
    inbox.Choose(QStringLiteral("Match Offer"));
    const CContract& contract = t.w.player->contracts.at(0);
    EXPECT_EQ(contract.teamId, holder ? t.w.topA->id : t.w.topB->id) << holder;
    EXPECT_EQ(contract.status, holder ? CContract::kCurrent : CContract::kOpenOffer) << holder;
    EXPECT_EQ(entry->answered, holder);
  }
}

// Letting him go: the club of the sheet pays, and the former club hears of it once.
TEST(InboxAnswerMenu, NotMatchingLetsHimGoWithOneCompensationNotice) {
  SheetInbox t;
  Inbox& inbox = *t.inbox;
  t.Accept(t.w.topB);
  // With all limits at 0, a sheet of 1,200,000 a year reaches the top level, whatever amounts the
  // league was built with.
  for (int k = 0; k < CLeague::kOfferSheetCompensationLevels; ++k)
    t.w.top->financeValues[CLeague::kOfferSheetCompensationSlot + k] = 0;
  t.w.top->seasonCounters[15] = 1;  // the top level owes one first-round pick
  // One pick is three numbers: year, round and the club that owns it. The club of the sheet starts
  // with its own first-round pick of 2015, which must belong to topA afterwards.
  t.w.topB->draftPicks = {2015, 1, quint16(t.w.topB->id)};
  t.w.topB->draftPickCount = 1;
  auto notices = [] {
    int n = 0;
    // Null slots in the news are skipped. The subject is matched by its start and end because the
    // words between them vary.
    for (CMessage* message : qAsConst(g_Database->news))
      if (message && message->GetSubject().startsWith(QStringLiteral("Compensation For Signing of")) &&
          message->GetSubject().endsWith(QStringLiteral("Received!")))
        ++n;
    return n;
  };
  CInboxEntry* entry = inbox.Post(CMessage::kOfferSheetToMatch, t.w.player->id);
  inbox.Show(entry);
  inbox.Choose(QStringLiteral("Don't Match Offer"));
  EXPECT_TRUE(entry->answered);
  EXPECT_EQ(t.w.player->GetContract(false, false)->teamId, t.w.topB->id);
  EXPECT_EQ(t.w.topB->GetDraftPickOwner(2015, 1), t.w.topA->id);
  EXPECT_EQ(notices(), 1);
}

TEST(InboxAnswerMenu, CompensationDueIsPaidOrTheOfferWithdrawn) {
  for (bool pay : {true, false}) {
    SheetInbox t;
    Inbox& inbox = *t.inbox;
    // The opposite side of an offer sheet: topB holds the player and his rights, and the manager's
    // club topA has made the sheet.
    t.w.player->SetRightsTeam(t.w.top->id, t.w.topB->id);
    t.w.player->team = t.w.topB->id;
    t.w.player->franchiseTeamId = t.w.topB->id;
    t.Accept(t.w.topA);
    // Matches one year of the sheet, so either answer must bring the sum of open offers from
    // 1,200,000 back to 0.
    t.w.topA->openOfferSalaries = 1200000;
    CInboxEntry* entry = inbox.Post(CMessage::kCompensationToPay, t.w.player->id);
    EXPECT_EQ(inbox.Show(entry), WithCommands({"Pay Compensation", "Withdraw Offer"}));
    inbox.Choose(pay ? QStringLiteral("Pay Compensation") : QStringLiteral("Withdraw Offer"));
    EXPECT_TRUE(entry->answered);
    const CContract& offer = t.w.player->contracts.at(0);
    EXPECT_EQ(offer.status, pay ? CContract::kCurrent : CContract::kClosedByPlayer) << pay;
    EXPECT_EQ(t.w.topA->openOfferSalaries, 0) << pay;
  }
  // Nothing to withdraw: the message is answered all the same.
  SheetInbox t;
  CInboxEntry* entry = t.inbox->Post(CMessage::kCompensationToPay, t.w.player->id);
  t.inbox->Show(entry);
  t.inbox->Choose(QStringLiteral("Withdraw Offer"));
  EXPECT_TRUE(entry->answered);
  EXPECT_EQ(t.w.player->contracts.at(0).status, CContract::kCurrent);
}

TEST(InboxAnswerMenu, JobOffersAreAnsweredOnTheDayAfterOnly) {
  FixtureWorld world;
  BoardWorld w = BuildBoardWorld(world, 2);
  CPersonal* owner = AddReviewStaff(world, kRoleOwner, 50, w.teams.at(1)->id);
  // A low starting value: rejecting the offer leaves 25 as it is, whereas the 60 set further down
  // drops by 25 to 35.
  owner->confidence = 25;
  Inbox inbox(w.manager);
  // Negotiating opens the owner's offer page.
  Calls apply(inbox.bar.get(), &UpperArea::openApplyForJobScreen);
  const QDate today = WorldDate();

  // Two days old is already too late, so the commands stand alone; the offer dated yesterday still
  // has its answers.
  CInboxEntry* old = inbox.Post(CMessage::kJobOffer, w.teams.at(1)->id, today.addDays(-2));
  EXPECT_EQ(inbox.Show(old), kCommands);
  CInboxEntry* offer = inbox.Post(CMessage::kJobOffer, w.teams.at(1)->id, today.addDays(-1));
  EXPECT_EQ(inbox.Show(offer), WithCommands({"Negotiate Offer", "Reject Offer"}));
  inbox.Choose(QStringLiteral("Reject Offer"));
  EXPECT_TRUE(offer->answered);
  EXPECT_EQ(owner->confidence, 25);

  // A new entry is posted for each further answer, since the rejected one is already answered.
  CInboxEntry* again = inbox.Post(CMessage::kJobOffer, w.teams.at(1)->id, today.addDays(-1));
  owner->confidence = 60;
  inbox.Show(again);
  inbox.Choose(QStringLiteral("Reject Offer"));
  EXPECT_EQ(owner->confidence, 35);

  CInboxEntry* third = inbox.Post(CMessage::kJobOffer, w.teams.at(1)->id, today.addDays(-1));
  inbox.Show(third);
  inbox.Choose(QStringLiteral("Negotiate Offer"));
  EXPECT_TRUE(third->answered);
  EXPECT_EQ(g_SelectedTeam, w.teams.at(1)->id);
  EXPECT_EQ(apply.count(), 1);
}

TEST(InboxAnswerMenu, NegotiatingWithAPlayerOpensTalksOnlyForAFreeAgent) {
  SheetInbox t;
  Inbox& inbox = *t.inbox;
  Calls talks(inbox.bar.get(), &UpperArea::openOfferContractScreen);
  CInboxEntry* entry = inbox.Post(CMessage::kNegotiableOffer, t.w.player->id);
  // The answer is offered even with this mark off, and picking it never marks the entry answered,
  // which is why the same entry serves twice.
  entry->flagged = false;
  EXPECT_EQ(inbox.Show(entry), WithCommands({"Negotiate Offer"}));
  inbox.Choose(QStringLiteral("Negotiate Offer"));
  EXPECT_EQ(g_SelectedPlayer, t.w.player->id);
  EXPECT_EQ(talks.count(), 0);  // he belongs to topA

  // -1 stands for no club, which makes him a free agent. The selection is cleared as well, so the
  // check below proves that the second pick sets it again.
  t.w.player->franchiseTeamId = -1;
  g_SelectedPlayer = -1;
  inbox.Show(entry);
  inbox.Choose(QStringLiteral("Negotiate Offer"));
  EXPECT_EQ(g_SelectedPlayer, t.w.player->id);
  EXPECT_EQ(talks.count(), 1);
  EXPECT_FALSE(entry->answered);
}

TEST(InboxAnswerMenu, StaffAndScoutingAnswers) {
  SheetInbox t;
  Inbox& inbox = *t.inbox;
  Calls sign(inbox.bar.get(), &UpperArea::openSignStaffDialog);
  Calls scouting(inbox.bar.get(), &UpperArea::openScoutingScreen);
  CPersonal* coach = t.world.AddStaff(kRoleAssistantCoach);
  // Staff contract messages are answerable here when dated in the year after the season's; one
  // dated today gets the commands alone.
  const QDate nextYear(t.world.Sim().Season + 1, 3, 1);

  CInboxEntry* contract = inbox.Post(CMessage::kStaffContract, coach->id, nextYear);
  EXPECT_EQ(inbox.Show(contract), WithCommands({"Negotiate", "Reject"}));
  inbox.Choose(QStringLiteral("Negotiate"));
  EXPECT_TRUE(contract->answered);
  EXPECT_EQ(g_SelectedStaff, coach->id);
  EXPECT_EQ(sign.count(), 1);
  CInboxEntry* rejected = inbox.Post(CMessage::kStaffContract, coach->id, nextYear);
  inbox.Show(rejected);
  inbox.Choose(QStringLiteral("Reject"));
  EXPECT_TRUE(rejected->answered);
  EXPECT_EQ(inbox.Show(inbox.Post(CMessage::kStaffContract, coach->id)), kCommands) << "this year's";

  CInboxEntry* report = inbox.Post(CMessage::kScoutingReport, coach->id);
  EXPECT_EQ(inbox.Show(report), WithCommands({"New Assignment"}));
  inbox.Choose(QStringLiteral("New Assignment"));
  EXPECT_TRUE(report->answered);
  ASSERT_EQ(scouting.count(), 1);
  EXPECT_FALSE(scouting.last().at(0).toBool());
}
