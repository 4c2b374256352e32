/*
 * Drives the draft screen through its slots on a small running draft and reads the outcome from
 * its tables, the draft itself and the signals the screen emits. Each test calls Build, which
 * makes the world and selects league and draft through globals, then adjusts the data and calls
 * Open, which creates the screen and records its dialogs and enable signals. Picks that must exist
 * beforehand are made by ComputerPicks, directly on the draft. The history test goes one step
 * further: it deletes the screen and builds a second one from the entry the first left behind.
 */
#include "ui/screens/transactions/draftscreen.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QMenu>
#include <QPointer>
#include <algorithm>

#include "fixtures/draft_world.h"
#include "fixtures/fixture_world.h"
#include "ui/shell/shell_harness.h"
#include "ui/widgets/tables/playertable.h"
#include "ui/widgets/tables/table.h"
#include "ui/widgets/tables/tablestate.h"
#include "world/leagues/draft.h"
#include "world/leagues/league.h"
#include "world/players/player.h"
#include "world/players/playertypes.h"
#include "world/records/base/dateformat.h"
#include "world/records/base/navhistory.h"
#include "world/records/leaguerules.h"
#include "world/records/store/worldlists.h"
#include "world/records/store/worldstate.h"
#include "world/teams/team.h"

namespace {

// Members are destroyed in reverse order, so the shell, with the widgets it still owns, goes
// before the world data those widgets point to.
class DraftScreenTest : public ::testing::Test {
 protected:
  // Must run before Open, because the screen finds its draft through the two globals set here.
  void Build(int teams = 6, quint16 rounds = 2, int classSize = 30) {
    r = BuildRunningDraftWorld(world, teams, rounds, classSize);
    g_CurrentLeague = static_cast<quint16>(r.w.league->id);
    g_SelectedDraft = r.w.draft->id;
  }
  void Open() {
    screen = new DraftScreen(shell.manager);
    QObject::connect(screen, &DraftScreen::openMessageDialog,
                     [this](QString, QString text, QString, QString, QString) { messages << text; });
    QObject::connect(screen, &DraftScreen::openQuestionDialog, [this](int id) { questions << id; });
    QObject::connect(screen, &DraftScreen::openRosterLimitDialog, [this](int code, int team) {
      limitCode = code;
      limitTeam = team;
    });
    // Makes one recorder per signal. The name is captured as a pointer, which holds because each
    // caller passes a string literal. A later signal overwrites the earlier value, so the map
    // shows the latest state of each action.
    const auto track = [this](const char* name) { return [this, name](bool on) { enabled[name] = on; }; };
    QObject::connect(screen, &DraftScreen::enableFinishDraft, track("finish"));
    QObject::connect(screen, &DraftScreen::enableCpuFinishDraft, track("cpu"));
    QObject::connect(screen, &DraftScreen::enablePickUntilHuman, track("untilHuman"));
    QObject::connect(screen, &DraftScreen::enableForfeitPick, track("forfeit"));
    QObject::connect(screen, &DraftScreen::enableNextPick, track("next"));
    QObject::connect(screen, &DraftScreen::enableUseDraftList, track("useList"));
    QObject::connect(screen, &DraftScreen::enableClearDraftList, track("clearList"));
    QObject::connect(screen, &DraftScreen::enableProtectPlayer, track("protect"));
    QObject::connect(screen, &DraftScreen::enableFinishRoundWithDraftList, track("finishRound"));
    // Refreshed only after the connections are in place; otherwise the enable signals of the first
    // refresh would go unrecorded.
    screen->updateScreen();
  }
  CTeam* Own() const { return r.w.teams.first(); }
  CDraft* Draft() const { return r.w.draft; }
  QStringList ActionTexts(QMenu* menu) const {
    QStringList texts;
    for (QAction* action : menu->actions()) texts << action->text();
    return texts;
  }
  // Lets the computer make picks until `count` picks are made.
  void ComputerPicks(int count) {
    for (int i = 0; i < count; ++i) {
      // Works on the draft without the screen, so an open screen would not be refreshed by it; the
      // tests call this before Open.
      if (CTeam* team = GetTeamByIndex(Draft()->GetPickingTeamId())) team->KiMakeDraftPick(Draft()->id);
      Draft()->AdvanceToNextPick(false);
    }
  }

