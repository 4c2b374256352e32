// BaseScreen's slots of the start screen (at start-up and visited from a game) and the openers of
// the new-game set-up dialogs and the managers' dialogs.
#include "ui/screens/start/addmanagerdialog.h"
#include "ui/screens/start/addremovegmdialog.h"
#include "ui/screens/start/selectgmdialog.h"
#include "ui/screens/start/selectleaguesdialog.h"
#include "ui/screens/start/startgamedialog.h"
#include "ui/screens/start/starthistoricaldialog.h"
#include "ui/screens/start/startscreen.h"
#include "ui/shell/basescreen.h"
#include "ui/shell/screenopen.h"
#include "ui/shell/screenstate.h"
#include "ui/shell/wiringgroups.h"
#include "world/records/database/database.h"

namespace {
// Panel sizes of the dialogs whose openers choose them.
constexpr PanelSize kSetupSize{900, 600};  // the new-game set-up dialogs
constexpr PanelSize kAddManagerSize{1000, 560};
constexpr PanelSize kManagersSize{600, 510};
constexpr PanelSize kSelectGmSize{600, 510};
}  // namespace

// ---------------------------------------------------------------------------------------------
// The start screen

void BaseScreen::openStartScreenFromGame() {
  // The openers that begin with this check return without touching a screen or dialog when it
  // reports a refusal.
  if (RefusedWhileTurnPending("openStartScreenFromGame")) return;
  CloseCurrentScreen();
  CloseLiveGameScreen();  // a live game is played out: a new or loaded game may follow
  // The space is given up before the content area is recalculated, so the new layout already
  // counts without it. closeStartScreenFromGame runs the same pair with true to bring it back.
  ReserveUpperArea(false);
  UpdateContentArea();
  BuildStartScreen(true);
}

void BaseScreen::closeStartScreenFromGame() {
  ReserveUpperArea(true);
  UpdateContentArea();
  openHomeScreen(false);
}

// Shows the start page outside a running visit. The calls depend on their order: BuildStartScreen
// sets startScreen, which the lines after it use without a check.
void BaseScreen::openStartScreen(bool atStartup) {
  CloseCurrentScreen();
  if (upperArea) upperArea->hide();
  BuildStartScreen(false);
  // Must come before UpdateScreen, which shows the slow-mode notice while this flag is set; a
  // later return to the page therefore stays quiet.
  if (!atStartup) startScreen->startupNoticePending = false;
  startScreen->UpdateScreen();
  if (atStartup) startScreen->openOffScreenRenderingWidget();
  if (!startupProblem.isEmpty()) {
    openMessageDialog(tr("Start-up"), startupProblem, QStringLiteral("OK"), QString(), QString());
    // Cleared once reported, so the next opening of the page does not repeat the message.
    startupProblem.clear();
  }
}

