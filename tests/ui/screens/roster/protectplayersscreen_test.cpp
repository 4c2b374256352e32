/*
 * Checks how a club's protection list for an expansion draft is shown and edited: the limits, the
 * menu, the confirming question, the assistant, the views and the history. Each fixture test
 * starts with the screen already open through the screen manager, so its dialogs and the bar's
 * signals travel over the shell's real connections. Choices are made through MenuOf() and
 * Choose(), which click a row and trigger a menu entry, and the results are read from the team's
 * protectionList and the summary label. Tests that change the draft or the team directly must call
 * updateScreen() before they look at the tables.
 */
#include "ui/screens/roster/protectplayersscreen.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QPushButton>

#include "fixtures/protection_world.h"
#include "sim/sim.h"
#include "ui/shell/questiondialog.h"
#include "ui/shell/shell_harness.h"
#include "ui/upperarea/upperarea.h"
#include "ui/widgets/input/inputwidgets.h"
#include "ui/widgets/tables/playertable.h"
#include "world/leagues/draft.h"
#include "world/players/player.h"
#include "world/players/playerlists.h"
#include "world/records/base/navhistory.h"
#include "world/records/store/worldlists.h"
#include "world/records/store/worldstate.h"
#include "world/teams/team.h"

namespace {

// The protection world with the screen opened through the screen manager, wired as the shell
// wires it.
class ProtectPlayersScreenTest : public ::testing::Test {
 protected:
  void SetUp() override { Open(); }

  // ASSERT_NE returns from the function when it fails, which is why this returns void. The
  // deferred deletes are run so that screens waiting for deletion are gone before the current one
  // is fetched.
  void Open() {
    shell.manager->openStartScreen(false);  // a screen to switch from
    shell.manager->openProtectPlayersScreen(false);
    RunDeferredDeletes();
    screen = qobject_cast<ProtectPlayersScreen*>(shell.manager->currentScreen.data());
    ASSERT_NE(screen, nullptr);
    QObject::connect(screen, &ProtectPlayersScreen::openPlayerInfoScreen, [this] { ++profiles; });
  }
  QString Summary() const { return screen->findChild<QLabel*>(QStringLiteral("NumberLabel"))->text(); }
  // The table is a parameter because a player's row can be in the protected or in the exposed
  // table. Null means that this table doesn't show him.
  static QTreeWidgetItem* RowOf(const PlayerTable* table, const CPlayer* p) {
    for (int row = 0; row < table->topLevelItemCount(); ++row)
      if (table->topLevelItem(row)->text(table->IdColumn()) == QString::number(p->id)) return table->topLevelItem(row);
    return nullptr;
  }
  // The entries of the player's menu after a right-button release over his row.
  QStringList MenuOf(const CPlayer* p) {
    // The table is chosen by the fixture club's list, not by what is drawn. After a direct change
    // to that list the screen must be refreshed, or the row is looked for in the wrong table. The
    // text "no row" keeps a missing player apart from an empty menu.
    const bool on = w.team->IsPlayerProtected(p);
    PlayerTable* table = on ? screen->protectedTable : screen->exposedTable;
    QTreeWidgetItem* row = RowOf(table, p);
    if (!row) return {QStringLiteral("no row")};
    if (on)
      screen->OpenPlayerSlotTwo(row, 1);
    else
      screen->OpenPlayerSlot(row, 1);
    QStringList texts;
    for (const QAction* action : screen->contextMenu->actions()) texts << action->text();
    screen->contextMenu->close();
    return texts;
  }
  // MenuOf() has already selected the player and filled the menu. Closing the menu leaves its
  // actions in place, so they can still be triggered here.
  void Choose(const CPlayer* p, const QString& entry) {
    ASSERT_TRUE(MenuOf(p).contains(entry)) << entry.toStdString();
    for (QAction* action : screen->contextMenu->actions())
      if (action->text() == entry) action->trigger();
  }
  // A pick counter above 0 is what makes the draft count as running, and the screen notices it on
  // its next refresh.
  void BeginDraft() {
    w.draft->currentPick = 1;
    screen->updateScreen();
  }

