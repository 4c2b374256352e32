/*
 * Checks the league's page of reports: which news items get rows, which report opens shown, and
 * how showing one marks it read and lowers the manager's unread count. The screen takes its league
 * and manager from g_CurrentLeague and g_CurrentManager, so the tests set these and the messages
 * first, then open the page or ask it to update. Selecting a row goes through the inbox entry, and
 * from there to the count in the top bar. The last test goes through the shell, where leaving and
 * coming back restores the chosen report.
 */
#include "ui/screens/league/leaguedudscreen.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QPointer>
#include <QPushButton>

#include "fixtures/fixture_world.h"
#include "fixtures/inbox_world.h"
#include "ui/shell/shell_harness.h"
#include "ui/widgets/input/inputwidgets.h"
#include "ui/widgets/tables/table.h"
#include "world/leagues/league.h"
#include "world/records/database/database.h"
#include "world/records/database/newsstore.h"
#include "world/records/inbox.h"
#include "world/records/message.h"
#include "world/records/messagekinds.h"
#include "world/records/store/worldlists.h"
#include "world/staff/personal.h"

namespace {

// The inbox world with three leagues: "Zeta League" (0) and "Alpha League" (1), full and
// playable, and the unplayable "Beta League" (2). League 0's news, newest first: m3 (general,
// today), the DUD story m2 (yesterday), m1 (a trade proposal); all three unread by the manager.
class LeagueDud : public ::testing::Test {
 protected:
  // The order of the names matters, as the messages are linked to league 0 and that must be "Zeta
  // League". The link is what puts a message among a league's news.
  LeagueDud() {
    const char* const names[] = {"Zeta League", "Alpha League", "Beta League"};
    for (const char* name : names) {
      CLeague* league = world.AddLeague(QString::fromLatin1(name));
      league->isFullLeague = true;
      // "Beta League" is full like the others, so its absence from the combo rests on this flag
      // alone.
      league->isPlayable = league->name != QLatin1String("Beta League");
    }
    for (CMessage* m : {w.m1, w.m2, w.m3}) m->AddLeagueLink(0);
    g_CurrentLeague = 0;
  }
  // The screen reads the current league while it is built, so a test sets that and its messages
  // before calling this.
  void Open() { screen = new LeagueDudScreen(shell.manager); }
  // A report of league 0, newer than every message so far, unread by the manager.
  CMessage* AddReport(const QString& subject, const QString& body = QString()) {
    CMessage* report = AddInboxMessage(w.manager, NewsCategory::kDud, InboxWorld::Today(), subject, body);
    report->AddLeagueLink(0);
    return report;
  }
  QStringList Rows() const {
    QStringList out;
    for (int i = 0; i < screen->table->topLevelItemCount(); ++i) out << screen->table->topLevelItem(i)->text(0);
    return out;
  }
  // Being read belongs to the manager's inbox entry and not to the message. The entry must exist,
  // since it is used unchecked.
  bool Read(const CMessage* m) const { return FindInboxEntry(m->messageId, w.manager->id)->read; }

