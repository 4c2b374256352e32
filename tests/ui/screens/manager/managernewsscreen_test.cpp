/*
 * Checks the manager's inbox screen: which message it shows, when that message becomes read, and
 * what paging, filtering and deleting do to the unread count, the top bar and a pending trade
 * offer. The inbox world supplies three unread messages: m1, a trade proposal with an offer behind
 * it; m2, a DUD story that gets no row; and m3, the newest. Showing a message reads it, so nearly
 * every expected count starts at 3 and drops by one for each message shown. The last test goes
 * through the shell to check the top bar's signals and the screen history.
 */
#include "ui/screens/manager/managernewsscreen.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QPointer>

#include "fixtures/fixture_world.h"
#include "fixtures/inbox_world.h"
#include "ui/shell/shell_harness.h"
#include "ui/widgets/input/inputwidgets.h"
#include "ui/widgets/labels/dragdroplabels.h"
#include "ui/widgets/labels/styledlabels.h"
#include "ui/widgets/tables/table.h"
#include "world/gm/tradeoffer.h"
#include "world/players/player.h"
#include "world/players/playerlists.h"
#include "world/records/database/newsstore.h"
#include "world/records/inbox.h"
#include "world/records/message.h"
#include "world/records/messagekinds.h"
#include "world/records/names.h"
#include "world/records/store/worldlists.h"
#include "world/staff/personal.h"
#include "world/teams/team.h"

namespace {

// The inbox world with the screen built as the shell builds it, and what the screen emits.
class ManagerInbox : public ::testing::Test {
 protected:
  // The signals are connected before updateScreen, so what the first refresh emits is recorded
  // too. A `message` of -1 asks for no particular message, and the newest listed one is shown.
  void Open(int message = -1) {
    screen = new ManagerNewsScreen(shell.manager, message);
    QObject::connect(screen, &ManagerNewsScreen::updateUpperAreaNewsIcon, [this] { ++iconUpdates; });
    QObject::connect(screen, &ManagerNewsScreen::updateActionMenu, [this](ScreenId id, qint32 value) {
      menus.append({static_cast<int>(id), value});
    });
    screen->updateScreen();
  }
  QString Label(const char* name) const { return screen->findChild<QLabel*>(QString::fromLatin1(name))->text(); }
  QString Cell(int row, int column) const { return screen->table->topLevelItem(row)->text(column); }
  QColor Colour(int row) const { return screen->table->topLevelItem(row)->foreground(0).color(); }
  // Looks the entry up for the world's own manager, not g_CurrentManager, so it also works in a
  // test that clears the global. The result is null if he has no entry for the message.
  CInboxEntry* Entry(const CMessage* m) const { return FindInboxEntry(m->messageId, w.manager->id); }

