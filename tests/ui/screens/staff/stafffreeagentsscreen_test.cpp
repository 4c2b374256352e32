// The staff market page over the staff market world: the free staff listed by job and column set,
// the row menu's hire entries and their refusals, the clicks, the history entry and the contract
// dialog opened from the menu through the shell.
#include "ui/screens/staff/stafffreeagentsscreen.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QMenu>

#include "fixtures/staffmarket_world.h"
#include "sim/sim.h"
#include "ui/screens/staff/signstaffdialog.h"
#include "ui/shell/screencatalogue.h"
#include "ui/shell/shell_harness.h"
#include "ui/widgets/input/inputwidgets.h"
#include "ui/widgets/tables/stafftable.h"
#include "ui/widgets/tables/tablestate.h"
#include "world/leagues/league.h"
#include "world/players/playerlists.h"
#include "world/records/base/navhistory.h"
#include "world/records/store/worldlists.h"
#include "world/staff/personal.h"
#include "world/staff/stafftypes.h"
#include "world/teams/team.h"

namespace {

// The tests open the page on a market of free staff, choose filters and column sets through its
// slots, and click rows to fill the context menu. A click stores the staff member in
// g_SelectedStaff, and the hire entry then emits a signal without arguments, so the contract
// dialog depends on that global. Who is listed depends on the job filter and on who is willing to
// join, while the menu's entries depend on the current manager's team, role and rights. The last
// tests run the same path inside the shell, up to a signing.
class StaffFreeAgentsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    m = BuildStaffMarketWorld(world);
    g_CurrentManager = quint16(m.staff.manager->id);
    g_SelectedTeam = m.staff.team->id;
    g_LastSortAscending = true;
  }
  // The page writes its id column, sort column and selection to globals and leaves a history entry
  // when it is destroyed; all of that would otherwise carry over into the next test.
  void TearDown() override {
    g_TableIdColumn = 0;
    g_LastSortColumn = 0;
    g_LastSortAscending = true;
    ResetRowSortRegisters();
    ClearScreenHistory();
    ResetSelection();
  }
  // One fixed column is enough here, as the id stays in column 13 in each of the page's column
  // sets.
  static QList<int> Ids(const QTreeWidget& table) {
    QList<int> ids;
    for (int i = 0; i < table.topLevelItemCount(); ++i)
      ids << table.topLevelItem(i)->data(StaffFreeAgentsScreen::kIdColumn, 0).toInt();
    return ids;
  }
  static QStringList Entries(const StaffFreeAgentsScreen& screen) {
    QStringList texts;
    for (const QAction* action : screen.contextMenu->actions()) texts << action->text();
    return texts;
  }
  // The row menu of the staff member's row, opened by a click in column 1.
  QStringList MenuFor(StaffFreeAgentsScreen& screen, const CPersonal* staff) {
    // Emptied first, so that a click which adds nothing reads as an empty menu and not as the
    // entries of the click before.
    screen.contextMenu->clear();
    const int row = Ids(*screen.table).indexOf(staff->id);
    // A marker instead of an empty list, so that a missing row cannot pass for a row whose menu
    // has no entries.
    if (row < 0) return {QStringLiteral("<not listed>")};
    screen.OpenStaffSlot(screen.table->topLevelItem(row), 1);
    // Hiding keeps the actions, so they can be listed here and triggered later by the tests.
    screen.contextMenu->hide();
    return Entries(screen);
  }
  // Passes the index of the labelled entry to the slot, so tests name a job without knowing the
  // order of the box.
  void Filter(StaffFreeAgentsScreen& screen, const char* text) {
    screen.StaffFilterContentSlot(screen.filterBox->findText(QString::fromLatin1(text)));
  }

  FixtureWorld world;
  StaffMarketWorld m;
};

