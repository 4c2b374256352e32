/*
 * Checks the shell's dialog openers: which dialog each call leaves open, what it says, and what
 * stays behind once it is closed. State is read in two ways that have to agree: OpenDialogs()
 * lists the stack with the topmost dialog last, and currentDialog is the shell's own pointer to
 * it. RunDeferredDeletes() stands before checks that depend on a closed dialog being gone. Tests
 * that need records build a FixtureWorld before the ShellHarness, so the shell is torn down first.
 * The others run without a world, and there some openers end in a message instead of their own
 * dialog. The current manager is a global that openers consult, so tests set it before the call
 * that depends on it.
 */
#include <gtest/gtest.h>

#include <QColorDialog>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <functional>

#include "fixtures/fixture_world.h"
#include "ui/screens/fictional/startfictionalgamedialog.h"
#include "ui/screens/game/gamescreen.h"
#include "ui/screens/simulation/loadgamedialog.h"
#include "ui/screens/start/addmanagerdialog.h"
#include "ui/screens/start/managertable.h"
#include "ui/screens/start/selectgmdialog.h"
#include "ui/screens/start/starthistoricaldialog.h"
#include "ui/shell/basescreen.h"
#include "ui/shell/questiondialog.h"
#include "ui/shell/shell_harness.h"
#include "world/leagues/league.h"
#include "world/players/player.h"
#include "world/records/database/database.h"
#include "world/records/names.h"
#include "world/records/store/worldlists.h"
#include "world/staff/personal.h"
#include "world/teams/team.h"

namespace {
// The manager set-up dialog adds its default manager (and his names) to the world's lists; a test
// that opens it without a world frees them when it ends.
struct RecordsFreedAtEnd {
  // Works through scope: an instance declared before the shell is destroyed after it, so the
  // records outlive the dialogs that may still refer to them.
  ~RecordsFreedAtEnd() { ClearAllRecordLists(); }
};

// Class names are compared as text, so a dialog's header need not be included to check for it. A
// null widget gives an empty string, which matches no expected class and fails the check instead
// of crashing.
QString ClassOf(const QWidget* widget) { return widget ? QString(widget->metaObject()->className()) : QString(); }

// The message text of the topmost open dialog; empty without one.
QString TopDialogText(const ShellHarness& shell) {
  const QList<QWidget*> open = shell.manager->OpenDialogs();
  if (open.isEmpty()) return QString();
  // The label is found by its object name at any depth. A dialog without such a label also gives
  // an empty text, so an empty result alone does not prove that nothing is open.
  auto* text = open.last()->findChild<QLabel*>(QStringLiteral("dialog_text"));
  return text ? text->text() : QString();
}

}  // namespace

