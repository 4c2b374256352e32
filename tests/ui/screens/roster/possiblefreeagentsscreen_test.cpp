/*
 * Drives the possible-free-agents screen over a small fixture world and checks which players it
 * lists, the count label, the view choosers, the clicks and the player menu. Apart from one test
 * that goes through the shell's manager, the screen is built by Open() and its slots are called
 * directly. Screen and tests share global state such as g_SelectedTeam, g_PlayerFilter and
 * g_LastSortColumn, so a test sets these before it opens or refreshes the screen. A deleted screen
 * leaves its view in g_ScreenHistory, and a second screen can be built from that entry.
 */
#include "ui/screens/roster/possiblefreeagentsscreen.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QPointer>
#include <QTimer>

#include "fixtures/fixture_world.h"
#include "fixtures/rosterscreen_world.h"
#include "sim/sim.h"
#include "ui/shell/screenstate.h"
#include "ui/shell/shell_harness.h"
#include "ui/widgets/input/inputwidgets.h"
#include "ui/widgets/menus/playercontextmenu.h"
#include "ui/widgets/tables/playertable.h"
#include "ui/widgets/tables/tablestate.h"
#include "world/players/player.h"
#include "world/players/playerlists.h"
#include "world/records/base/navhistory.h"
#include "world/records/contract.h"
#include "world/records/store/worldlists.h"
#include "world/teams/team.h"

namespace {

class PossibleFreeAgentsScreenTest : public ::testing::Test {
 protected:
  // The members are built before this body runs, so the club already exists and is selected before
  // a test calls Open().
  PossibleFreeAgentsScreenTest() { g_SelectedTeam = c.club->id; }
  ~PossibleFreeAgentsScreenTest() override {
    // This body runs before the members are destroyed, so the screen goes while the shell and the
    // world still exist. The filter and blind mode are global and would otherwise reach the next
    // test.
    delete screen;
    ResetPlayerFilter();
    if (g_CSim) g_CSim->BlindMode = false;
  }

  void Open() {
    delete screen;
    screen = new PossibleFreeAgentsScreen(shell.manager);
    QObject::connect(screen, &PossibleFreeAgentsScreen::openPlayerInfoScreen, [this] { ++profiles; });
  }
  QString Numbers() const { return screen->numberLabel->text(); }
  QList<CPlayer*> Listed() const { return screen->table->players; }
  QTreeWidgetItem* RowOf(const CPlayer* p) const {
    for (int row = 0; row < screen->table->topLevelItemCount(); ++row) {
      QTreeWidgetItem* item = screen->table->topLevelItem(row);
      if (item->text(screen->idColumn) == QString::number(p->id)) return item;
    }
    return nullptr;
  }