TEST_F(StaffFreeAgentsTest, ListsTheFreeStaffWillingToJoinByJob) {
  StaffFreeAgentsScreen screen(nullptr);
  EXPECT_EQ(screen.table->firstColumnText, QStringLiteral("AVAILABLE STAFF"));
  EXPECT_EQ(g_TableIdColumn, 13);
  EXPECT_EQ(g_LastSortColumn, 1);
  EXPECT_EQ(screen.filterBox->currentText(), QStringLiteral("All"));
  EXPECT_EQ(screen.contentBox->currentText(), QStringLiteral("Info"));
  // Sorted by job: the head coach before the scout.
  EXPECT_EQ(Ids(*screen.table), (QList<int>{m.freeCoach->id, m.freeScout->id}));
  EXPECT_EQ(g_StaffBrowseList.size(), 2);

  Filter(screen, "Scout");
  EXPECT_EQ(screen.jobFilter, kRoleScout);
  EXPECT_EQ(Ids(*screen.table), QList<int>{m.freeScout->id});
  Filter(screen, "Assistant Coach");
  EXPECT_EQ(screen.table->topLevelItemCount(), 0);
  // The free assistant stays out of the list until the league's prestige rises. With the filter
  // still on "Assistant Coach", the refresh then lists him alone.
  m.staff.league->prestige = 0.95;
  screen.updateScreen();
  EXPECT_EQ(Ids(*screen.table), QList<int>{m.freeAssistant->id});

  // The column sets: training takes the narrow set below 1280 pixels.
  const struct {
    int mode;
    int width;
    int kind;
  } sets[] = {{0, 1270, 0}, {1, 1270, 1}, {2, 1280, 2}, {2, 1014, 3}};
  for (const auto& s : sets) {
    // The width has to be set before the slot runs, since the column set is chosen from it: mode 2
    // gives kind 2 at 1280 pixels and kind 3 at 1014.
    screen.resize(s.width, 500);
    screen.StaffTableContentSlot(s.mode);
    EXPECT_EQ(screen.table->tableKind, s.kind) << s.mode << " " << s.width;
    EXPECT_EQ(screen.table->IdColumn(), 13);
  }
}

TEST_F(StaffFreeAgentsTest, TheRowMenuHiresForTheManagersTeamOnly) {
  StaffFreeAgentsScreen screen(nullptr);
  int signs = 0;
  QObject::connect(&screen, &StaffFreeAgentsScreen::openSignStaffDialog, [&] { ++signs; });
  EXPECT_EQ(MenuFor(screen, m.freeScout), QStringList{QStringLiteral("Hire Scout")});
  EXPECT_EQ(g_SelectedStaff, m.freeScout->id);
  screen.contextMenu->actions().at(0)->trigger();
  EXPECT_EQ(signs, 1);

  // "Hire Head Coach" waits for a slot without another coach.
  EXPECT_EQ(MenuFor(screen, m.freeCoach), QStringList{QStringLiteral("Hire Head Coach")});
  // While the team has another head coach the entry is shown but disabled.
  EXPECT_FALSE(screen.contextMenu->actions().at(0)->isEnabled());
  // A manager who fills the slot himself does not count as another coach, so the entry becomes
  // available.
  m.staff.team->headCoach = m.staff.manager->id;
  MenuFor(screen, m.freeCoach);
  EXPECT_TRUE(screen.contextMenu->actions().at(0)->isEnabled());

  // Several managers: nothing, unless he is the commissioner.
  world.Sim().MultipleManagers = true;
  EXPECT_TRUE(MenuFor(screen, m.freeScout).isEmpty());
  m.staff.manager->commissioner = true;
  EXPECT_EQ(MenuFor(screen, m.freeScout), QStringList{QStringLiteral("Hire Scout")});

  // A manager without a team is told why.
  QStringList messages;
  QObject::connect(&screen, &StaffFreeAgentsScreen::openMessageDialog,
                   [&](const QString& title, const QString& text) { messages << title << text; });
  // Several managers and the commissioner flag are still set from above, so only the missing team
  // separates this click from the one that offered "Hire Scout".
  m.staff.manager->team = -1;
  EXPECT_TRUE(MenuFor(screen, m.freeScout).isEmpty());
  EXPECT_EQ(messages, (QStringList{"Attention!", "You need a team of your own to hire staff."}));
}

TEST_F(StaffFreeAgentsTest, ColumnZeroOpensTheProfileAndOnlyAManagerOpensTheMenu) {
  StaffFreeAgentsScreen screen(nullptr);
  QList<bool> profiles;
  QObject::connect(&screen, &StaffFreeAgentsScreen::openStaffInfoScreen, [&](bool h) { profiles << h; });
  screen.OpenStaffSlot(screen.table->topLevelItem(1), 0);
  EXPECT_EQ(g_SelectedStaff, Ids(*screen.table).at(1));
  EXPECT_EQ(profiles, QList<bool>{false});
  // The clicked row is remembered, which lets the history entry bring it back later.
  EXPECT_EQ(screen.selectedRow, 1);
  screen.OpenStaffSlot(nullptr, 1);
  EXPECT_TRUE(screen.contextMenu->isEmpty());

  // A head coach as the current manager neither chooses nor gets a menu.
  m.staff.manager->role = kRoleHeadCoach;
  // Set to -1 so that a selection made by the click below would show.
  g_SelectedStaff = -1;
  screen.OpenStaffSlot(screen.table->topLevelItem(0), 1);
  EXPECT_EQ(g_SelectedStaff, -1);
  EXPECT_TRUE(screen.contextMenu->isEmpty());
}