// The cases share one shell and run in sequence, so each has to leave the stack empty or the count
// in the next one is wrong.
TEST(DialogOpeners, EachOpensItsDialogAsTheCurrentOne) {
  RecordsFreedAtEnd freed;
  ShellHarness shell;
  const QString t = QStringLiteral("Title");
  const QString x = QStringLiteral("Text");
  const QString ok = QStringLiteral("OK");
  const struct {
    // Printed with a failure to identify the row; it also tells the two openQuestionDialog
    // overloads apart.
    const char* opener;
    // A std::function, so that lambdas capturing the texts above and lambdas without captures fit
    // in one table.
    std::function<void(BaseScreen&)> open;
    // The class that ends up on the stack, which need not follow the opener's name:
    // openEnterTweetDialog gives an EnterTextDialog, openSettingsScreen a SettingsDialog.
    const char* dialog;
  } cases[] = {
      {"openMessageDialog", [&](BaseScreen& m) { m.openMessageDialog(t, x, ok, {}, {}); }, "MessageDialog"},
      {"openMessageDialogLong", [&](BaseScreen& m) { m.openMessageDialogLong(t, x, ok, {}, {}); }, "MessageDialogLong"},
      {"openLoadGameDialog", [&](BaseScreen& m) { m.openLoadGameDialog(t, x, ok, ok, {}); }, "LoadGameDialog"},
      {"openEnterGameNameDialog", [&](BaseScreen& m) { m.openEnterGameNameDialog(t, x, ok, ok, {}); },
       "EnterGameNameDialog"},
      {"openEnterTextDialog", [&](BaseScreen& m) { m.openEnterTextDialog(t, x, ok, ok, {}); }, "EnterTextDialog"},
      {"openEnterTweetDialog", [&](BaseScreen& m) { m.openEnterTweetDialog(t, x, ok, ok, {}, x); }, "EnterTextDialog"},
      // Without their worlds the wizard's import and the historical reading close them and leave
      // their message.
      {"openStartFictionalDialog", [](BaseScreen& m) { m.openStartFictionalDialog(); }, "MessageDialog"},
      {"openStartHistoricalDialog", [](BaseScreen& m) { m.openStartHistoricalDialog(); }, "MessageDialog"},
      {"openSelectLeaguesDialog", [](BaseScreen& m) { m.openSelectLeaguesDialog(); }, "SelectLeaguesDialog"},
      {"openAddManagerDialog", [](BaseScreen& m) { m.openAddManagerDialog(); }, "AddManagerDialog"},
      {"openNewGameDialog", [](BaseScreen& m) { m.openNewGameDialog(false); }, "StartGameDialog"},
      {"openLoadQuickstartDialog", [](BaseScreen& m) { m.openLoadQuickstartDialog(); }, "LoadQuickstartDialog"},
      {"openSaveAsDialog", [](BaseScreen& m) { m.openSaveAsDialog(); }, "SaveAsDialog"},
      {"openSaveQuickstartDialog", [](BaseScreen& m) { m.openSaveQuickstartDialog(); }, "SaveQuickstartDialog"},
      {"openCloseGameDialog", [](BaseScreen& m) { m.openCloseGameDialog(); }, "CloseGameDialog"},
      {"openSimToDateDialog", [](BaseScreen& m) { m.openSimToDateDialog(); }, "SimToDateDialog"},
      {"OpenAboutDialogSlot", [](BaseScreen& m) { m.OpenAboutDialogSlot(); }, "AboutDialog"},
      {"openSettingsScreen", [](BaseScreen& m) { m.openSettingsScreen(); }, "SettingsDialog"},
      {"openFilterDialog", [](BaseScreen& m) { m.openFilterDialog(); }, "FilterDialog"},
      {"openHelpDialog", [](BaseScreen& m) { m.openHelpDialog(3); }, "HelpDialog"},
      {"openQuestionDialog(int, QString)", [&](BaseScreen& m) { m.openQuestionDialog(4, x); }, "QuestionDialog"},
      {"openQuestionDialog(int)", [](BaseScreen& m) { m.openQuestionDialog(4); }, "QuestionDialog"},
      {"openComplexMenuDialog", [](BaseScreen& m) { m.openComplexMenuDialog(2); }, "ComplexMenuDialog"},
      {"openCreateTeamFileDialog", [](BaseScreen& m) { m.openCreateTeamFileDialog(); }, "CreateTeamFile"},
      {"openAddRemoveGmDialog", [](BaseScreen& m) { m.openAddRemoveGmDialog(); }, "AddRemoveGmDialog"},
      {"openSelectGmDialog", [](BaseScreen& m) { m.openSelectGmDialog(true); }, "SelectGmDialog"},
      // openCreatePlayerDialog is the commissioner's, and this shell has no manager: its own tests.
      {"openSignStaffDialog", [](BaseScreen& m) { m.openSignStaffDialog(); }, "SignStaffDialog"},
      // Without a manager to take the post the job dialog stays shut and says why.
      {"openApplyForJobDialog", [](BaseScreen& m) { m.openApplyForJobDialog(); }, "MessageDialog"},
      // openExpandLeagueDialog is the commissioner's too: its title test below.
      {"openRosterLimitDialog", [](BaseScreen& m) { m.openRosterLimitDialog(1, 0); }, "RosterLimitDialog"},
  };
  for (const auto& c : cases) {
    c.open(*shell.manager);
    const QList<QWidget*> open = shell.manager->OpenDialogs();
    // An assertion, because first() below needs a non-empty list. It is taken before the deferred
    // deletes run, so a dialog that closed itself while opening must already be out of the list.
    ASSERT_EQ(open.size(), 1) << c.opener;
    EXPECT_EQ(ClassOf(open.first()), QLatin1String(c.dialog)) << c.opener;
    EXPECT_EQ(shell.manager->currentDialog.data(), open.first()) << c.opener;
    // isVisibleTo() asks whether the dialog would show if the shell did, so the check does not
    // depend on the window being on screen.
    EXPECT_TRUE(open.first()->isVisibleTo(shell.manager)) << c.opener;
    shell.manager->closeDialog();
    RunDeferredDeletes();
    EXPECT_TRUE(shell.manager->OpenDialogs().isEmpty()) << c.opener;
    EXPECT_FALSE(shell.manager->currentDialog) << c.opener;
  }
}

