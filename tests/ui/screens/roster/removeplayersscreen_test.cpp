/*
 * Checks the cut-down screen, on which a manager releases players until the club meets its
 * league's limits on contracts and foreigners. Tests change the rules or the roster, build the
 * screen with Open() and read the outcome from the title, the number line and the table. Releases
 * go through Release(), which selects a player, calls the slot and then runs the pending refresh.
 * The club is found through the current manager when a screen is built and kept in teamIndex, so
 * later changes of manager don't move an open screen to another club. The last test ties the
 * screen to the daily advance of the upper bar.
 */
#include "ui/screens/roster/removeplayersscreen.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <memory>

#include "fixtures/fixture_world.h"
#include "fixtures/humanchecks_world.h"
#include "sim/sim.h"
#include "support/scoped_settings.h"
#include "ui/screens/roster/listcontent.h"
#include "ui/shell/shell_harness.h"
#include "ui/shell/standalone_refresh.h"
#include "ui/upperarea/upperarea.h"
#include "ui/widgets/input/inputwidgets.h"
#include "ui/widgets/input/viewchooser.h"
#include "ui/widgets/tables/playertable.h"
#include "ui/widgets/tables/tablestate.h"
#include "world/leagues/calendar.h"
#include "world/leagues/league.h"
#include "world/leagues/leagueevent.h"
#include "world/players/player.h"
#include "world/players/playerlists.h"
#include "world/records/base/money.h"
#include "world/records/base/navhistory.h"
#include "world/records/leaguerules.h"
#include "world/records/store/worldlists.h"
#include "world/staff/personal.h"
#include "world/teams/team.h"

namespace {

// The human club of the day of games (20 players) with the screen built as the shell builds it.
class RemovePlayersScreenTest : public ::testing::Test {
 protected:
  // Every call builds a new screen, so rules changed beforehand are read afresh. On the first call
  // the pointer is null and the delete does nothing.
  void Open() {
    delete screen;
    screen = new RemovePlayersScreen(shell.manager);
  }
  QString Title() const { return screen->titleLabel->text(); }
  QString Numbers() const { return screen->findChild<QLabel*>(QStringLiteral("NumberLabel"))->text(); }
  QTreeWidgetItem* RowOf(const CPlayer* p) const {
    for (int row = 0; row < screen->table->topLevelItemCount(); ++row) {
      QTreeWidgetItem* item = screen->table->topLevelItem(row);
      if (item->text(screen->idColumn) == QString::number(p->id)) return item;
    }
    return nullptr;
  }
  // The right-button menu's entries for the player's row.
  QStringList MenuFor(const CPlayer* p) {
    // Button value 1 asks for the menu and selects the row's player, which decides the entries.
    // The actions can still be read while the menu is open, and hiding it keeps it from lingering
    // into the next step.
    screen->OpenPlayerSlot(RowOf(p), 1);
    QStringList entries;
    for (QAction* action : screen->contextMenu->actions()) entries << action->text();
    screen->contextMenu->hide();
    return entries;
  }
  void Release(const CPlayer* p) {
    // The player is selected by id, without a row or a menu. This lets tests reach the slot even
    // when the menu offers nothing, and so check its own refusal.
    g_SelectedPlayer = p->id;
    screen->ReleasePlayerSlot();
    // The refresh that follows a release is run here; without it the title and the table read next
    // could still show the old roster.
    refresh.Flush(*screen);
  }