  // Declaration order matters: w is built from world, and c from both.
  FixtureWorld world;
  RosterScreenWorld w = BuildRosterScreenWorld(world);
  ContractListClub c = AddContractListClub(world, w);
  ShellHarness shell;
  // A QPointer turns null when its screen is deleted, so Open() and the destructor may delete it
  // again after a test has done so.
  QPointer<PossibleFreeAgentsScreen> screen;
  int profiles = 0;
};

// One year left without a next contract is listed; a signed next contract or more years are not.
TEST_F(PossibleFreeAgentsScreenTest, ListsTheContractsInTheirLastYearWithoutAnExtension) {
  Open();
  EXPECT_EQ(Listed(), QList<CPlayer*>{c.lastYear});
  EXPECT_EQ(Numbers(), QStringLiteral("Number of players: 1 / -"));
  EXPECT_EQ(screen->numberLabel->objectName(), QStringLiteral("NumberLabel"));
  EXPECT_EQ(screen->numberLabel->textFormat(), Qt::PlainText);

  // A franchise player with the affiliate counts too.
  c.elsewhere->contracts[0].SetSalary(1, CContract::kMajor, -1);
  screen->updateScreen();
  EXPECT_EQ(Listed().size(), 2);
  EXPECT_TRUE(Listed().contains(c.elsewhere));
  EXPECT_EQ(Numbers(), QStringLiteral("Number of players: 2 / -"));
}

// A fresh screen starts with the whole list; one from the history keeps the filter it had.
TEST_F(PossibleFreeAgentsScreenTest, AFreshScreenResetsTheFilterAndTheHistoryKeepsItAndTheView) {
  // The listed player is a centre, as the empty list further down shows. Finding him after Open()
  // therefore proves that the constructor reset the filter.
  g_PlayerFilter.positions[kPositionCentre] = false;
  Open();
  EXPECT_EQ(Listed(), QList<CPlayer*>{c.lastYear});

  g_PlayerFilter.positions[kPositionCentre] = false;
  screen->TableContentSlot(PossibleFreeAgentsScreen::IndexOfContent(12, false));
  screen->TableSplitSlot(1);
  screen->rememberedRow = 0;
  EXPECT_TRUE(Listed().isEmpty());
  EXPECT_EQ(Numbers(), QStringLiteral("Number of players: 0 / -"));
  delete screen;

  // The newest entry sits one below g_HistoryTop. It is read after the delete and holds the club,
  // content code 12 and split 5; -99 would show up for a parameter it lacks.
  const CHistoryEntry entry = g_ScreenHistory[g_HistoryTop - 1];
  QList<int> values;
  for (int i = 0; i < 6; ++i) values << HistoryParam(entry, i, -99);
  EXPECT_EQ(values, (QList<int>{c.club->id, 12, 1, 5, 1, 0}));
  // A different value is set first, so the 1 expected below must come from the restored screen.
  g_LastSortColumn = 4;
  screen = new PossibleFreeAgentsScreen(entry, shell.manager);
  EXPECT_TRUE(Listed().isEmpty());
  EXPECT_EQ(screen->contentCode, 12);
  EXPECT_EQ(screen->statisticsSplit, 5);
  EXPECT_EQ(screen->splitBox->currentIndex(), 1);
  EXPECT_FALSE(screen->splitBox->isHidden());
  EXPECT_EQ(g_LastSortColumn, 1);
}

TEST_F(PossibleFreeAgentsScreenTest, TheContentComboKeepsItsViewOnASeparatorAndShortensInBlindMode) {
  Open();
  EXPECT_EQ(screen->contentBox->count(), 20);
  // The slot takes a position in the combo, not a content code: position 2 gives code 18. In blind
  // mode the shorter list puts code 11 at position 8.
  screen->TableContentSlot(2);
  EXPECT_EQ(screen->contentCode, 18);
  g_LastSortColumn = 5;
  screen->TableContentSlot(4);  // a separator
  EXPECT_EQ(screen->contentCode, 18);
  EXPECT_EQ(g_LastSortColumn, 1);
  EXPECT_TRUE(screen->splitBox->isHidden());

  g_CSim->BlindMode = true;
  screen->updateScreen();
  EXPECT_EQ(screen->contentBox->count(), 14);
  screen->TableContentSlot(8);
  EXPECT_EQ(screen->contentCode, 11);
  EXPECT_EQ(screen->contentBox->currentIndex(), 8);
  EXPECT_EQ(g_LastSortColumn, 6);
  EXPECT_FALSE(screen->splitBox->isHidden());
  EXPECT_EQ(screen->table->statisticsLeague, c.club->league);
}

TEST_F(PossibleFreeAgentsScreenTest, ClicksOpenTheProfileOrTheMenuForTheRowsPlayer) {
  Open();
  QTreeWidgetItem* row = RowOf(c.lastYear);
  ASSERT_NE(row, nullptr);
  g_PlayerBrowseList.clear();
  screen->OpenPlayerSlot(row, 0);
  EXPECT_EQ(g_SelectedPlayer, c.lastYear->id);
  EXPECT_EQ(g_PlayerBrowseList, QList<CPlayer*>{c.lastYear});
  EXPECT_EQ(profiles, 1);

  g_SelectedPlayer = -1;
  bool menuShown = false;
  // menuShown is read as soon as OpenPlayerSlot returns, so the timer must be queued beforehand
  // and fire while the menu is open inside that call. Closing the popup lets the call finish.
  QTimer::singleShot(0, [&] {
    if (QWidget* popup = QApplication::activePopupWidget()) {
      menuShown = popup == static_cast<QWidget*>(screen->contextMenu);
      popup->close();
    }
  });
  screen->OpenPlayerSlot(row, 1);
  EXPECT_EQ(g_SelectedPlayer, c.lastYear->id);
  EXPECT_TRUE(menuShown);
  EXPECT_EQ(profiles, 1);

  screen->OpenPlayerSlot(nullptr, 0);
  EXPECT_EQ(profiles, 1);
}

// The menu's messages reach the shell's message dialog, which shows a name as it stands.
TEST_F(PossibleFreeAgentsScreenTest, TheMenusMessagesShowNamesAsPlainText) {
  shell.EnterGame();
  g_SelectedTeam = c.club->id;
  shell.manager->openPossibleFreeAgentsScreen(false);
  // The manager opened this screen, so the fixture's own pointer stays null and its destructor has
  // nothing to delete.
  auto* open = qobject_cast<PossibleFreeAgentsScreen*>(shell.manager->currentScreen.data());
  ASSERT_NE(open, nullptr);
  EXPECT_EQ(open->table->players, QList<CPlayer*>{c.lastYear});
  emit open->contextMenu->openMessageDialog(QStringLiteral("Attention!"), QStringLiteral("Tom <b>Bold</b> & co"),
                                            QStringLiteral("Ok"), QString(), QString());
  EXPECT_EQ(shell.TopDialogTitle(), QStringLiteral("Attention!"));
  EXPECT_EQ(shell.TopDialogText(), QStringLiteral("Tom <b>Bold</b> & co"));
}

TEST_F(PossibleFreeAgentsScreenTest, WithoutATeamTheListIsEmpty) {
  g_SelectedTeam = -1;
  Open();
  EXPECT_TRUE(Listed().isEmpty());
  EXPECT_EQ(Numbers(), QStringLiteral("Number of players: 0 / -"));
}

}  // namespace