// Question 15 displays the text it is given, so leaving the argument out must show as an empty
// label, with both answer buttons still built.
TEST(DialogOpeners, QuestionWithoutTextEqualsAnEmptyText) {
  ShellHarness shell;
  shell.manager->openQuestionDialog(15);  // the question that shows the text it is given
  auto* question = shell.TopDialog<QuestionDialog>();
  ASSERT_NE(question, nullptr);
  EXPECT_EQ(question->questionId, 15);
  EXPECT_TRUE(question->text->text().isEmpty());
  ASSERT_NE(question->okButton, nullptr);
  ASSERT_NE(question->cancelButton, nullptr);
  EXPECT_EQ(question->header, nullptr);  // the question has no title
}

TEST(DialogOpeners, LoadGamePanelFollowsTheWindowHeight) {
  // The three pairs fit windowHeight / 3 * 2 + 20 in whole numbers: 768 gives 256 * 2 + 20 = 532.
  // The 800 row pins the rounding: 800 / 3 is 266, hence 552, while multiplying before dividing
  // would give 553.
  const struct { int windowHeight, panelHeight; } cases[] = {{768, 532}, {1080, 740}, {800, 552}};
  for (const auto& c : cases) {
    // The window size is set in the constructor, so each height needs its own shell.
    ShellHarness shell(1280, c.windowHeight);
    shell.manager->openLoadGameDialog(QStringLiteral("Load"), QString(), QStringLiteral("OK"), QStringLiteral("C"),
                                      QString());
    auto* dialog = shell.TopDialog<LoadGameDialog>();
    ASSERT_NE(dialog, nullptr) << c.windowHeight;
    EXPECT_EQ(dialog->panel->height(), c.panelHeight) << c.windowHeight;
    // The width is the same for the three heights; the panel follows the window in height alone.
    EXPECT_EQ(dialog->panel->width(), 800);
  }
}

TEST(DialogOpeners, TradeEligibleAnswerNamesThePlayer) {
  FixtureWorld world;
  const ProfileWorld w = world.BuildProfileWorld();
  ShellHarness shell;
  const int player = w.contracts.player->id;
  const struct {
    int team;
    const char* text;
  } cases[] = {
      {-1, "No other team is interested in J. Smith"},
      {9999, "No other team is interested in J. Smith"},  // a team index that names no team
      {-7, "No other team is interested in J. Smith"},
      {w.contracts.topB->id, "J. Smith picked from Top B"},
  };
  for (const auto& c : cases) {
    // The answer closes the dialog it was asked from, so each round opens one first. A single open
    // dialog afterwards then means it was replaced, not covered.
    shell.manager->openRosterLimitDialog(1, w.contracts.topA->id);
    shell.manager->openTradeEligibleAnswer(c.team, player);
    RunDeferredDeletes();
    ASSERT_EQ(shell.manager->OpenDialogs().size(), 1) << c.team;  // the roster-limit dialog was closed
    EXPECT_EQ(ClassOf(shell.manager->currentDialog), QLatin1String("MessageDialog")) << c.team;
    EXPECT_EQ(shell.TopDialogTitle(), QLatin1String("Attention!")) << c.team;
    EXPECT_EQ(TopDialogText(shell), QLatin1String(c.text)) << c.team;
    shell.manager->closeDialog();
    RunDeferredDeletes();
  }
  // No such player: the current dialog is closed and nothing else is shown.
  for (int bad : {-1, 9999}) {
    shell.manager->openRosterLimitDialog(1, w.contracts.topA->id);
    // With a valid player, team -1 would bring up the "No other team" message, so an empty stack
    // shows that the missing player suppresses it.
    shell.manager->openTradeEligibleAnswer(-1, bad);
    RunDeferredDeletes();
    EXPECT_TRUE(shell.manager->OpenDialogs().isEmpty()) << bad;
  }
}

