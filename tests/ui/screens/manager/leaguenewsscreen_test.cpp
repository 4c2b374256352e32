/*
 * Checks which messages the league news screen lists, how reading and deleting them changes the
 * manager's inbox, and what happens without a league or a manager. Most tests build the screen
 * straight on the shell's manager and call its slots, while the last one goes through the shell
 * and answers the real dialog. The screen takes its league and reader from g_CurrentLeague and
 * g_CurrentManager, so a test sets them before it opens or refreshes the screen. A deletion takes
 * two calls in order: a request that emits the question, then confirmDelete.
 */
#include "ui/screens/manager/leaguenewsscreen.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QPointer>
#include <QPushButton>

#include "fixtures/fixture_world.h"
#include "fixtures/inbox_world.h"
#include "ui/shell/questiondialog.h"
#include "ui/shell/shell_harness.h"
#include "ui/widgets/input/inputwidgets.h"
#include "ui/widgets/tables/table.h"
#include "world/records/database/database.h"
#include "world/records/database/newsstore.h"
#include "world/records/inbox.h"
#include "world/records/message.h"
#include "world/records/messagekinds.h"
#include "world/records/store/worldlists.h"
#include "world/staff/personal.h"

namespace {

// The inbox world with m1, m3 and, newest, a message for no one (`publicNews`) in the news of
// league 0; m1's entry awaits an answer.
class LeagueNews : public ::testing::Test {
 protected:
  // publicNews is dated five days before Today() but must head the list, above the "Welcome"
  // message, because it is added last. It gets no inbox entry, so it has no read state and never
  // counts as unread. The flag on m1's entry is what later keeps m1 from being deleted.
  LeagueNews() {
    w.m1->AddLeagueLink(0);
    w.m3->AddLeagueLink(0);
    publicNews = new CMessage();
    publicNews->category = NewsCategory::kGeneral;
    publicNews->date = InboxWorld::Today().addDays(-5);
    publicNews->SetSubject(QStringLiteral("Standings update"));
    publicNews->AddLeagueLink(0);
    g_Database->AddNewsMessage(publicNews);
    FindInboxEntry(w.m1->messageId, w.manager->id)->flagged = true;
    g_CurrentLeague = 0;
  }
  // The signal is only recorded here, so no dialog opens and a test has to call confirmDelete
  // itself. The list is already filled after construction, without a call to updateScreen.
  void Open() {
    screen = new LeagueNewsScreen(shell.manager);
    QObject::connect(screen, &LeagueNewsScreen::openQuestionDialog, [this](int id) { questions << id; });
  }
  // The subject is in column 1 of this table; the manager's inbox has it in column 0.
  QStringList Subjects() const {
    QStringList out;
    for (int i = 0; i < screen->table->topLevelItemCount(); ++i) out << screen->table->topLevelItem(i)->text(1);
    return out;
  }
  // The name must match a label's object name exactly: findChild returns null otherwise and the
  // call to text() would crash.
  QString Label(const char* name) const { return screen->findChild<QLabel*>(QString::fromLatin1(name))->text(); }
  void Click(int row) { screen->changeNewsItem(screen->table->topLevelItem(row), 1); }