TEST_F(StaffFreeAgentsTest, HistoryBringsBackFilterColumnsSortAndRow) {
  {
    StaffFreeAgentsScreen screen(nullptr);
    Filter(screen, "Scout");
    screen.StaffTableContentSlot(1);
    // The "Scout" filter lists a single row, so 3 lies outside the table; the check below shows
    // that the number comes back as stored, without being cut to the list.
    screen.selectedRow = 3;
    g_LastSortColumn = 4;
  }
  ASSERT_GE(g_HistoryTop, 1);
  const CHistoryEntry& entry = g_ScreenHistory[g_HistoryTop - 1];
  EXPECT_EQ(entry.screenId, 24);
  // Overwritten so that the 4 expected below can come only from the history entry.
  g_LastSortColumn = 0;
  StaffFreeAgentsScreen back(entry, nullptr);
  EXPECT_EQ(back.jobFilter, kRoleScout);
  EXPECT_EQ(back.contentMode, 1);
  EXPECT_EQ(back.selectedRow, 3);
  EXPECT_EQ(g_LastSortColumn, 4);
  EXPECT_EQ(back.filterBox->currentText(), QStringLiteral("Scout"));
  EXPECT_EQ(back.contentBox->currentText(), QStringLiteral("Scouting"));
}

TEST_F(StaffFreeAgentsTest, OpensWithoutATeamOrManagerAndEmptyWorld) {
  g_SelectedTeam = -1;
  g_CurrentManager = kNoManager;
  StaffFreeAgentsScreen screen(nullptr);
  EXPECT_EQ(screen.table->topLevelItemCount(), 0);
  // Called directly because the empty table has no row to click; without a manager the menu gets
  // no entries.
  screen.openContextMenu();
  EXPECT_TRUE(screen.contextMenu->isEmpty());
}

TEST_F(StaffFreeAgentsTest, TheMenuOpensTheContractDialogAndItsSigningLeavesTheList) {
  ShellHarness shell;
  shell.EnterGame();
  // Assigned after EnterGame, so these values are the ones in force when the page opens.
  g_CurrentManager = quint16(m.staff.manager->id);
  g_SelectedTeam = m.staff.team->id;
  shell.manager->openStaffFreeAgentsScreen(false);
  RunDeferredDeletes();
  ASSERT_EQ(shell.CurrentId(), StaffFreeAgentsScreen::kScreenId);
  // The shell holds its page as a general screen; the cast gives nullptr if another kind is open.
  auto* screen = qobject_cast<StaffFreeAgentsScreen*>(shell.manager->currentScreen.data());
  ASSERT_NE(screen, nullptr);
  ASSERT_EQ(MenuFor(*screen, m.freeScout), QStringList{QStringLiteral("Hire Scout")});
  screen->contextMenu->actions().at(0)->trigger();
  auto* dialog = shell.TopDialog<SignStaffDialog>();
  ASSERT_NE(dialog, nullptr);
  dialog->okButton->click();
  RunDeferredDeletes();
  EXPECT_EQ(m.freeScout->team, m.staff.team->id);
  EXPECT_TRUE(shell.manager->OpenDialogs().isEmpty());
  // The test asks for no refresh itself: the open page drops the signed scout on its own, and the
  // same screen object is still in place.
  EXPECT_EQ(Ids(*screen->table), QList<int>{m.freeCoach->id});
}

TEST(StaffFreeAgentsCatalogue, OpensOnTheStandardWorldAndRefreshesOnStaffMovesAndTheDay) {
  FixtureWorld world;
  world.BuildStandardWorld();
  ShellHarness shell;
  shell.EnterGame();
  shell.manager->openStaffFreeAgentsScreen(false);
  RunDeferredDeletes();
  EXPECT_EQ(shell.CurrentId(), StaffFreeAgentsScreen::kScreenId);
  const ScreenCatalogueRow* row = FindScreenRow(StaffFreeAgentsScreen::kScreenId);
  ASSERT_NE(row, nullptr);
  QStringList kinds;
  for (const char* kind : row->refreshOn) kinds << QString::fromLatin1(kind);
  // Sorted so that the comparison does not depend on the order in which the catalogue row names
  // its events.
  kinds.sort();
  EXPECT_EQ(kinds, (QStringList{"DayEnded", "StaffDismissed", "StaffHired", "StaffLeftTeam"}));
}

}  // namespace