  // Settings come first, so they are in place before the world is built and are restored only
  // after all the members below are gone.
  ScopedSettings settings;
  FixtureWorld world;
  HumanChecksWorld w = BuildHumanChecksWorld(world);
  ShellHarness shell;
  QPointer<RemovePlayersScreen> screen;
  StandaloneRefresh refresh;
};

TEST_F(RemovePlayersScreenTest, ShowsTheClubsFranchiseAndTheLimitsAreMet) {
  g_SelectedTeam = w.rival->id;  // the screen shows the manager's club, not the selection
  Open();
  EXPECT_EQ(screen->teamIndex, w.club->id);
  EXPECT_EQ(screen->table->topLevelItemCount(), 20);
  EXPECT_EQ(Title(), QStringLiteral("Your roster is correct."));
  EXPECT_EQ(Numbers(), QStringLiteral("Number of players: 20 -   Salary: %1  ( Salary Cap: None / Floor: None)")
                           .arg(ConvertMoneyToString(w.club->GetPayroll(true, false))));
  EXPECT_TRUE(screen->assistantButton->isEnabled());
  EXPECT_FALSE(screen->splitBox->isVisible());
  EXPECT_EQ(screen->contentBox->count(), 19);
}

// Each release is carried out at once and recounted; the last surplus player leaves the
// roster correct. Tryouts are listed but count against nothing.
TEST_F(RemovePlayersScreenTest, ReleasesBringTheClubWithinTheContractMaximum) {
  // 20 players and 31 reserves make 51 contracts, one above the maximum of 50. The tryout adds a
  // 52nd row but no contract.
  const QList<CPlayer*> reserves = AddClubReserves(world, w, 31);
  CPlayer* tryout = AddClubTryout(world, w);
  w.rules->contractMaximum = 50;
  w.rules->salaryCap = 90000000;
  w.rules->salaryFloor = 1000000;
  // The compensation counts as salary: the number line is expected to show the payroll plus
  // 250000.
  w.club->compensationSchedule = {250000};
  Open();
  EXPECT_EQ(Title(), QStringLiteral("RELEASE: 1 players"));
  EXPECT_EQ(screen->table->topLevelItemCount(), 52);
  EXPECT_EQ(Numbers(),
            QStringLiteral("Number of players: 51 / 50 -   Salary: %1  ( Salary Cap: %2 / Floor: %3 )")
                .arg(ConvertMoneyToString(w.club->GetPayroll(true, true) + 250000),
                     ConvertMoneyToString(w.club->GetSalaryCap(false, true)), ConvertMoneyToString(1000000)));
  EXPECT_EQ(MenuFor(reserves.first()), QStringList{QStringLiteral("Release Player")});

  // A sort by another column lasts only until the next refresh.
  screen->table->customSortByColumn(3);
  Release(reserves.first());
  EXPECT_EQ(reserves.first()->franchiseTeamId, -1);
  EXPECT_EQ(Title(), QStringLiteral("Your roster is correct."));
  EXPECT_EQ(screen->table->topLevelItemCount(), 51);
  EXPECT_EQ(screen->table->players.size(), 51);
  // The refresh has put the sort back to column 1, although column 3 was chosen just before the
  // release.
  EXPECT_EQ(screen->header->sortIndicatorSection(), 1);
  EXPECT_TRUE(RowOf(tryout));
}

TEST_F(RemovePlayersScreenTest, TheTitleNamesPlayersAndForeigners) {
  MakeClubPlayersForeign(world, w);
  // All 20 players are foreign here, and a contract maximum of 0 means no limit. The title gives
  // the larger surplus: limits 18 and 15 ask for max(20 - 18, 20 - 15) = 5 players, 2 of them
  // foreigners, while 16 and 19 ask for max(4, 1) = 4.
  struct Case {
    quint16 foreigners;
    quint16 contracts;
    const char* title;
  };
  for (const Case& c : {Case{18, 0, "RELEASE: 2 foreigners"}, Case{18, 15, "RELEASE: 5 players (2 foreigners)"},
                        Case{16, 19, "RELEASE: 4 players (4 foreigners)"}, Case{99, 0, "Your roster is correct."}}) {
    w.rules->maxForeignPlayers = c.foreigners;
    w.rules->contractMaximum = c.contracts;
    Open();
    EXPECT_EQ(Title(), QLatin1String(c.title));
  }
}

// The limits are those of the club's own league, not of the league the user looks at.
TEST_F(RemovePlayersScreenTest, TheClubsOwnLeaguesRulesApply) {
  CLeague* other = world.AddLeague(QStringLiteral("Other"));
  g_CurrentLeague = static_cast<quint16>(other->id);
  // 20 players against 19 leave one to release, although g_CurrentLeague now names the other
  // league.
  w.rules->contractMaximum = 19;
  Open();
  EXPECT_EQ(Title(), QStringLiteral("RELEASE: 1 players"));
}

// Another manager's club: nothing to release, unless the manager is a commissioner; the slot
// itself refuses as the menu does.
TEST_F(RemovePlayersScreenTest, OnlyTheClubsManagerOrACommissionerReleases) {
  w.rules->contractMaximum = 19;
  Open();
  CPersonal* other = world.AddHumanManager(w.rival->id);
  g_CurrentManager = static_cast<quint16>(other->id);
  // A refresh keeps the screen on the first club while another manager is in charge. Open() would
  // look up the new manager's own club instead.
  screen->updateScreen();
  CPlayer* player = w.games.engine.home.forwards.at(0);
  EXPECT_FALSE(screen->assistantButton->isEnabled());
  EXPECT_TRUE(MenuFor(player).isEmpty());
  Release(player);
  EXPECT_EQ(player->franchiseTeamId, w.club->id);
  // The assistant refuses as well, so one player is still too many.
  screen->AskAssistant();
  EXPECT_EQ(Title(), QStringLiteral("RELEASE: 1 players"));

  other->commissioner = true;
  screen->updateScreen();
  EXPECT_TRUE(screen->assistantButton->isEnabled());
  EXPECT_EQ(MenuFor(player), QStringList{QStringLiteral("Release Player")});
  // Another club's player is not the shown club's to release.
  g_CurrentManager = static_cast<quint16>(w.manager->id);
  // The club's own manager is back and may release, but only players of the shown club; the
  // rival's forward stays where he is.
  Release(w.games.engine.away.forwards.at(0));
  EXPECT_EQ(w.games.engine.away.forwards.at(0)->franchiseTeamId, w.rival->id);
}

TEST_F(RemovePlayersScreenTest, TheAssistantCutsTheRoster) {
  AddClubReserves(world, w, 3);
  // 20 players and 3 reserves make 23, so two have to go to reach 21. The assistant's result is
  // read without a Flush, unlike after Release().
  w.rules->contractMaximum = 21;
  Open();
  EXPECT_EQ(Title(), QStringLiteral("RELEASE: 2 players"));
  screen->AskAssistant();
  EXPECT_EQ(Title(), QStringLiteral("Your roster is correct."));
  EXPECT_EQ(screen->table->topLevelItemCount(), 21);
}

TEST_F(RemovePlayersScreenTest, ContentComboStatisticsSplitAndHistory) {
  Open();
  // PositionOf() turns a content code into its place in the combo, which depends on blind mode.
  // The assertion fixes code 11 at position 13, which the plain number below relies on.
  const int summary = ListContentChoices().PositionOf(11, false);
  ASSERT_EQ(summary, 13);
  screen->TableContentSlot(summary);
  EXPECT_EQ(screen->contentCode, 11);
  EXPECT_EQ(screen->contentBox->currentIndex(), 13);
  EXPECT_FALSE(screen->splitBox->isHidden());
  EXPECT_EQ(screen->header->sortIndicatorSection(), 6);
  // The split box works by position too: its entry 1 stands for split 5.
  screen->TableSplitSlot(1);
  EXPECT_EQ(screen->table->statisticsSplit, 5);
  screen->TableContentSlot(3);  // a separator keeps the content
  EXPECT_EQ(screen->contentCode, 11);
  screen->TableContentSlot(ListContentChoices().PositionOf(10, false));
  EXPECT_EQ(screen->contentBox->currentIndex(), 11) << "the second Goalie Ratings";
  EXPECT_TRUE(screen->splitBox->isHidden());

  // Blind mode drops the detailed ratings: 13 entries.
  g_CSim->BlindMode = true;
  // The mode has just changed, so the position is asked for with blind set to true. The slot also
  // has to rebuild the box, which goes from 19 to 13 entries.
  screen->TableContentSlot(ListContentChoices().PositionOf(15, true));
  EXPECT_EQ(screen->contentBox->count(), 13);
  EXPECT_EQ(screen->contentBox->currentIndex(), 11);
  g_CSim->BlindMode = false;

  // Back from the profile: the same club, content and split, whatever the selection says.
  const int club = screen->teamIndex;
  delete screen;
  RunDeferredDeletes();
  // With no manager set, the club can only come from the history entry.
  g_CurrentManager = kNoManager;
  const CHistoryEntry entry = g_ScreenHistory[g_HistoryTop - 1];
  auto* restored = new RemovePlayersScreen(entry, shell.manager);
  EXPECT_EQ(restored->teamIndex, club);
  EXPECT_EQ(restored->contentCode, 15);
  EXPECT_EQ(restored->statisticsSplit, 5);
  EXPECT_EQ(restored->splitBox->currentData().toInt(), 5) << "the chooser shows the remembered split";
  delete restored;
}

TEST_F(RemovePlayersScreenTest, RowsOpenTheProfileAndThePopup) {
  Open();
  int profiles = 0;
  QList<int> popups;
  QObject::connect(screen, &RemovePlayersScreen::openPlayerInfoScreen, [&] { ++profiles; });
  QObject::connect(screen, &RemovePlayersScreen::OpenPlayerPopup, [&](int player, bool) { popups << player; });
  // Closing is recorded as -1, so a single list shows both the calls and their order.
  QObject::connect(screen, &RemovePlayersScreen::ClosePlayerPopup, [&] { popups << -1; });
  const CPlayer* player = w.games.engine.home.forwards.at(2);
  screen->OpenPlayerSlot(RowOf(player), 0);
  EXPECT_EQ(g_SelectedPlayer, player->id);
  EXPECT_EQ(profiles, 1);
  // The browse list takes over the whole table of 20, not just the clicked player.
  EXPECT_EQ(g_PlayerBrowseList.size(), 20);
  // Column 2 opens the popup for the row's player, and column 4 closes it. A null item does
  // neither, so the list ends as the player's id and -1.
  screen->OpenPlayerPopupSlot(RowOf(player), 2);
  screen->OpenPlayerPopupSlot(RowOf(player), 4);
  screen->OpenPlayerSlot(nullptr, 0);
  screen->OpenPlayerPopupSlot(nullptr, 2);
  EXPECT_EQ(popups, (QList<int>{player->id, -1}));
  EXPECT_EQ(profiles, 1);
}

// Without a manager or a club of the current league, or without rules, the screen opens.
TEST_F(RemovePlayersScreenTest, OpensWithAnEmptySelection) {
  g_CurrentManager = kNoManager;
  g_SelectedTeam = -1;
  // No league has this index, and with no manager either the screen finds no club: teamIndex is -1
  // and the title stays empty. The calls below must cope with that.
  g_CurrentLeague = 9999;
  Open();
  EXPECT_EQ(screen->teamIndex, -1);
  EXPECT_EQ(screen->table->topLevelItemCount(), 0);
  EXPECT_TRUE(Title().isEmpty());
  EXPECT_FALSE(screen->assistantButton->isEnabled());
  screen->AskAssistant();
  screen->ReleasePlayerSlot();
  screen->openContextMenu();
  EXPECT_TRUE(screen->contextMenu->actions().isEmpty());
  screen->contextMenu->hide();

  g_CurrentManager = static_cast<quint16>(w.manager->id);
  // A league without rules sets no limits, so the roster counts as correct. g_CurrentLeague still
  // names no league; the manager alone is enough to find the club.
  w.league->rulesIndex = 999;
  Open();
  EXPECT_EQ(Title(), QStringLiteral("Your roster is correct."));
  EXPECT_TRUE(Numbers().contains(QStringLiteral("Salary Cap: None / Floor: None")));
}

// On the cut-down day the advance stops on this screen while the club is over the maximum; one
// release and the same day's advance goes on.
TEST_F(RemovePlayersScreenTest, TheCutDownDayPassesOnceTheRosterIsCorrect) {
  const QList<CPlayer*> reserves = AddClubReserves(world, w, 31);
  w.rules->contractMaximum = 50;
  AddLeagueEvent(WorldDate(), kEventReleasePlayers, w.league->id);
  // This bar stands alone, so its requests are only recorded and no screen appears. That is why
  // Open() is called by hand further down.
  UpperArea bar(nullptr);
  QStringList opened;
  QObject::connect(&bar, &UpperArea::openRemovePlayersScreen, [&](bool) { opened << QStringLiteral("remove"); });
  QObject::connect(&bar, &UpperArea::openMessageDialog,
                   [&](QString title, QString text, QString, QString, QString) { opened << title + " | " + text; });
  // Both flags start as false on each call, and only the stop flag is returned, so every pass
  // judges the day anew.
  const auto pass = [&bar] {
    bool stop = false;
    bool notice = false;
    bar.CheckHumanTeams(stop, notice);
    return stop;
  };
  EXPECT_TRUE(pass());
  EXPECT_EQ(opened, (QStringList{QStringLiteral("remove"),
                                 QStringLiteral("Release Players! | Please select the players you want to release.")}));
  Open();
  EXPECT_EQ(Title(), QStringLiteral("RELEASE: 1 players"));
  Release(reserves.at(4));
  EXPECT_EQ(Title(), QStringLiteral("Your roster is correct."));
  // The date and the event are unchanged. Only the release, which brings 51 contracts down to 50,
  // lets the day pass.
  EXPECT_FALSE(pass());
}

}  // namespace