  // The order of these members matters: the inbox world is built from `world`, and the shell,
  // declared after both, is destroyed before them.
  FixtureWorld world;
  InboxWorld w = BuildInboxWorld(world);
  CMessage* publicNews = nullptr;
  ShellHarness shell;
  QPointer<LeagueNewsScreen> screen;
  QList<int> questions;
};

// The manager starts with three unread messages: m1, m2 and m3. Opening shows publicNews, which
// has no entry, so the count stays 3; clicking m3 makes it 2 and clicking m1 makes it 1. What
// remains is m2, which is not in the league news.
TEST_F(LeagueNews, ListsTheLeagueNewsAndReadingLowersTheUnreadCount) {
  Open();
  EXPECT_EQ(Subjects(), (QStringList{"Standings update", "Welcome", "Trade proposal from <Ridge>"}));
  EXPECT_EQ(Label("footer_label"), QStringLiteral("3 message(s) found"));
  EXPECT_EQ(screen->message, publicNews->messageId);
  EXPECT_EQ(Label("status_label"), QString()) << "no entry, no status";
  EXPECT_EQ(Label("subject_label"), QStringLiteral("Standings update"));
  EXPECT_EQ(screen->subjectLabel->textFormat(), Qt::PlainText);
  EXPECT_EQ(w.manager->unreadMessages, 3);
  // Dark red marks the row on show, black an unread message and, further down, grey one already
  // read.
  EXPECT_EQ(screen->table->topLevelItem(0)->foreground(1).color(), QColor(147, 15, 15));
  EXPECT_EQ(screen->table->topLevelItem(1)->foreground(1).color(), QColor(0, 0, 0));

  Click(1);
  EXPECT_EQ(screen->message, w.m3->messageId);
  EXPECT_TRUE(FindInboxEntry(w.m3->messageId, w.manager->id)->read);
  EXPECT_EQ(w.manager->unreadMessages, 2) << "read here, the inbox count goes down";
  EXPECT_EQ(Label("status_label"), QStringLiteral("Read"));
  EXPECT_EQ(screen->table->topLevelItem(0)->foreground(1).style(), Qt::NoBrush) << "no entry: the default colour";

  Click(2);
  EXPECT_EQ(screen->table->topLevelItem(1)->foreground(1).color(), QColor(150, 150, 150));
  EXPECT_EQ(w.manager->unreadMessages, 1);
  screen->updateScreen();
  EXPECT_EQ(w.manager->unreadMessages, 1) << "an entry is counted down once";
}

TEST_F(LeagueNews, FilterItemsListTheirCategories) {
  Open();
  const struct {
    int item;
    QStringList subjects;
  } cases[] = {
      {5, {}},  // "Hockey News Network": category 3 never has a row
      {1, {"Standings update", "Welcome", "Trade proposal from <Ridge>"}},
      {2, {"Trade proposal from <Ridge>"}},
      {3, {"Standings update", "Welcome"}},
      {6, {}},
  };
  // The empty filter comes first, so item 1 must then bring all three rows back instead of finding
  // them still there.
  for (const auto& c : cases) {
    screen->newsFilterSlot(c.item);
    EXPECT_EQ(Subjects(), c.subjects) << c.item;
  }
  EXPECT_EQ(screen->filterBox->itemText(5), QStringLiteral("Hockey News Network"));
  screen->newsFilterSlot(5);
  EXPECT_EQ(Label("footer_label"), QStringLiteral("0 message(s) found"));
}

TEST_F(LeagueNews, DeleteMessageAsksThenTheRowGoesButTheMessageStaysOnShow) {
  Open();
  Click(1);
  screen->deleteMessage();
  // Deleting one message asks with the same id as deleting all, and confirmDelete takes no
  // argument, so the screen itself has to remember which was requested.
  EXPECT_EQ(questions, QList<int>{QuestionDialog::kDeleteAllMessages});
  EXPECT_EQ(Subjects().size(), 3) << "nothing goes before the answer";
  screen->confirmDelete();
  EXPECT_EQ(Subjects(), (QStringList{"Standings update", "Trade proposal from <Ridge>"}));
  EXPECT_TRUE(w.m3->deleted);
  EXPECT_EQ(Label("subject_label"), QStringLiteral("Welcome"));
  screen->confirmDelete();  // a second Yes without a question does nothing
  EXPECT_EQ(Subjects().size(), 2);

  // With "Welcome" gone, row 1 is now m1, the flagged trade proposal.
  Click(1);
  screen->deleteMessage();
  screen->confirmDelete();
  EXPECT_FALSE(w.m1->deleted) << "the trade proposal awaits his answer";
  EXPECT_EQ(Subjects().size(), 2);
}

TEST_F(LeagueNews, DeleteAllAsksAndKeepsTheAwaitedMessage) {
  Open();
  screen->deleteAllMessages();
  EXPECT_EQ(questions, QList<int>{QuestionDialog::kDeleteAllMessages});
  screen->confirmDelete();
  EXPECT_EQ(Subjects(), QStringList{"Trade proposal from <Ridge>"});
  // Of the three unread, only m3 goes; publicNews is deleted too but was never counted, so 3
  // becomes 2.
  EXPECT_EQ(w.manager->unreadMessages, 2) << "m1 and the DUD story outside the league news";
}

TEST_F(LeagueNews, OpensWithoutALeagueOrAManager) {
  g_CurrentLeague = 99;
  Open();
  EXPECT_TRUE(Subjects().isEmpty());
  g_CurrentLeague = 0;
  // The news belongs to the league, so its rows stay without a reader; only the status, which
  // comes from the reader's entry, is blank.
  g_CurrentManager = kNoManager;
  screen->updateScreen();
  EXPECT_EQ(Subjects().size(), 3);
  EXPECT_EQ(Label("status_label"), QString());
  screen->readAllMessages();
  screen->deleteAllMessages();
  screen->confirmDelete();
  // m1 is kept even with no current manager, so the rule cannot rest on the current manager's own
  // entry.
  EXPECT_EQ(Subjects(), QStringList{"Trade proposal from <Ridge>"});
}

TEST_F(LeagueNews, TheShellAsksTheQuestionAndYesDeletes) {
  const quint16 manager = g_CurrentManager;
  shell.EnterGame();
  // Both globals are set again after EnterGame, so the screen opens for this world's manager and
  // league whatever EnterGame leaves in them.
  g_CurrentManager = manager;
  g_CurrentLeague = 0;
  shell.manager->openLeagueNewsScreen(false);
  RunDeferredDeletes();
  ASSERT_EQ(shell.CurrentId(), LeagueNewsScreen::kScreenId);
  auto* shown = static_cast<LeagueNewsScreen*>(shell.manager->currentScreen.data());
  EXPECT_FALSE(shown->tabs.at(5)->isEnabled());
  shown->deleteButton->click();
  ASSERT_FALSE(shell.manager->OpenDialogs().isEmpty());
  auto* question = qobject_cast<QuestionDialog*>(shell.manager->OpenDialogs().last());
  ASSERT_NE(question, nullptr);
  question->okReactionSlot();
  RunDeferredDeletes();
  // The newest message is on show after opening, so the click on the delete button concerns
  // publicNews.
  EXPECT_TRUE(publicNews->deleted);
  EXPECT_EQ(shown->table->topLevelItemCount(), 2);
}

}  // namespace