TEST(DialogOpeners, SelectGmCanBeCancelledOnlyWhenNotRequired) {
  ShellHarness shell;
  shell.manager->openSelectGmDialog(true);
  auto* required = shell.TopDialog<SelectGmDialog>();
  ASSERT_NE(required, nullptr);
  // The button is not built at all when a choice is required, rather than hidden or disabled, so
  // code using cancelButton has to allow for null.
  EXPECT_EQ(required->cancelButton, nullptr);
  EXPECT_NE(required->okButton, nullptr);
  shell.manager->closeDialog();

  shell.manager->openSelectGmDialog(false);
  auto* optional = shell.TopDialog<SelectGmDialog>();
  ASSERT_NE(optional, nullptr);
  ASSERT_NE(optional->cancelButton, nullptr);
  optional->cancelButton->click();
  RunDeferredDeletes();
  EXPECT_TRUE(shell.manager->OpenDialogs().isEmpty());
}

TEST(DialogOpeners, SelectGmHandsTheTurnOnlyToAManagerWithoutPassword) {
  FixtureWorld world;
  const StaffWorld w = world.BuildStaffWorld();  // its manager's turn is password-guarded
  CPersonal* open = world.AddHumanManager(w.team->id);
  open->firstName = AddFirstName(QStringLiteral("Kim"));
  open->lastName = AddLastName(QStringLiteral("Open"));
  // Puts the second manager in the list of human managers; the table below is expected to show him
  // after the one from BuildStaffWorld.
  g_HumanManagerList.append(open);
  ShellHarness shell;
  g_CurrentManager = kNoManager;  // a shared game between turns

  shell.manager->openSaveAsDialog();
  EXPECT_TRUE(shell.manager->OpenDialogs().isEmpty());  // nothing but the selection opens now

  shell.manager->openSelectGmDialog(true);
  auto* dialog = shell.TopDialog<SelectGmDialog>();
  ASSERT_NE(dialog, nullptr);
  ASSERT_EQ(dialog->m_ManagerTable->topLevelItemCount(), 2);
  EXPECT_EQ(dialog->m_ManagerTable->topLevelItem(0)->text(0), QLatin1String("Jonas Lindqvist"));
  EXPECT_EQ(dialog->m_ManagerTable->topLevelItem(1)->text(0), QLatin1String("Kim Open"));

  dialog->okButton->click();  // nobody chosen
  // The slot is called directly with the row's item and a column, in place of a click in the
  // table.
  dialog->OpenManagerSlot(dialog->m_ManagerTable->topLevelItem(0), 0);
  dialog->okButton->click();  // the guarded manager, his password not typed
  EXPECT_EQ(g_CurrentManager, kNoManager);
  // The same pointer as before: both refused OKs left this dialog open instead of closing and
  // reopening it.
  EXPECT_EQ(shell.TopDialog<SelectGmDialog>(), dialog);

  // Choosing another row replaces the earlier choice, so the guarded manager's missing password no
  // longer matters.
  dialog->OpenManagerSlot(dialog->m_ManagerTable->topLevelItem(1), 0);
  dialog->okButton->click();
  RunDeferredDeletes();
  EXPECT_EQ(g_CurrentManager, quint16(open->id));
  EXPECT_EQ(shell.bar->shownKind, 4);  // the top bar shows the manager
  EXPECT_EQ(shell.bar->shownIndex, open->id);
  EXPECT_TRUE(shell.manager->OpenDialogs().isEmpty());

  // The same call opened nothing at the start of the test. The difference is that a manager now
  // holds the turn.
  shell.manager->openSaveAsDialog();
  EXPECT_EQ(shell.manager->OpenDialogs().size(), 1);
}

