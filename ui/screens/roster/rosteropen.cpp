// BaseScreen's open slots of the roster and lineup screens and the opener of the roster limit dialog.
#include "ui/screens/roster/rosterlimitdialog.h"
#include "ui/screens/roster/rosterscreen.h"
#include "ui/screens/roster/salaryobligationsscreen.h"
#include "ui/shell/basescreen.h"
#include "ui/shell/screenopen.h"
#include "ui/shell/selection.h"
#include "ui/shell/wiringgroups.h"

namespace {
// Panel sizes of the dialogs whose openers choose them.
constexpr PanelSize kRosterLimitSize{500, 200};
}  // namespace

// ---------------------------------------------------------------------------------------------
// Screens

void BaseScreen::openRosterScreen(bool fromHistory, int mode) {
  // The mode reaches a newly built screen through Build. A roster screen that is already showing
  // has to be given it by the branch below.
  const Switch done = OpenScreen(RosterScreen::kScreenId, fromHistory, SameId::kNothing, Build<RosterScreen>(mode));
  auto* screen = CurrentAs<RosterScreen>(currentScreen);
  if (done == Switch::kSameScreen && screen) {
    // Must be set before the reload signal: WireRosterScreen connects that signal to updateScreen,
    // which fills the list by listMode.
    screen->listMode = mode;
    Sub(mode);
    emit ReloadRosterScreen();
  } else if (done == Switch::kNewScreen && screen) {
    // Read back from the screen, not taken from mode: a restored screen brings its own list, and
    // updateScreen replaces a shortlist by the active roster when the team is not the manager's.
    Sub(screen->listMode);
  }
  InfoTeam();
  Menu(ScreenId::kRoster);
}

void BaseScreen::openLineupScreen(bool fromHistory) {
  OpenScreen(ScreenId::kLineup, fromHistory, SameId::kEmitActive);
  InfoTeam();
  Menu(ScreenId::kLineup);
}

void BaseScreen::openPossibleFreeAgentsScreen(bool fromHistory) {
  OpenScreen(ScreenId::kPossibleFreeAgents, fromHistory, SameId::kReload);
  InfoTeam();
}

void BaseScreen::openProtectPlayersScreen(bool fromHistory) {
  OpenScreen(ScreenId::kProtectPlayers, fromHistory, SameId::kReload);
  InfoLeague();
  Menu(ScreenId::kProtectPlayers);
}

void BaseScreen::openProtectPlayersScreen() { openProtectPlayersScreen(false); }

void BaseScreen::openRemovePlayersScreen(bool fromHistory) {
  OpenScreen(ScreenId::kRemovePlayers, fromHistory, SameId::kEmitActive);
  InfoLeague();
}

void BaseScreen::openSalaryObligationsScreen(bool fromHistory, bool salaryView) {
  const Switch done = OpenScreen(SalaryObligationsScreen::kScreenId, fromHistory, SameId::kNothing);
  auto* screen = CurrentAs<SalaryObligationsScreen>(currentScreen);
  if (done == Switch::kSameScreen && screen) {
    // Set before the refresh and passed to Sub below: salaryView true gives view 0, false gives
    // view 1.
    screen->view = salaryView ? 0 : 1;
    screen->updateScreen();
  }
  if (done != Switch::kNoScreen && screen) Sub(screen->view);
  InfoTeam();
}

// ---------------------------------------------------------------------------------------------
// Dialogs

void BaseScreen::openRosterLimitDialog(int code, int team) {
  // Checked before anything is allocated, so a refused call leaves no dialog behind.
  if (RefusedWhileTurnPending("openRosterLimitDialog")) return;
  // The message stays empty because the dialog writes its own text from the code and the team. The
  // player is not passed either: the constructor takes g_SelectedPlayer as it is at this moment.
  auto* dialog = new RosterLimitDialog(this, code, team, kRosterLimitSize.width, kRosterLimitSize.height,
                                       tr("Attention!"), QString(), tr("Yes"), tr("No"));
  // Signal to signal: the manager passes the request on, and a wired roster screen answers it with
  // updateScreen.
  connect(dialog, &RosterLimitDialog::ReloadRosterScreen, this, &BaseScreen::ReloadRosterScreen);
  connect(dialog, &RosterLimitDialog::UpdateMainScreen, this, qOverload<>(&BaseScreen::updateMainScreen));
  wiring::Info(upperArea.data(), dialog);
  connect(dialog, &RosterLimitDialog::UpdateWaiverWidget, this, &BaseScreen::UpdateUpperArea);
  ConnectClose(this, dialog);
  connect(dialog, &RosterLimitDialog::openTradeEligibleAnswer, this, &BaseScreen::openTradeEligibleAnswer);
  wiring::Msg(*this, dialog);
  RegisterDialog(dialog);
}
