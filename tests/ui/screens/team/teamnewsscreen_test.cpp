/*
 * Drives the news page of one team on an inbox of six unread messages and checks the list, the
 * labels and the manager's unread count. The fixture links messages to teams and selects Harbour;
 * a test then calls Open, which builds the page. Opening already reads the newest item, so the
 * count starts at 5 in the tests that follow. Filters, reading and deleting are called as slots,
 * and they act on the listed items or on the item on show.
 */
#include "ui/screens/team/teamnewsscreen.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QPointer>

#include "fixtures/fixture_world.h"
#include "fixtures/inbox_world.h"
#include "ui/shell/shell_harness.h"
#include "ui/widgets/tables/table.h"
#include "world/players/player.h"
#include "world/records/database/database.h"
#include "world/records/database/newsstore.h"
#include "world/records/inbox.h"
#include "world/records/message.h"
#include "world/records/messagekinds.h"
#include "world/records/store/worldlists.h"
#include "world/staff/personal.h"
#include "world/teams/team.h"

namespace {

// The inbox world with the Harbour news: m1 (Transactions), m3 (General) and, posted later, two
// injury reports (the concussion the newest), and an injury report about Ridge only; every one unread
// by the manager.
class TeamNews : public ::testing::Test {
 protected:
  // The members below are initialised before this body runs, so the inbox world is ready for the
  // links added here.
  TeamNews() {
    w.m1->AddTeamLink(w.harbour->id);
    w.m3->AddTeamLink(w.harbour->id);
    // days counts forward from the inbox world's today, so a larger number means a newer message:
    // 4 for the concussion puts it above the sprain with 2.
    const auto injury = [&](const QString& subject, int days, CTeam* team) {
      CMessage* added = AddInboxMessage(w.manager, NewsCategory::kInjury, InboxWorld::Today().addDays(-days), subject);
      added->AddTeamLink(team->id);
      return added;
    };
    sprain = injury(QStringLiteral("Sprained ankle"), 2, w.harbour);
    concussion = injury(QStringLiteral("Concussion"), 4, w.harbour);
    ridgeInjury = injury(QStringLiteral("Broken wrist"), 1, w.ridge);
    g_SelectedTeam = w.harbour->id;
  }
  // The screen manager is the parent and deletes the page. The QPointer only watches it.
  void Open() { screen = new TeamNewsScreen(shell.manager); }
  QStringList Subjects() const {
    QStringList out;
    for (int i = 0; i < screen->table->topLevelItemCount(); ++i) out << screen->table->topLevelItem(i)->text(1);
    return out;
  }
  QString Label(const char* name) const { return screen->findChild<QLabel*>(QString::fromLatin1(name))->text(); }
  // Whether a message is read is kept in the manager's inbox entry, while the deleted mark that
  // the tests check sits on the message itself.
  bool Read(const CMessage* message) const { return FindInboxEntry(message->messageId, w.manager->id)->read; }