// Creates the page, joins its signals to BaseScreen and puts it in front. The page holds no logic
// for opening dialogs itself: its buttons emit signals, and the connections here decide what
// happens.
void BaseScreen::BuildStartScreen(bool fromGame) {
  auto* screen = new StartScreen(this);
  // Closing the widget also deletes it, so CloseStartScreen needs no delete, and Qt drops the
  // connections with it.
  screen->setAttribute(Qt::WA_DeleteOnClose);
  using Msg5 = void (BaseScreen::*)(QString, QString, QString, QString, QString);
  connect(screen, &StartScreen::OpenProgressBar, this, &BaseScreen::openProgressDialog);
  connect(screen, &StartScreen::CloseProgressBar, this, &BaseScreen::closeProgressDialog);
  connect(screen, &StartScreen::UpdateProgressBar, this, &BaseScreen::updateProgressDialog);
  // The cast spells out the five-string signature of the slot that is meant.
  connect(screen, &StartScreen::openMessageDialog, this, Msg5(&BaseScreen::openMessageDialog));
  connect(screen, &StartScreen::openEnterTextDialog, this, &BaseScreen::openEnterTextDialog);
  connect(screen, &StartScreen::openEnterGameNameDialog, this, &BaseScreen::openEnterGameNameDialog);
  // The slow-mode notice belongs to the page shown at start-up, never to a visit from a game.
  if (!fromGame) connect(screen, &StartScreen::openMessageDialogLong, this, &BaseScreen::openMessageDialogLong);
  connect(screen, &StartScreen::closeMessageDialog, this, &BaseScreen::closeDialog);
  connect(screen, &StartScreen::openLoadGameDialog, this, &BaseScreen::openLoadGameDialog);
  connect(screen, &StartScreen::openAddManagerDialog, this, &BaseScreen::openAddManagerDialog);
  connect(screen, &StartScreen::openSelectLeaguesDialog, this, &BaseScreen::openSelectLeaguesDialog);
  connect(screen, &StartScreen::openStartHistoricalGame, this, &BaseScreen::openStartHistoricalDialog);
  connect(screen, &StartScreen::openStartFictionalGame, this, &BaseScreen::openStartFictionalDialog);
  connect(screen, &StartScreen::CreateGame, this, &BaseScreen::createGame);
  connect(screen, &StartScreen::openNewGameDialog, this, &BaseScreen::openNewGameDialog);
  connect(screen, &StartScreen::openCreditsScreen, this, &BaseScreen::openCreditsScreen);
  connect(screen, &StartScreen::openSettingsScreen, this, &BaseScreen::openSettingsScreen);
  connect(screen, &StartScreen::CloseGame, this, &BaseScreen::openCloseGameDialog);
  connect(screen, &StartScreen::closeDialog, this, &BaseScreen::closeDialog);
  connect(screen, &StartScreen::ContinueGame, this, &BaseScreen::loadGame);
  connect(screen, &StartScreen::openLoadQuickstartDialog, this, &BaseScreen::openLoadQuickstartDialog);
  // Continue returns to the open game, also from the page the credits lead back to.
  if (fromGame || g_Database)
    connect(screen, &StartScreen::closeStartScreenFromGame, this, &BaseScreen::closeStartScreenFromGame);
  // These two run the other way, from BaseScreen to the page: one starts the modern game, the
  // other refreshes the page, including its Continue button.
  connect(this, &BaseScreen::startModernGame, screen, &StartScreen::LoadModernGame);
  connect(this, &BaseScreen::ReloadStartScreen, screen, &StartScreen::UpdateScreen);
  startScreen = screen;
  screen->setGeometry(0, 0, g_ScreenWidth, g_ScreenHeight);
  screen->show();
  // Raising the page would cover dialogs that are already open, so they are lifted above it again
  // right afterwards.
  screen->raise();
  RaiseDialogs();
}

// May be called when no start screen is open. The pointer is reset because the closed widget
// deletes itself.
void BaseScreen::CloseStartScreen() {
  if (startScreen) startScreen->close();
  startScreen = nullptr;
}

// ---------------------------------------------------------------------------------------------
// Dialogs

void BaseScreen::openStartHistoricalDialog() {
  // Opens the dialog and sets off its first OK by signal, so the reading starts without a press.
  if (RefusedWhileTurnPending("openStartHistoricalDialog")) return;
  auto* dialog = new StartHistoricalDialog(this, StartHistoricalDialog::kWidth, StartHistoricalDialog::kHeight,
                                           tr("Start a Historical Game"), QString(), tr("OK"), tr("CANCEL"), QString());
  // The progress and message signals must be wired before skipSelectDb is emitted below, because
  // the reading reports through them at once.
  wiring::Progress(*this, dialog);
  connect(dialog, &StartHistoricalDialog::openAddManagerDialog, this, &BaseScreen::openAddManagerDialog);
  wiring::Msg(*this, dialog);
  ConnectClose(this, dialog);
  connect(dialog, &StartHistoricalDialog::closeStartDialog, this, &BaseScreen::closeStartDialog);
  connect(this, &BaseScreen::skipSelectDb, dialog, &StartHistoricalDialog::okReactionSlot);
  RegisterDialog(dialog);
  // The slot runs inside this emit: the dialog is at stage 0, so okReactionSlot calls import. The
  // dialog is registered first, because a failed read already asks for it to be closed.
  emit skipSelectDb();
}