TEST(DialogOpeners, ScoutAssignmentOpensOnlyForAStaffMember) {
  FixtureWorld world;
  const StaffWorld w = world.BuildStaffWorld();
  ShellHarness shell;
  // The list's size is the first index past its end, the edge an off-by-one check would let
  // through; -1 and 5000 lie clearly outside. The cast gives the braces a single element type.
  for (int bad : {-1, int(g_PersonalList.size()), 5000}) {
    shell.manager->openAddScoutJobDialog(bad);
    EXPECT_TRUE(shell.manager->OpenDialogs().isEmpty()) << bad;
  }
  shell.manager->openAddScoutJobDialog(w.scout->id);
  EXPECT_EQ(ClassOf(shell.manager->currentDialog), QLatin1String("AddScoutJobDialog"));
  EXPECT_EQ(shell.TopDialogTitle(), QLatin1String("Dale Hunter Assignment"));
}

TEST(DialogOpeners, ExpandLeagueTitleNamesThatLeagueAsPlainText) {
  FixtureWorld world;
  const ContractWorld w = world.BuildContractWorld();
  CPersonal* commissioner = world.AddHumanManager(-1);
  commissioner->commissioner = true;
  // Expanding a league is reserved for the commissioner, so he has to be the current manager
  // before the opener is called.
  g_CurrentManager = quint16(commissioner->id);
  ShellHarness shell;
  // Three leagues in turn show that the title follows the index passed in and not some fixed or
  // current league.
  const struct {
    int league;
    const char* title;
  } cases[] = {
      {w.europe->id, "Do you want to Expand the Euro League?"},
      {w.minor->id, "Do you want to Expand the Minor League?"},
      {w.top->id, "Do you want to Expand the Top League?"},
      {99, ""},  // no such league: no title
  };
  for (const auto& c : cases) {
    shell.manager->openExpandLeagueDialog(c.league);
    auto* dialog = shell.TopDialog<BaseDialog>();
    ASSERT_NE(dialog, nullptr) << c.league;
    EXPECT_EQ(shell.TopDialogTitle(), QLatin1String(c.title)) << c.league;
    // Ties the two together: a dialog without a title has no header label at all. For league 99
    // the dialog still opens, but its header is null.
    EXPECT_EQ(dialog->header == nullptr, QString(c.title).isEmpty()) << c.league;
    shell.manager->closeDialog();
  }

  // A name that looks like markup. A QLabel left to detect the format itself could take it for
  // rich text and swallow the tag.
  w.minor->name = QStringLiteral("<b>X");
  shell.manager->openExpandLeagueDialog(w.minor->id);
  auto* dialog = shell.TopDialog<BaseDialog>();
  ASSERT_NE(dialog, nullptr);
  ASSERT_NE(dialog->header, nullptr);
  EXPECT_EQ(dialog->header->text(), QLatin1String("Do you want to Expand the <b>X?"));
  // The format is checked as well, because text() returns the same string whether the label
  // renders it as plain or rich text.
  EXPECT_EQ(dialog->header->textFormat(), Qt::PlainText);
}

TEST(DialogOpeners, QuitRequestDuringALiveGameSaysWhy) {
  ShellHarness shell;
  // Having a game screen is what counts as a live game here; no game has to be played for it.
  shell.manager->gameScreen = new GameScreen(shell.manager);
  shell.manager->openCloseGameDialog();
  // Longer than the one-line dialog's line: the long dialog shows it whole.
  EXPECT_EQ(ClassOf(shell.manager->currentDialog), QLatin1String("MessageDialogLong"));
  EXPECT_EQ(shell.TopDialogTitle(), QLatin1String("Attention!"));
  EXPECT_EQ(TopDialogText(shell),
            QLatin1String("The program cannot be quit during a live game. Finish or leave the game first."));
  shell.manager->closeDialog();

  // gameScreen is a guarded pointer, so deleting the widget also clears it, and the next quit
  // request finds no live game.
  delete shell.manager->gameScreen.data();
  shell.manager->openCloseGameDialog();
  EXPECT_EQ(ClassOf(shell.manager->currentDialog), QLatin1String("CloseGameDialog"));
}