  // The inbox world is built from `world`, so it must be declared after it; the shell comes later
  // still and is destroyed before both.
  FixtureWorld world;
  InboxWorld w = BuildInboxWorld(world);
  ShellHarness shell;
  QPointer<ManagerNewsScreen> screen;
  int iconUpdates = 0;
  // Each pair holds the screen id and the id of the message shown, as passed to updateActionMenu.
  QList<QPair<int, int>> menus;
};

TEST_F(ManagerInbox, OpeningShowsTheNewestListedMessageAndReadsIt) {
  Open();
  ASSERT_EQ(screen->table->topLevelItemCount(), 2);  // the DUD story m2 has no row
  EXPECT_EQ(Cell(0, 0), QStringLiteral("Welcome"));
  EXPECT_EQ(Cell(0, 1), QStringLiteral("Today"));
  EXPECT_EQ(Cell(1, 0), QStringLiteral("Trade proposal from <Ridge>"));
  EXPECT_EQ(Cell(1, 1), QStringLiteral("17/10/2014"));
  EXPECT_EQ(screen->message, w.m3->messageId);
  EXPECT_TRUE(Entry(w.m3)->read);
  // Only m3 was shown, so 3 becomes 2: m1 and the rowless m2 still count.
  EXPECT_EQ(w.manager->unreadMessages, 2);
  EXPECT_EQ(iconUpdates, 1);
  EXPECT_EQ(menus, (QList<QPair<int, int>>{{12, w.m3->messageId}}));
  EXPECT_EQ(Colour(0), QColor(147, 15, 15));
  EXPECT_EQ(Colour(1), QColor(0, 0, 0));
  EXPECT_EQ(Label("status_label"), QStringLiteral("Read"));
  EXPECT_EQ(Label("message_type_label"), QStringLiteral("General News"));
  EXPECT_EQ(Label("subject_label"), QStringLiteral("Welcome"));
  EXPECT_EQ(Label("footer_label"), QStringLiteral("2 message(s) found"));
  EXPECT_EQ(screen->idValue->text(), QString::number(w.m3->messageId));
  EXPECT_TRUE(screen->textPanel->toHtml().contains(QStringLiteral("club")));
  // A second refresh finds it read: the count and the icon stay.
  screen->updateScreen();
  EXPECT_EQ(w.manager->unreadMessages, 2);
  EXPECT_EQ(iconUpdates, 1);
}

TEST_F(ManagerInbox, SubjectsReadAsTypedInTheListAndTheSubjectRow) {
  w.manager->firstName = AddFirstName(QStringLiteral("Tom & Jerry"));
  w.manager->lastName = AddLastName(QStringLiteral("<b>"));
  const QString typed = w.manager->GetFullName() + QStringLiteral(" extends");
  ASSERT_EQ(typed, QStringLiteral("Tom & Jerry <b> extends"));
  // The subject goes in escaped, as "Tom &amp; Jerry &lt;b&gt; extends", and must come out as
  // typed in both the row and the label. The body is real markup: its own bold tag takes effect
  // while the escaped name stays literal.
  AddInboxMessage(w.manager, NewsCategory::kGeneral, InboxWorld::Today(),
                  w.manager->GetFullName().toHtmlEscaped() + QStringLiteral(" extends"),
                  QStringLiteral("<b>Signed</b> by ") + w.manager->GetFullName().toHtmlEscaped());
  Open();
  EXPECT_EQ(Cell(0, 0), typed);
  EXPECT_EQ(Label("subject_label"), typed);
  EXPECT_EQ(screen->textPanel->toPlainText(), QStringLiteral("Signed by Tom & Jerry <b>"));  // the body stays rich
}

TEST_F(ManagerInbox, DeletingTheClickedMessageRejectsItsOfferAndShowsTheNewest) {
  Open();
  screen->changeNewsItem(screen->table->topLevelItem(1), 0);
  EXPECT_EQ(screen->message, w.m1->messageId);
  EXPECT_EQ(screen->currentRow, 1);
  EXPECT_EQ(Colour(1), QColor(147, 15, 15));
  EXPECT_EQ(Colour(0), QColor(150, 150, 150));  // m3, read
  // The subject is shown as it stands, markup characters and all.
  auto* subject = screen->findChild<QLabel*>(QStringLiteral("subject_label"));
  EXPECT_EQ(subject->textFormat(), Qt::PlainText);
  EXPECT_EQ(subject->text(), QStringLiteral("Trade proposal from <Ridge>"));
  // m3 was read on opening and m1 by the click, which leaves m2 alone.
  EXPECT_EQ(w.manager->unreadMessages, 1);

  CMessage* const m1 = w.m1;
  // Fetched before the deletion, so its flag can be checked once the row is gone.
  CInboxEntry* entry = Entry(m1);
  iconUpdates = 0;
  screen->deleteMessage();
  // Deleting a proposal that still waits for the manager counts as a refusal of the offer.
  EXPECT_EQ(w.offer->status, CTradeOffer::kRejected);
  EXPECT_TRUE(entry->deleted);
  EXPECT_EQ(w.manager->unreadMessages, 1);
  EXPECT_EQ(iconUpdates, 0);  // it had been read
  EXPECT_EQ(screen->message, w.m3->messageId);
  EXPECT_EQ(screen->currentRow, 0);
  EXPECT_EQ(Label("footer_label"), QStringLiteral("1 message(s) found"));
  EXPECT_EQ(Label("subject_label"), QStringLiteral("Welcome"));
}

TEST_F(ManagerInbox, DeletingAnUnreadMessageLowersTheCountAtOnce) {
  Open(w.m2->messageId);  // a DUD story is shown when asked for, though it has no row
  EXPECT_TRUE(Entry(w.m2)->read);
  EXPECT_EQ(Label("subject_label"), QStringLiteral("A DUD story"));
  EXPECT_EQ(w.manager->unreadMessages, 2);
  // Setting the field directly skips the display step that would read m1, which is how an unread
  // message can be the one deleted.
  screen->message = w.m1->messageId;  // not shown yet: still unread
  iconUpdates = 0;
  screen->deleteMessage();
  EXPECT_EQ(iconUpdates, 2);  // the delete, then the newest (m3) shown and read
  // Opening m2 left 2 unread; deleting m1 makes it 1 and showing m3 makes it 0, with one icon
  // signal for each step.
  EXPECT_EQ(w.manager->unreadMessages, 0);
  EXPECT_EQ(w.offer->status, CTradeOffer::kRejected);
}

// At either end of the list a step does nothing and emits no menu update, so the recorded menus
// stay empty. With two rows, one step forward from row 0 already reaches the end.
TEST_F(ManagerInbox, PageKeysStepWithinTheList) {
  Open();
  menus.clear();
  screen->prevMessage();
  EXPECT_TRUE(menus.isEmpty());
  EXPECT_EQ(screen->message, w.m3->messageId);
  screen->nextMessage();
  EXPECT_EQ(screen->message, w.m1->messageId);
  EXPECT_EQ(screen->currentRow, 1);
  // currentItem and currentRow have to move together, or the next step would start from the wrong
  // row.
  EXPECT_EQ(screen->currentItem, screen->table->topLevelItem(1));
  EXPECT_TRUE(Entry(w.m1)->read);
  menus.clear();
  screen->nextMessage();
  EXPECT_TRUE(menus.isEmpty());
  screen->prevMessage();
  EXPECT_EQ(screen->message, w.m3->messageId);
}

TEST_F(ManagerInbox, AnswersOfTheActionMenuLeaveTheCountAtTheUnreadMail) {
  Open();
  // Transactions lists m1 only; reading it leaves the DUD story m2 unread, and the icon untold.
  const int transactions = screen->filterBox->findData(int(kNewsTransactions));
  // findData gives -1 for a missing entry, which would then be passed on as the filter index.
  ASSERT_GE(transactions, 0);
  screen->newsFilterSlot(transactions);
  ASSERT_EQ(screen->table->topLevelItemCount(), 1);
  EXPECT_EQ(screen->message, w.m3->messageId);  // the selection stays
  iconUpdates = 0;
  // Acts on the listed rows only. Opening read m3 and left 2 unread; m1 is read here, which leaves
  // 1 for m2, hidden by the filter.
  screen->readAllMessages();
  EXPECT_TRUE(Entry(w.m1)->read);
  EXPECT_FALSE(Entry(w.m2)->read);
  EXPECT_EQ(w.manager->unreadMessages, 1);
  EXPECT_EQ(iconUpdates, 0);

  screen->newsFilterSlot(screen->filterBox->findData(int(ManagerNewsScreen::kAllMessages)));
  screen->deleteAllMessages();
  // The remaining unread message was m2, so deleting all brings the count to 0 although m2 has no
  // row. The icon is told once for the whole sweep, not once per message.
  EXPECT_EQ(w.manager->unreadMessages, 0);
  EXPECT_EQ(iconUpdates, 1);
  EXPECT_EQ(w.offer->status, CTradeOffer::kRejected);
  EXPECT_EQ(screen->table->topLevelItemCount(), 0);
  // -1 stands for no message on show, and the panel and labels are cleared with it.
  EXPECT_EQ(screen->message, -1);
  EXPECT_EQ(Label("footer_label"), QStringLiteral("0 message(s) found"));
  EXPECT_TRUE(screen->textPanel->toPlainText().isEmpty());
  EXPECT_TRUE(Label("subject_label").isEmpty());
  // An empty inbox: a delete leaves the count.
  w.manager->unreadMessages = 5;
  screen->deleteMessage();
  EXPECT_EQ(w.manager->unreadMessages, 5);
}

TEST_F(ManagerInbox, RemovedMessagesAndBodyLinks) {
  CPlayer* player = world.AddPlayer(w.harbour->id);
  // The body holds four references: an unquoted link followed by another attribute, a quoted link,
  // a number no player has, and a bare "player#" with no number. The single arg() call fills both
  // %1 markers.
  CMessage* m4 = AddInboxMessage(w.manager, 0, InboxWorld::Today(), QStringLiteral("Signing"),
                                 QStringLiteral("<a href=player#%1 style=x>P</a> and <a href=\"player#%1\">P</a> "
                                                "and player#99999 and player#")
                                     .arg(player->id));
  w.m3->deleted = true;  // taken off the news lists
  Open();
  // This flag is on the message itself, not on the manager's entry, and it is enough to drop the
  // row. The new message and m1 remain.
  ASSERT_EQ(screen->table->topLevelItemCount(), 2);
  EXPECT_EQ(Cell(0, 0), QStringLiteral("Signing"));
  EXPECT_EQ(screen->message, m4->messageId);
  // Both valid links are collected in order with the duplicate kept, while the unknown number and
  // the bare "player#" add nothing.
  EXPECT_EQ(g_PlayerBrowseList, (QList<CPlayer*>{player, player}));
}

TEST_F(ManagerInbox, WithoutAManagerNothingHappens) {
  g_CurrentManager = kNoManager;
  Open();
  EXPECT_TRUE(menus.isEmpty());
  EXPECT_EQ(screen->table->topLevelItemCount(), 0);
  EXPECT_EQ(screen->table->headerItem()->text(0), QStringLiteral("SUBJECT"));  // headed all the same
  EXPECT_EQ(screen->table->headerItem()->text(1), QStringLiteral("DATE"));
  // Points the screen at a real message with a pending offer, so the calls below would have
  // something to change if they ignored the missing manager.
  screen->message = w.m1->messageId;
  screen->deleteMessage();
  screen->deleteAllMessages();
  screen->readAllMessages();
  // The offer still waits and all three messages are still unread, so none of the calls had an
  // effect.
  EXPECT_EQ(w.offer->status, CTradeOffer::kAwaitingHuman);
  EXPECT_EQ(w.manager->unreadMessages, 3);
  EXPECT_EQ(iconUpdates, 0);
}

TEST_F(ManagerInbox, TheShellWiresTheTopBarAndKeepsTheHistory) {
  shell.EnterGame();
  // Opening with an id shows that message instead of the newest, so m3 stays unread here.
  shell.manager->openManagerNewsScreen(false, w.m1->messageId);
  ASSERT_EQ(shell.CurrentId(), ManagerNewsScreen::kScreenId);
  auto* inbox = static_cast<ManagerNewsScreen*>(shell.manager->currentScreen.data());
  EXPECT_EQ(inbox->message, w.m1->messageId);
  EXPECT_TRUE(Entry(w.m1)->read);
  inbox->nextMessage();  // m1 is row 1, the last
  EXPECT_EQ(inbox->message, w.m1->messageId);
  inbox->newsFilterSlot(inbox->filterBox->findData(int(kNewsTransactions)));
  // Emitted from the top bar, not called on the screen, so this passes only if the shell has
  // connected the bar to the open inbox.
  emit shell.bar->deleteMessage();
  EXPECT_EQ(w.offer->status, CTradeOffer::kRejected);
  emit shell.bar->readAllMessages();
  EXPECT_EQ(w.manager->unreadMessages, 2);  // m2 and m3, not listed
  // Copied now because this screen is replaced below; `inbox` must not be used again until it is
  // reassigned.
  const int filter = inbox->filter;
  // Away and back through the history: the filter returns.
  shell.manager->openHomeScreen(false);
  RunDeferredDeletes();
  // Moves the history position to the last entry that belongs to the inbox, so that opening with
  // `true` restores that entry and its filter.
  for (int i = 0; i < g_HistoryTop; ++i)
    if (HistoryEntryScreen(g_ScreenHistory[i]) == ManagerNewsScreen::kScreenId) g_HistoryPos = i;
  shell.manager->openManagerNewsScreen(true, -1);
  ASSERT_EQ(shell.CurrentId(), ManagerNewsScreen::kScreenId);
  inbox = static_cast<ManagerNewsScreen*>(shell.manager->currentScreen.data());
  EXPECT_EQ(inbox->filter, filter);
  // The box must agree with the restored field, or the list would be filtered by something other
  // than what the box displays.
  EXPECT_EQ(inbox->filterBox->currentData().toInt(), filter);
}

}  // namespace