  FixtureWorld world;
  RunningDraftWorld r;
  ShellHarness shell;
  // Turns null by itself when the screen is deleted, which lets a test check that the screen
  // outlived a long run.
  QPointer<DraftScreen> screen;
  QStringList messages;
  QList<int> questions;
  // Stays -1 until the roster limit dialog is asked for.
  int limitCode = -1;
  int limitTeam = -1;
  QMap<QString, bool> enabled;
};

TEST_F(DraftScreenTest, AnotherDayOrNoDraftShowsTheInfoTextAndNoAction) {
  Build();
  Draft()->date = QDate(2015, 7, 3);
  Open();
  EXPECT_EQ(screen->infoText->text(), QStringLiteral("The Draft League Entry Draft starts on %1.")
                                          .arg(ConvertDateToLongString(QDate(2015, 7, 3), true)));
  EXPECT_FALSE(screen->madeTable->isVisibleTo(screen));
  // All nine signals must have arrived; without this count the loop below would also pass on an
  // empty map.
  ASSERT_EQ(enabled.size(), 9);
  for (auto it = enabled.cbegin(); it != enabled.cend(); ++it) EXPECT_FALSE(it.value()) << qPrintable(it.key());

  r.w.league->abbreviation = QStringLiteral("DL");
  // An index of -1 stands for no draft, and the text then names the league by its abbreviation.
  screen->draftIndex = -1;
  screen->updateScreen();
  EXPECT_EQ(screen->infoText->text(), QStringLiteral("The DL has no draft."));
}

TEST_F(DraftScreenTest, DraftListPositionsAndTheListView) {
  Build();
  QList<CPlayer*> listed = {r.prospects.at(3), r.prospects.at(7), r.prospects.at(1), r.prospects.at(9)};
  Own()->draftList = listed;
  Open();
  g_SelectedPlayer = listed.at(1)->id;
  QMenu* menu = screen->BuildContextMenu();
  QMenu* positions = nullptr;
  for (QAction* action : menu->actions())
    if (action->menu()) positions = action->menu();
  ASSERT_NE(positions, nullptr);
  // The selected player is second of the four listed, so the menu offers the other three positions
  // and leaves out "02".
  EXPECT_EQ(ActionTexts(positions), (QStringList{"01", "03", "04"}));
  EXPECT_TRUE(
      ActionTexts(menu).contains(QStringLiteral("Remove %1 from Draft List").arg(listed.at(1)->GetShortName())));
  delete menu;

  // Drafted players leave the view; the rest keep the list's order before any sort.
  Draft()->prospects.removeAll(listed.at(2));
  screen->TableContentSlot(1);
  // Both lists are sorted by pointer, so the comparison is about which players are shown and not
  // about their row order.
  QList<CPlayer*> shown = screen->playerTable->players;
  std::sort(shown.begin(), shown.end());
  QList<CPlayer*> expected = {listed.at(0), listed.at(1), listed.at(3)};
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(shown, expected);
}

TEST_F(DraftScreenTest, DraftDayAfterThreePicks) {
  Build();
  Own()->draftList = {r.prospects.at(0)};
  ComputerPicks(3);
  Open();
  ASSERT_TRUE(screen->running);
  ASSERT_GT(screen->upcomingTable->topLevelItemCount(), 0);
  QTreeWidgetItem* first = screen->upcomingTable->topLevelItem(0);
  EXPECT_EQ(first->text(0), QStringLiteral("4"));
  EXPECT_EQ(first->text(1), r.w.teams.at(3)->GetFullName());
  EXPECT_EQ(first->foreground(0).color(), QColor(0, 150, 0));
  // Six teams over two rounds make 12 picks; with three made, nine are left, and the fourth team
  // heads the list.
  EXPECT_EQ(screen->upcomingTable->topLevelItemCount(), 12 - 3);
  ASSERT_EQ(screen->madeTable->topLevelItemCount(), 3);
  // The newest pick comes first: row 0 is pick 3 and row 2 is pick 1.
  EXPECT_EQ(screen->madeTable->topLevelItem(0)->text(0), QStringLiteral("3"));
  EXPECT_EQ(screen->madeTable->topLevelItem(2)->text(0), QStringLiteral("1"));
  EXPECT_TRUE(enabled["next"]) << "another team is on the clock";
  EXPECT_FALSE(enabled["forfeit"]);

  // The pick on the clock is another club's: its pick and list are not the manager's to act on.
  CTeam* onClock = r.w.teams.at(3);
  onClock->draftList = {r.prospects.at(5)};
  screen->ForfeitPickSlot();
  screen->UseDraftListSlot();
  screen->ClearDraftListSlot();
  // The index counts from 0, so 3 is the pick shown as "4" above. It must not move, and the other
  // club's list must keep its one player.
  EXPECT_EQ(Draft()->currentPick, 3);
  EXPECT_EQ(onClock->draftList.size(), 1);
}

TEST_F(DraftScreenTest, PickChecksTheRoundAndTheProtectedList) {
  Build(6, 20, 30);
  Draft()->isExpansionDraft = true;
  // With 2 in this slot, the starting round asks for a goalie and currentRound 2 asks for a
  // skater.
  Draft()->aiPickParams[0] = 2;
  Draft()->aiPickParams[1] = 18;
  Open();
  g_SelectedPlayer = r.prospects.at(0)->id;  // a centre
  screen->DraftPlayerSlot();
  EXPECT_EQ(messages, QStringList{"Please select a Goalie!"});

  messages.clear();
  Draft()->currentRound = 2;
  // Made a goalie so that the same player is now wrong for the later round too.
  r.prospects.at(0)->position = kPositionGoalie;
  screen->DraftPlayerSlot();
  EXPECT_EQ(messages, QStringList{"Please select a Skater!"});
  EXPECT_TRUE(questions.isEmpty());

  r.w.rules->playerProtectedList = 1;
  world.AddPlayer(Own()->id);
  // The player is still a goalie in a skater round, yet the roster limit dialog comes up, so that
  // check does not wait for a fitting position.
  screen->DraftPlayerSlot();
  EXPECT_EQ(limitCode, 15);
  EXPECT_EQ(limitTeam, Own()->id);
}

TEST_F(DraftScreenTest, ConfirmedEntryPickWritesTheDraftRecord) {
  Build();
  CPlayer* chosen = r.prospects.at(4);
  // Another team lists the same player, to show that a pick takes him off the other clubs' lists
  // as well.
  r.w.teams.at(2)->draftList = {chosen};
  Open();
  g_SelectedPlayer = chosen->id;
  QMenu* menu = screen->BuildContextMenu();
  EXPECT_TRUE(ActionTexts(menu).contains(QStringLiteral("Pick %1").arg(chosen->GetShortName())));
  delete menu;
  screen->DraftPlayerSlot();
  // The slot only asks; nothing is written until FinalizePick runs as the answer to question 9.
  EXPECT_EQ(questions, QList<int>{9});
  screen->FinalizePick();
  // One pick is stored as a flat run of seven numbers: the draft id comes first, the picking team
  // fifth and the player's franchise team last.
  EXPECT_EQ(chosen->draftRecords, (QList<qint32>{Draft()->id, 2015, 0, 0, Own()->id, 0, chosen->franchiseTeamId}));
  EXPECT_EQ(chosen->GetRightsTeam(r.w.league->id), Own()->id);
  EXPECT_FALSE(Draft()->prospects.contains(chosen));
  EXPECT_TRUE(r.w.teams.at(2)->draftList.isEmpty());
  EXPECT_EQ(screen->madeTable->topLevelItemCount(), 1);

  // A second answer finds another team on the clock and changes nothing.
  CPlayer* other = r.prospects.at(5);
  g_SelectedPlayer = other->id;
  screen->FinalizePick();
  EXPECT_TRUE(other->draftRecords.isEmpty());
}

TEST_F(DraftScreenTest, CpuFinishRunsToTheEndWithTheTopBarBackOn) {
  Build(6, 2, 30);
  Open();
  int progressCloses = 0;
  QObject::connect(screen, &DraftScreen::CloseProgressBar, [&] { ++progressCloses; });
  screen->KiFinishDraftSlot();
  // The run has to leave the screen alive, since the checks below still read it and its signals.
  ASSERT_FALSE(screen.isNull());
  EXPECT_TRUE(Draft()->isConcluded);
  EXPECT_EQ(progressCloses, 1);
  EXPECT_TRUE(shell.bar->isEnabled());
  // One pick in each of the two rounds.
  EXPECT_EQ(Own()->draftedPlayers.size(), 2);
  EXPECT_FALSE(enabled["finish"]) << "a complete draft offers no action";
}

TEST_F(DraftScreenTest, PickUntilHumanRunsWithProgressToTheManagersPick) {
  Build(6, 2, 30);
  ComputerPicks(1);  // the manager's pick of round one is gone: the run goes on to round two
  // Emptied so that no listed player plays a part in the run.
  Own()->draftList.clear();
  Open();
  int progressCloses = 0;
  QObject::connect(screen, &DraftScreen::CloseProgressBar, [&] { ++progressCloses; });
  screen->ContinueUntilHumanSlot();
  ASSERT_FALSE(screen.isNull());
  EXPECT_EQ(progressCloses, 1);
  // Both the screen and the top bar have to take input again once the run stops.
  EXPECT_TRUE(screen->isEnabled());
  EXPECT_TRUE(shell.bar->isEnabled());
  EXPECT_EQ(Draft()->GetPickingTeamId(), Own()->id) << "stops at the manager's next pick";
}

TEST_F(DraftScreenTest, HistoryKeepsTheViewState) {
  Build();
  Open();
  screen->TableContentSlot(1);
  // The values differ from each other, so two fields swapped in the history entry would show up
  // below.
  screen->tableKind = 4;
  screen->competitionKey = 5;
  screen->page = 2;
  screen->protectionDone = 1;
  g_LastSortColumn = 7;
  g_LastSortAscending = false;
  // Deleting the screen is what puts its state into the history; the entry is then read just below
  // the top index.
  delete screen.data();
  ASSERT_GT(g_HistoryTop, 0);
  const CHistoryEntry& entry = g_ScreenHistory[g_HistoryTop - 1];
  ASSERT_EQ(HistoryEntryScreen(entry), DraftScreen::kScreenId);

  // Changed on purpose, so the 7 expected below can only come from the entry.
  g_LastSortColumn = 0;
  // Lives on the stack with a parent from the shell; it is destroyed at the end of the test,
  // before the fixture's shell, and so is not deleted twice.
  DraftScreen restored(entry, shell.manager);
  EXPECT_EQ(restored.tableContent, 1);
  EXPECT_EQ(restored.tableKind, 4);
  EXPECT_EQ(restored.competitionKey, 5);
  EXPECT_EQ(restored.page, 2);
  EXPECT_EQ(restored.protectionDone, 1);
  EXPECT_EQ(restored.draftIndex, Draft()->id);
  EXPECT_EQ(g_LastSortColumn, 7);
  EXPECT_FALSE(g_LastSortAscending);
}

}  // namespace