void BaseScreen::openSelectLeaguesDialog() {
  if (RefusedWhileTurnPending("openSelectLeaguesDialog")) return;
  auto* dialog =
      new SelectLeaguesDialog(this, tr("Select Playable Leagues"), QString(), tr("OK"), QString(), QString());
  connect(dialog, &SelectLeaguesDialog::OpenProgressBar, this, &BaseScreen::openProgressDialog);
  connect(dialog, &SelectLeaguesDialog::UpdateProgressBar, this, &BaseScreen::updateProgressDialog);
  connect(dialog, &SelectLeaguesDialog::closeSelectLeaguesDialog, this, &BaseScreen::closeSelectLeaguesDialog);
  ConnectClose(this, dialog);
  RegisterDialog(dialog);
}

void BaseScreen::openAddManagerDialog() {
  if (RefusedWhileTurnPending("openAddManagerDialog")) return;
  auto* dialog = new AddManagerDialog(this, kAddManagerSize.width, kAddManagerSize.height, tr("Set Up Your Manager"),
                                      QString(), tr("OK"), QString(), QString());
  wiring::Progress(*this, dialog);
  ConnectLongMessage(this, dialog);
  connect(dialog, &AddManagerDialog::openMessageDialog, this, &BaseScreen::openMessageDialog);
  // Ends in the same createGame slot as the start screen's and StartGameDialog's CreateGame
  // signals, so a change to that slot affects these routes together.
  connect(dialog, &AddManagerDialog::StartGame, this, &BaseScreen::createGame);
  ConnectClose(this, dialog);
  connect(dialog, &AddManagerDialog::closeAddManagerDialog, this, &BaseScreen::closeAddManagerDialog);
  RegisterDialog(dialog);
}

// The argument is ignored; it is there to match the signal of the start screen, which passes
// false.
void BaseScreen::openNewGameDialog(bool) {
  if (RefusedWhileTurnPending("openNewGameDialog")) return;
  auto* dialog = new StartGameDialog(this);
  connect(dialog, &StartGameDialog::CreateGame, this, &BaseScreen::createGame);
  wiring::Progress(*this, dialog);
  // StartGameDialog is a plain QWidget that declares no closeDialog signal, so ConnectClose is not
  // used here as it is for the other dialogs.
  wiring::Msg(*this, dialog);
  RegisterDialog(dialog);
}

void BaseScreen::openAddRemoveGmDialog() {
  if (RefusedWhileTurnPending("openAddRemoveGmDialog")) return;
  auto* dialog = new AddRemoveGmDialog(this, kManagersSize.width, kManagersSize.height, tr("Manage Human GMs"),
                                       QString(), QString(), QString(), QString());
  ConnectClose(this, dialog);
  wiring::Progress(*this, dialog);
  // The manager list can lead straight to the choice of who plays next; the signal's argument
  // reaches openSelectGmDialog as required.
  connect(dialog, &AddRemoveGmDialog::openSelectGmDialog, this, &BaseScreen::openSelectGmDialog);
  RegisterDialog(dialog);
}

// When required is true the dialog gets no CANCEL text. There is no turn check here, unlike in the
// other openers, since that check would block the dialog that ends the waiting.
void BaseScreen::openSelectGmDialog(bool required) {
  // The one dialog that opens while nobody has the turn: it hands the turn over.
  auto* dialog = new SelectGmDialog(this, kSelectGmSize.width, kSelectGmSize.height, tr("Select General Manager"),
                                    QString(), tr("OK"), required ? QString() : tr("CANCEL"), QString());
  ConnectClose(this, dialog);
  ConnectRefresh(this, dialog);
  wiring::Info(upperArea.data(), dialog);
  // The upper area may not exist, and connecting to a null receiver only makes Qt log a warning,
  // so its two connections are made conditionally.
  if (upperArea) {
    connect(dialog, &SelectGmDialog::updateUpperAreaButtons, upperArea, &UpperArea::UpdateUpperArea);
    connect(dialog, &SelectGmDialog::OpenLeagueMenu, upperArea, &UpperArea::OpenLeagueMenu);
  }
  RegisterDialog(dialog);
}