  FixtureWorld world;
  ProtectionWorld w = BuildProtectionWorld(world);
  ShellHarness shell;
  // The screen manager opened it, so the fixture doesn't delete it. After a switch to another
  // screen the pointer must not be used until Open() has set it again.
  ProtectPlayersScreen* screen = nullptr;
  int profiles = 0;
};

TEST_F(ProtectPlayersScreenTest, GoaliesCountAgainstTheirLimitAndTheThirdIsRefused) {
  EXPECT_EQ(Summary(), QStringLiteral("PROTECTED GOALIES: 0 / 2  -  PROTECTED SKATER: 0 / 18 "));
  // The nine are three goalies and six skaters. Two protected goalies leave 9 - 2 = 7 exposed.
  EXPECT_EQ(screen->exposedTable->topLevelItemCount(), 9);
  Choose(w.goalies[0], QStringLiteral("Protect Player"));
  Choose(w.goalies[1], QStringLiteral("Protect Player"));
  EXPECT_EQ(w.team->protectionList, (QList<CPlayer*>{w.goalies[0], w.goalies[1]}));
  EXPECT_EQ(Summary(), QStringLiteral("PROTECTED GOALIES: 2 / 2  -  PROTECTED SKATER: 0 / 18 "));
  EXPECT_EQ(screen->protectedTable->topLevelItemCount(), 2);
  EXPECT_EQ(screen->exposedTable->topLevelItemCount(), 7);
  EXPECT_TRUE(shell.manager->OpenDialogs().isEmpty());

  Choose(w.goalies[2], QStringLiteral("Protect Player"));
  EXPECT_EQ(w.team->protectionList.size(), 2);
  auto* message = shell.TopDialog<BaseDialog>();
  ASSERT_NE(message, nullptr);
  EXPECT_EQ(shell.TopDialogTitle(), QStringLiteral("Attention!"));
  EXPECT_EQ(shell.TopDialogText(), QStringLiteral("Already 2 Goalie(s) protected!"));
  // A refusal is only a message, so it has no OK button and is closed with the cancel button.
  // Running the deferred deletes clears it away before the next step.
  EXPECT_EQ(message->okButton, nullptr);
  ASSERT_NE(message->cancelButton, nullptr);
  message->cancelButton->click();
  RunDeferredDeletes();

  // Skaters still go on, and come off again before the draft.
  Choose(w.forwards[0], QStringLiteral("Protect Player"));
  EXPECT_EQ(Summary(), QStringLiteral("PROTECTED GOALIES: 2 / 2  -  PROTECTED SKATER: 1 / 18 "));
  Choose(w.forwards[0], QStringLiteral("Unprotect Player"));
  EXPECT_FALSE(w.team->IsPlayerProtected(w.forwards[0]));
}

TEST_F(ProtectPlayersScreenTest, TheTotalModeRefusesWithTheTotalLimit) {
  // With a goalie limit of 0, protectSkaters becomes one limit for all positions. The defenceman
  // fills the single place, so the goalie is refused with the total's message.
  w.draft->protectGoalies = 0;
  w.draft->protectSkaters = 1;
  screen->updateScreen();
  EXPECT_EQ(Summary(), QStringLiteral("PROTECTED PLAYER: 0 / 1"));
  Choose(w.defence[0], QStringLiteral("Protect Player"));
  Choose(w.goalies[0], QStringLiteral("Protect Player"));
  EXPECT_EQ(w.team->protectionList, QList<CPlayer*>{w.defence[0]});
  EXPECT_EQ(shell.TopDialogText(), QStringLiteral("Already 1 Player(s) protected!"));
}

TEST_F(ProtectPlayersScreenTest, TheMenuFollowsTheDraftAndTheClub) {
  w.team->protectionList = {w.forwards[0]};
  screen->updateScreen();
  EXPECT_EQ(MenuOf(w.forwards[0]), QStringList{QStringLiteral("Unprotect Player")});
  EXPECT_EQ(MenuOf(w.forwards[1]), QStringList{QStringLiteral("Protect Player")});

  BeginDraft();
  EXPECT_TRUE(screen->draftRunning);
  EXPECT_TRUE(MenuOf(w.forwards[0]).isEmpty());
  EXPECT_TRUE(MenuOf(w.forwards[1]).isEmpty());
  // While the draft runs, the menu is empty until the club has lost a player. This flag then opens
  // the list for one more.
  w.team->lostExpansionPlayer = true;
  screen->updateScreen();
  EXPECT_EQ(MenuOf(w.forwards[1]), QStringList{QStringLiteral("Protect Player")});
  EXPECT_TRUE(Summary().endsWith(QStringLiteral("  -  Please protect one additional player!")));
  // The flag stays for the life of the screen, even if the draft's counter were reset.
  w.draft->currentPick = 0;
  screen->updateScreen();
  EXPECT_TRUE(screen->draftRunning);

  // Another club's list is only shown.
  g_SelectedTeam = w.organisation.rival->id;
  screen->updateScreen();
  // MenuOf() still asks the fixture club's list, finds the goalie unprotected and searches the
  // exposed table, which now shows the rival's players.
  EXPECT_TRUE(MenuOf(w.goalies[0]) == QStringList{QStringLiteral("no row")});
  // Selecting him by id goes round the missing row, so the menu and the slot have to check the
  // shown club themselves.
  g_SelectedPlayer = w.goalies[0]->id;
  screen->openContextMenu();
  EXPECT_TRUE(screen->contextMenu->actions().isEmpty());
  screen->ProtectPlayerSlot();
  EXPECT_FALSE(w.team->IsPlayerProtected(w.goalies[0]));
}

TEST_F(ProtectPlayersScreenTest, WithoutADraftNothingIsOfferedOrCounted) {
  // A draft whose date has passed doesn't count. The protected player is still listed, but nobody
  // is exposed, and neither the slot nor the assistant changes the list.
  w.draft->date = QDate(2014, 6, 30);  // before today
  w.team->protectionList = {w.forwards[0]};
  screen->updateScreen();
  EXPECT_EQ(screen->protectedTable->topLevelItemCount(), 1);
  EXPECT_EQ(screen->exposedTable->topLevelItemCount(), 0);
  g_SelectedPlayer = w.goalies[0]->id;
  screen->openContextMenu();
  EXPECT_TRUE(screen->contextMenu->actions().isEmpty());
  screen->ProtectPlayerSlot();
  screen->AskAssistant();
  EXPECT_EQ(w.team->protectionList, QList<CPlayer*>{w.forwards[0]});
}

TEST_F(ProtectPlayersScreenTest, DuringTheDraftTheQuestionsOkProtectsTheNamedPlayerOnce) {
  // List and flag are set before BeginDraft(), because its refresh has to pick them up. The goalie
  // limit then reads 3 instead of 2, while the skaters stay at 18.
  w.team->protectionList = {w.goalies[0], w.goalies[1]};
  w.team->lostExpansionPlayer = true;
  BeginDraft();
  EXPECT_EQ(Summary(), QStringLiteral("PROTECTED GOALIES: 2 / 3  -  PROTECTED SKATER: 0 / 18   -  Please protect one "
                                      "additional player!"));

  // Cancel leaves the list as it was.
  Choose(w.goalies[2], QStringLiteral("Protect Player"));
  // Before the draft a choice takes effect at once; while it runs, the list changes only after
  // this question is answered with OK.
  auto* question = shell.TopDialog<QuestionDialog>();
  ASSERT_NE(question, nullptr);
  EXPECT_EQ(question->questionId, QuestionDialog::kProtectPlayer);
  question->cancelButton->click();
  RunDeferredDeletes();
  EXPECT_EQ(w.team->protectionList.size(), 2);

  Choose(w.goalies[2], QStringLiteral("Protect Player"));
  question = shell.TopDialog<QuestionDialog>();
  ASSERT_NE(question, nullptr);
  EXPECT_EQ(question->text->text(), QStringLiteral("Do you want to protect %1?").arg(w.goalies[2]->GetFullName()));
  // The question keeps the player it was opened for. If OK read the selection instead, the forward
  // would be added in place of the third goalie.
  g_SelectedPlayer = w.forwards[0]->id;  // the selection moves behind the dialog
  question->okButton->click();
  RunDeferredDeletes();
  EXPECT_EQ(w.team->protectionList, (QList<CPlayer*>{w.goalies[0], w.goalies[1], w.goalies[2]}));
  // Using the extra place clears the flag, so the menu is empty again until the next loss.
  EXPECT_FALSE(w.team->lostExpansionPlayer);
  EXPECT_FALSE(Summary().contains(QStringLiteral("additional")));
  EXPECT_TRUE(MenuOf(w.forwards[1]).isEmpty());

  // A second answer adds nothing, not even after the next loss.
  w.team->lostExpansionPlayer = true;
  // The signal is sent without a new question. The first answer used up the remembered player, so
  // nothing is added and the new loss stays open.
  emit shell.manager->finalizeDraftProtection();
  EXPECT_EQ(w.team->protectionList.size(), 3);
  EXPECT_TRUE(w.team->lostExpansionPlayer);
}

TEST_F(ProtectPlayersScreenTest, TheAssistantFillsOnlyTheManagersList) {
  w.team->protectionList = {w.forwards[2]};
  g_SelectedTeam = w.organisation.rival->id;
  screen->updateScreen();
  // The rival's list is on display, so the assistant must do nothing. The same signal fills the
  // list once the manager's own club is shown.
  emit shell.bar->kiProtectPlayers();
  EXPECT_EQ(w.team->protectionList, QList<CPlayer*>{w.forwards[2]});
  g_SelectedTeam = w.team->id;
  screen->updateScreen();
  emit shell.bar->kiProtectPlayers();
  EXPECT_EQ(w.team->protectionList.size(), 8);  // the two best goalies and every skater within 18
  EXPECT_EQ(Summary(), QStringLiteral("PROTECTED GOALIES: 2 / 2  -  PROTECTED SKATER: 6 / 18 "));
}

TEST_F(ProtectPlayersScreenTest, RowsOpenTheProfileOverTheirOwnTable) {
  w.team->protectionList = {w.goalies[0], w.forwards[0]};
  screen->updateScreen();
  screen->OpenPlayerSlotTwo(RowOf(screen->protectedTable, w.forwards[0]), 0);
  EXPECT_EQ(g_SelectedPlayer, w.forwards[0]->id);
  // The browse list is taken from the clicked table: two protected players here, and the 9 - 2 = 7
  // exposed ones after the click in the other table.
  EXPECT_EQ(g_PlayerBrowseList.size(), 2);
  screen->OpenPlayerSlot(RowOf(screen->exposedTable, w.defence[1]), 0);
  EXPECT_EQ(g_SelectedPlayer, w.defence[1]->id);
  EXPECT_EQ(g_PlayerBrowseList.size(), 7);
  EXPECT_EQ(profiles, 2);
  screen->OpenPlayerSlot(nullptr, 0);  // an empty area
  EXPECT_EQ(profiles, 2);
}

TEST_F(ProtectPlayersScreenTest, TheContentComboOffersItsEntriesByMode) {
  // The same content has another position in each mode: code 15 is entry 17 of 19 normally and
  // entry 11 of 13 in blind mode.
  const struct {
    bool blind;
    int entries;
    int timeOnIce;
  } cases[] = {{false, 19, 17}, {true, 13, 11}};
  for (const auto& c : cases) {
    g_CSim->BlindMode = c.blind;
    screen->TableContentSlot(c.timeOnIce);
    EXPECT_EQ(screen->contentBox->count(), c.entries) << c.blind;
    EXPECT_EQ(screen->contentBox->currentIndex(), c.timeOnIce) << c.blind;
    EXPECT_EQ(screen->contentCode, 15) << c.blind;
    // isVisibleTo() asks whether the box would show if the screen were shown, so the result
    // doesn't depend on the shell's window being on screen.
    EXPECT_TRUE(screen->splitBox->isVisibleTo(screen)) << c.blind;
    screen->TableContentSlot(3);  // a separator keeps the content
    EXPECT_EQ(screen->contentCode, 15) << c.blind;
    screen->TableContentSlot(0);
    EXPECT_FALSE(screen->splitBox->isVisibleTo(screen)) << c.blind;
  }
  g_CSim->BlindMode = false;
  EXPECT_EQ(ProtectPlayersScreen::ContentOfIndex(11, false), 10);  // the second "Goalie Ratings"
  EXPECT_EQ(ProtectPlayersScreen::ContentOfIndex(5, false), 5);
}

TEST_F(ProtectPlayersScreenTest, TheHistoryKeepsTheViewTeamAndDraftFlag) {
  BeginDraft();
  screen->TableContentSlot(1);  // "Contract"
  // Leaving the screen and running the deferred deletes completes its history entry, which is read
  // only afterwards.
  shell.manager->openHomeScreen(false);
  RunDeferredDeletes();
  const CHistoryEntry& entry = g_ScreenHistory[g_HistoryTop - 1];
  ASSERT_EQ(entry.screenId, int(ProtectPlayersScreen::kScreenId));
  ASSERT_EQ(entry.params.size(), 7);
  // Selection and pick counter are changed so that the restored team and draft flag can only come
  // from the entry.
  g_SelectedTeam = -1;
  w.draft->currentPick = 0;
  ProtectPlayersScreen restored(entry, shell.manager);
  EXPECT_EQ(g_SelectedTeam, w.team->id);
  EXPECT_EQ(restored.contentCode, ProtectPlayersScreen::kContract);
  EXPECT_TRUE(restored.draftRunning);
}

TEST(ProtectPlayersScreenEmpty, OpensOnAWorldWithAnEmptySelection) {
  FixtureWorld world;
  ShellHarness shell;
  g_SelectedTeam = -1;
  g_SelectedPlayer = -1;
  shell.manager->openStartScreen(false);
  shell.manager->openProtectPlayersScreen(false);
  auto* screen = qobject_cast<ProtectPlayersScreen*>(shell.manager->currentScreen.data());
  ASSERT_NE(screen, nullptr);
  EXPECT_EQ(screen->protectedTable->topLevelItemCount(), 0);
  EXPECT_EQ(screen->exposedTable->topLevelItemCount(), 0);
  EXPECT_TRUE(screen->findChild<QLabel*>(QStringLiteral("NumberLabel"))->text().isEmpty());
  // Each of these is called with no club, no player and no draft, and has to return without
  // touching anything.
  screen->openContextMenu();
  screen->ProtectPlayerSlot();
  screen->UnprotectPlayerSlot();
  screen->FinalizeProtection();
  screen->AskAssistant();
  screen->OpenPlayerPopupTwo(nullptr, 2);
  EXPECT_TRUE(screen->contextMenu->actions().isEmpty());
}

}  // namespace