TEST(DialogOpeners, SetUpDialogsStartTheirFirstStepAndChainOn) {
  RecordsFreedAtEnd freed;
  ShellHarness shell;
  // The historical dialog reads its world at once; without one it closes with its message.
  shell.manager->openStartHistoricalDialog();
  RunDeferredDeletes();
  EXPECT_EQ(shell.TopDialog<StartHistoricalDialog>(), nullptr);
  EXPECT_EQ(TopDialogText(shell), QLatin1String("Invalid Database Version!"));
  // Both halves of the test expect the same message text, so the first message must be gone or it
  // could satisfy the last check by itself.
  shell.manager->closeDialog();
  RunDeferredDeletes();

  // The wizard's import runs at once; without a base world it closes the wizard with its message.
  shell.manager->openStartFictionalDialog();
  RunDeferredDeletes();
  EXPECT_EQ(shell.TopDialog<StartFictionalGameDialog>(), nullptr);
  EXPECT_EQ(TopDialogText(shell), QLatin1String("Invalid Database Version!"));
}

TEST(DialogOpeners, MessageFromInsideADialogClosesOnlyItself) {
  RecordsFreedAtEnd freed;
  ShellHarness shell;
  shell.manager->openAddManagerDialog();
  auto* outer = shell.TopDialog<AddManagerDialog>();
  ASSERT_NE(outer, nullptr);
  // Emitted from the dialog as its own code would do it. The shell stacks the message on top of
  // the sender, unlike the trade answer, which replaces the dialog below it.
  emit outer->openMessageDialogLong(QStringLiteral("Note"), QStringLiteral("Long text"), QStringLiteral("OK"),
                                    QString(), QString());
  ASSERT_EQ(shell.manager->OpenDialogs().size(), 2);
  auto* message = shell.TopDialog<BaseDialog>();
  ASSERT_NE(message, nullptr);
  EXPECT_EQ(ClassOf(message), QLatin1String("MessageDialogLong"));
  EXPECT_EQ(TopDialogText(shell), QLatin1String("Long text"));
  message->okButton->click();
  RunDeferredDeletes();
  EXPECT_EQ(shell.manager->OpenDialogs(), QList<QWidget*>{outer});
  // Closing the message makes the dialog underneath current again, so a later closeDialog() would
  // act on that one.
  EXPECT_EQ(shell.manager->currentDialog.data(), outer);
}

TEST(DialogOpeners, ColourPickerIsNoDialogOfTheStackAndRelaysTheColour) {
  ShellHarness shell;
  QColor relayed;
  QObject::connect(shell.manager, &BaseScreen::colorSelected, [&](QColor colour) { relayed = colour; });
  shell.manager->openColorPickerDialog(Qt::red);
  EXPECT_TRUE(shell.manager->OpenDialogs().isEmpty());
  EXPECT_FALSE(shell.manager->currentDialog);
  // Not being on the stack, the picker has to be looked up among the shell's children.
  auto* picker = shell.manager->findChild<QColorDialog*>();
  ASSERT_NE(picker, nullptr);
  // (1280 - 600) / 2 = 340 and (768 - 600) / 2 = 84.
  EXPECT_EQ(picker->pos(), QPoint(340, 84));  // centred on 1280 x 768 as a 600 x 600 panel
  EXPECT_TRUE(picker->windowFlags() & Qt::FramelessWindowHint);
  // The stack does not manage the picker, so it has to delete itself when it closes.
  EXPECT_TRUE(picker->testAttribute(Qt::WA_DeleteOnClose));
  // Blue differs from the red the picker was opened with, so a match below can come only from this
  // signal and not from the starting colour.
  emit picker->colorSelected(QColor(Qt::blue));
  EXPECT_EQ(relayed, QColor(Qt::blue));
}