  FixtureWorld world;
  // Built from the world in its initializer, so it has to stay declared after it.
  InboxWorld w = BuildInboxWorld(world);
  ShellHarness shell;
  QPointer<LeagueDudScreen> screen;
};

TEST_F(LeagueDud, ANewerTransactionLeavesTheReportListedButNotShown) {
  // Added last, which makes it the newest item. With the three messages of the fixture it brings
  // the unread count to the 4 checked below.
  CMessage* trade = AddInboxMessage(w.manager, NewsCategory::kTransactions, InboxWorld::Today(),
                                    QStringLiteral("Ridge trades a goalie"));
  trade->AddLeagueLink(0);
  Open();
  EXPECT_EQ(Rows(), QStringList{"A DUD story"}) << "only the reports have rows";
  EXPECT_EQ(screen->table->headerItem()->text(0), QStringLiteral("AVAILABLE REPORTS"));
  EXPECT_EQ(screen->selectedReport, -1) << "the newest league item is a transaction";
  EXPECT_EQ(screen->shownId->text(), QStringLiteral("-1"));
  EXPECT_TRUE(screen->headline->text().isEmpty());
  EXPECT_TRUE(screen->body->text().isEmpty());
  EXPECT_FALSE(Read(w.m2));
  EXPECT_EQ(w.manager->unreadMessages, 4);

  int lowered = 0;
  QObject::connect(screen, &LeagueDudScreen::updateUpperAreaNewsIcon, [&lowered] { ++lowered; });
  screen->changeNewsItem(screen->table->topLevelItem(0), 0);
  EXPECT_EQ(screen->selectedReport, w.m2->messageId);
  EXPECT_EQ(screen->shownId->text(), QString::number(w.m2->messageId));
  EXPECT_EQ(screen->headline->text(), QStringLiteral("A DUD story"));
  EXPECT_TRUE(Read(w.m2));
  EXPECT_EQ(w.manager->unreadMessages, 3) << "read through the inbox, so the count follows";
  EXPECT_EQ(lowered, 1);
  EXPECT_FALSE(Read(trade)) << "only the shown report is read";

  // The newest league item is still the transaction, so an update that chose afresh would fall
  // back to -1.
  screen->updateScreen();
  EXPECT_EQ(screen->selectedReport, w.m2->messageId) << "the choice survives an update";
  EXPECT_EQ(w.manager->unreadMessages, 3);
  EXPECT_EQ(lowered, 1) << "an entry is counted down once";
}

TEST_F(LeagueDud, TheNewestReportOpensShownAndReadWithItsHeadlineAsPlainText) {
  // The subject is stored with its markup escaped. It has to be decoded once for the row and the
  // headline, and then shown with the tags as literal characters.
  CMessage* report = AddReport(QStringLiteral("Harbour &amp; &lt;b&gt;Kings&lt;/b&gt; share the pool"),
                               QStringLiteral("The money pool grows.\nEvery club gets its share."));
  Open();
  EXPECT_EQ(Rows(), (QStringList{"Harbour & <b>Kings</b> share the pool", "A DUD story"}));
  EXPECT_EQ(screen->selectedReport, report->messageId);
  EXPECT_TRUE(Read(report));
  EXPECT_EQ(w.manager->unreadMessages, 3);
  // With automatic detection the label could take the decoded <b> for markup and draw bold text.
  // The body, in contrast, is given its line breaks as <br>.
  EXPECT_EQ(screen->headline->textFormat(), Qt::PlainText);
  EXPECT_EQ(screen->headline->text(), QStringLiteral("Harbour & <b>Kings</b> share the pool"));
  EXPECT_EQ(screen->body->text(), QStringLiteral("The money pool grows.<br>Every club gets its share."));
  EXPECT_EQ(screen->body->width(), screen->width() - 570);
  // The container must reach at least to the lower edge of the body, or the end of a long report
  // would be cut off.
  EXPECT_GE(screen->textContainer->height(), screen->body->geometry().bottom());
}

TEST_F(LeagueDud, ARestoredIdThatNamesNoMessageIsNone) {
  CMessage* report = AddReport(QStringLiteral("Newest report"));
  // An id is kept if it names a message, as m2's does. The ids 9999, 0 and -7 name none, and the
  // choice falls to the newest report as on a first opening.
  const struct {
    int saved;
    int shown;
  } cases[] = {
      {9999, report->messageId},  // past the store: none, so the newest report is chosen
      {0, report->messageId},
      {-7, report->messageId},
      {w.m2->messageId, w.m2->messageId},
  };
  for (const auto& c : cases) {
    CHistoryEntry entry;
    entry.screenId = int(LeagueDudScreen::kScreenId);
    // The saved league 5 differs from the current league 0, so the check on leagueIndex shows
    // which of the two counts.
    entry.SetParams({5, c.saved});
    auto* restored = new LeagueDudScreen(entry, shell.manager);
    EXPECT_EQ(restored->leagueIndex, 0) << "the league follows g_CurrentLeague";
    EXPECT_EQ(restored->selectedReport, c.shown) << c.saved;
    EXPECT_EQ(restored->shownId->text(), QString::number(c.shown)) << c.saved;
    delete restored;
  }
}

TEST_F(LeagueDud, TheComboListsFullPlayableLeaguesByNameAndSwitchesTheLeague) {
  CMessage* report = AddReport(QStringLiteral("Zeta report"));
  Open();
  ASSERT_EQ(screen->leagueCombo->count(), 2);
  // Sorting by name puts league 1 before league 0, so a place in the combo is not a league index:
  // place 1 is league 0, and choosing place 0 below selects league 1.
  EXPECT_EQ(screen->leagueCombo->itemText(0), QStringLiteral("Alpha League"));
  EXPECT_EQ(screen->leagueCombo->itemText(1), QStringLiteral("Zeta League"));
  EXPECT_EQ(screen->leagueCombo->currentIndex(), 1);
  EXPECT_EQ(screen->selectedReport, report->messageId);

  screen->ChangeLeagueSlot(0);
  EXPECT_EQ(g_CurrentLeague, 1);
  EXPECT_EQ(screen->selectedReport, -1);
  EXPECT_TRUE(Rows().isEmpty()) << "a league without reports";
  EXPECT_TRUE(screen->headline->text().isEmpty());
  EXPECT_EQ(screen->leagueCombo->currentIndex(), 0);

  g_CurrentLeague = 2;  // not in the combo
  screen->updateScreen();
  EXPECT_EQ(screen->leagueCombo->currentIndex(), -1);
  // A place beyond the combo's two items is ignored, and the current league stays as it was.
  screen->ChangeLeagueSlot(7);  // no such item
  EXPECT_EQ(g_CurrentLeague, 2);
}

TEST_F(LeagueDud, OpensWithoutALeagueOrAManagerAndTheNewsSlotsWork) {
  g_CurrentLeague = 99;
  Open();
  EXPECT_TRUE(Rows().isEmpty());
  EXPECT_EQ(screen->leagueCombo->count(), 2);
  g_CurrentLeague = 0;
  g_CurrentManager = kNoManager;
  // No row was clicked, yet the call lists the rows anew: the league was changed to 0 just above
  // without an update, and its report appears.
  screen->changeNewsItem(nullptr, 0);
  EXPECT_EQ(Rows(), QStringList{"A DUD story"});
  screen->changeNewsItem(screen->table->topLevelItem(0), 0);
  EXPECT_EQ(screen->headline->text(), QStringLiteral("A DUD story"));
  EXPECT_FALSE(Read(w.m2)) << "no manager, nothing read";

  screen->newsFilterSlot(2);  // the transactions: no report among them
  EXPECT_TRUE(Rows().isEmpty());
  screen->newsFilterSlot(0);
  // The manager comes back before this step, because reading needs an inbox to mark. It covers the
  // league's other news too, so m1 and m3 are read although they have no rows here.
  g_CurrentManager = quint16(w.manager->id);
  screen->readAllMessages();
  EXPECT_TRUE(Read(w.m1) && Read(w.m3));
  EXPECT_EQ(w.manager->unreadMessages, 0);

  // Deletes the report being shown. The message is marked and not removed, so w.m2 can still be
  // looked at.
  screen->deleteMessage();
  EXPECT_TRUE(w.m2->deleted);
  EXPECT_TRUE(Rows().isEmpty());
  FindInboxEntry(w.m1->messageId, w.manager->id)->flagged = true;  // awaits his answer
  screen->deleteAllMessages();
  EXPECT_TRUE(w.m3->deleted);
  EXPECT_FALSE(w.m1->deleted) << "the trade proposal awaits his answer";
}

TEST_F(LeagueDud, TheShellOpensItAndTheTopBarCountFollowsTheRead) {
  AddReport(QStringLiteral("Newest report"));
  // Kept across EnterGame, so that the inbox world's manager is the current one whatever the shell
  // selects on entering.
  const quint16 manager = g_CurrentManager;
  shell.EnterGame();
  g_CurrentManager = manager;
  g_CurrentLeague = 0;
  shell.manager->openLeagueDudScreen(false);
  RunDeferredDeletes();
  ASSERT_EQ(shell.CurrentId(), LeagueDudScreen::kScreenId);
  auto* shown = static_cast<LeagueDudScreen*>(shell.manager->currentScreen.data());
  EXPECT_FALSE(shown->tab->isEnabled());
  // Opening already read the newest of the four unread items, so 3 are left. Row 1 is the older
  // story, and showing it gives 2.
  EXPECT_EQ(w.manager->unreadMessages, 3);
  EXPECT_EQ(shell.bar->newsCount->text(), QStringLiteral("3"));
  shown->changeNewsItem(shown->table->topLevelItem(1), 0);
  EXPECT_EQ(shell.bar->newsCount->text(), QStringLiteral("2"));

  shell.manager->openLeagueEventsScreen(false);
  RunDeferredDeletes();
  shell.manager->BackSlotClicked();
  RunDeferredDeletes();
  ASSERT_EQ(shell.CurrentId(), LeagueDudScreen::kScreenId);
  // Fetched again, as going back puts a new screen in place of the one left. The older report is
  // expected, which a fresh opening would not choose.
  shown = static_cast<LeagueDudScreen*>(shell.manager->currentScreen.data());
  EXPECT_EQ(shown->selectedReport, w.m2->messageId) << "the history keeps the report";
}

}  // namespace