  // The shell is declared after the world and so is destroyed before it, together with the page
  // that shows the world's records.
  FixtureWorld world;
  InboxWorld w = BuildInboxWorld(world);
  CMessage* sprain = nullptr;
  CMessage* concussion = nullptr;
  CMessage* ridgeInjury = nullptr;
  ShellHarness shell;
  QPointer<TeamNewsScreen> screen;
};

TEST_F(TeamNews, OpeningShowsTheNewestItemAndCountsItRead) {
  // The six are m1, m2, m3 and the three injury reports. Those without a link to Harbour count
  // here too, although the page does not list them.
  ASSERT_EQ(w.manager->unreadMessages, 6);
  Open();
  EXPECT_EQ(Subjects(), (QStringList{"Concussion", "Sprained ankle", "Welcome", "Trade proposal from <Ridge>"}));
  EXPECT_EQ(screen->message, concussion->messageId);
  EXPECT_TRUE(Read(concussion));
  EXPECT_EQ(w.manager->unreadMessages, 5);
  EXPECT_EQ(Label("status_label"), QStringLiteral("Read"));
  EXPECT_EQ(Label("subject_label"), QStringLiteral("Concussion"));
  EXPECT_EQ(Label("footer_label"), QStringLiteral("4 message(s) found"));
  // The colour of the subject tells the state: red for the item on show, black for an unread one
  // and, further down, grey for one that was read and left.
  EXPECT_EQ(screen->table->topLevelItem(0)->foreground(1).color(), QColor(147, 15, 15));
  EXPECT_EQ(screen->table->topLevelItem(1)->foreground(1).color(), QColor(0, 0, 0));
  screen->updateScreen();
  EXPECT_EQ(w.manager->unreadMessages, 5) << "a message is counted down once";

  // Row 3 is the trade proposal, the oldest of the list. Reading it takes the count from 5 to 4.
  screen->changeNewsItem(screen->table->topLevelItem(3), 2);
  EXPECT_EQ(screen->message, w.m1->messageId);
  EXPECT_EQ(screen->currentRow, 3);
  EXPECT_EQ(w.manager->unreadMessages, 4);
  EXPECT_EQ(screen->table->topLevelItem(0)->foreground(1).color(), QColor(150, 150, 150));
}

TEST_F(TeamNews, UnreadMessagesListsOnlyTheUnreadAndReadAllReadsTheListed) {
  Open();  // reads the concussion
  screen->newsFilterSlot(1);
  EXPECT_EQ(Subjects(), (QStringList{"Sprained ankle", "Welcome", "Trade proposal from <Ridge>"}));
  // Filter 7 lists the injury news by kind, read or not, so the concussion is back beside the
  // sprain.
  screen->newsFilterSlot(7);
  EXPECT_EQ(Subjects(), (QStringList{"Concussion", "Sprained ankle"}));
  // Of the two listed items only the sprain was still unread, so the count drops by one, from 5 to
  // 4.
  screen->readAllMessages();
  EXPECT_TRUE(Read(sprain));
  EXPECT_FALSE(Read(w.m3)) << "outside the filter";
  EXPECT_FALSE(Read(ridgeInjury)) << "another team's news";
  EXPECT_EQ(w.manager->unreadMessages, 4) << "m1, m2, m3 and Ridge's";
  screen->newsFilterSlot(1);
  EXPECT_EQ(Subjects(), (QStringList{"Welcome", "Trade proposal from <Ridge>"}));
}

TEST_F(TeamNews, DeleteAllUnderAFilterDeletesOnlyTheListedItems) {
  Open();
  screen->newsFilterSlot(7);
  screen->deleteAllMessages();
  // Deleting marks the message and keeps the object, so the pointers of the fixture can still be
  // read.
  EXPECT_TRUE(sprain->deleted);
  EXPECT_TRUE(concussion->deleted);
  EXPECT_FALSE(ridgeInjury->deleted);
  EXPECT_FALSE(w.m1->deleted);
  EXPECT_FALSE(w.m3->deleted);
  EXPECT_EQ(Subjects(), QStringList());
  // The concussion was read on opening and had already left the count, so its deletion takes
  // nothing off: 5 - 1 = 4.
  EXPECT_EQ(w.manager->unreadMessages, 4) << "the unread entry of the sprain went with it";
  screen->newsFilterSlot(0);
  EXPECT_EQ(Subjects(), (QStringList{"Welcome", "Trade proposal from <Ridge>"}));
}

TEST_F(TeamNews, DeleteMessageRemovesTheRowButKeepsItOnShow) {
  FindInboxEntry(w.m1->messageId, w.manager->id)->flagged = true;  // the trade offer awaits his answer
  Open();
  screen->deleteMessage();
  EXPECT_TRUE(concussion->deleted);
  EXPECT_EQ(Subjects(), (QStringList{"Sprained ankle", "Welcome", "Trade proposal from <Ridge>"}));
  EXPECT_EQ(Label("subject_label"), QStringLiteral("Concussion"));
  // With the concussion gone, the trade proposal has moved up from row 3 to row 2.
  screen->changeNewsItem(screen->table->topLevelItem(2), 1);
  screen->deleteMessage();
  EXPECT_FALSE(w.m1->deleted) << "a trade offer that awaits an answer stays";
}

TEST_F(TeamNews, WithoutATeamOrMessagesThePageIsEmpty) {
  // No team has the id 99, so nothing is listed, no item is opened and the count stays at 6.
  g_SelectedTeam = 99;
  Open();
  EXPECT_EQ(screen->table->topLevelItemCount(), 0);
  EXPECT_EQ(screen->message, -1);
  EXPECT_EQ(Label("footer_label"), QStringLiteral("0 message(s) found"));
  EXPECT_EQ(w.manager->unreadMessages, 6);
  // With no item on show the message id is -1, and each of the three actions has to cope with that
  // and with an empty list.
  screen->readAllMessages();
  screen->deleteAllMessages();
  screen->deleteMessage();
  EXPECT_FALSE(w.m3->deleted);
}

TEST_F(TeamNews, ThePlayerCardShowsAgeAndContractLength) {
  Open();
  // isVisibleTo asks whether the label would be seen if the page were, so the answer does not
  // depend on the page itself being shown.
  EXPECT_FALSE(screen->findChild<QLabel*>(QStringLiteral("_infoThree"))->isVisibleTo(screen));
  CPlayer* player = world.AddPlayer(w.harbour->id);
  screen->showInfoLabel(player->id);
  EXPECT_TRUE(screen->findChild<QLabel*>(QStringLiteral("_infoThree"))->isVisibleTo(screen));
  EXPECT_EQ(Label("_infoThreeHeader"), QStringLiteral("Age"));
  EXPECT_EQ(Label("_infoThree"), player->GetAgeText());
  EXPECT_TRUE(Label("_infoFive").endsWith(QStringLiteral("year(s)"))) << qPrintable(Label("_infoFive"));
  EXPECT_EQ(Label("_teamValue"), w.harbour->GetFullName(-1));
  EXPECT_FALSE(screen->findChild<QLabel*>(QStringLiteral("_infoSix"))->isVisibleTo(screen));
  EXPECT_TRUE(screen->findChild<QLabel*>(QStringLiteral("_plusminusValue"))->isVisibleTo(screen));
  // An id of -1 names no player and hides the card again.
  screen->showInfoLabel(-1);
  EXPECT_FALSE(screen->findChild<QLabel*>(QStringLiteral("_infoThree"))->isVisibleTo(screen));
}

}  // namespace
