// BaseScreen's open slots of the simulation, settings and credits screens, and the openers of the
// dialogs of messages, saved games, preferences and help.
#include <QCoreApplication>

#include "ui/screens/simulation/aboutdialog.h"
#include "ui/screens/simulation/closegamedialog.h"
#include "ui/screens/simulation/creditsscreen.h"
#include "ui/screens/simulation/entergamenamedialog.h"
#include "ui/screens/simulation/entertextdialog.h"
#include "ui/screens/simulation/filterdialog.h"
#include "ui/screens/simulation/helpdialog.h"
#include "ui/screens/simulation/loadgamedialog.h"
#include "ui/screens/simulation/loadquickstartdialog.h"
#include "ui/screens/simulation/messagedialog.h"
#include "ui/screens/simulation/messagedialoglong.h"
#include "ui/screens/simulation/saveasdialog.h"
#include "ui/screens/simulation/savequickstartdialog.h"
#include "ui/screens/simulation/settingsdialog.h"
#include "ui/screens/simulation/settingsscreen.h"
#include "ui/screens/simulation/simscreen.h"
#include "ui/screens/simulation/simtodatedialog.h"
#include "ui/shell/basescreen.h"
#include "ui/shell/screenopen.h"
#include "ui/shell/screenstate.h"
#include "ui/shell/screenwiring.h"
#include "ui/shell/wiringgroups.h"
#include "world/records/database/database.h"
#include "world/records/store/worldlists.h"

namespace {
// Panel sizes of the dialogs whose openers choose them.
constexpr PanelSize kQuickstartSize{600, 500};
// Used by the quickstart save only; SaveAsDialog is built without a size.
constexpr PanelSize kSaveSize{600, 300};
constexpr PanelSize kSimToDateSize{500, 200};
constexpr PanelSize kAboutSize{580, 500};
constexpr PanelSize kSettingsSize{900, 600};
}  // namespace

// ---------------------------------------------------------------------------------------------
// Screens

void BaseScreen::openGameSettingsScreen(bool fromHistory, int page) {
  const Switch done = OpenScreen(SettingsScreen::kScreenId, fromHistory, SameId::kNothing);
  // Read after OpenScreen, since the switch may have replaced currentScreen. The result can be
  // null, so both uses below test it.
  auto* screen = CurrentAs<SettingsScreen>(currentScreen);
  // When the settings screen was already open it is kept, and only its page changes, followed by a
  // redraw.
  if (done == Switch::kSameScreen && screen) {
    // The cast keeps the low 16 bits, so page must lie in 0 to 65535; -1 would be stored as 65535.
    screen->page = quint16(page);
    screen->updateScreen();
  }
  // Reports the page the screen holds rather than the argument, so a page restored from history is
  // the one passed on.
  if (done != Switch::kNoScreen && screen) Sub(screen->page);
  Info(-1, -1, -1, -1, -1, 0);
}

void BaseScreen::openGameSettingsScreen(bool fromHistory) { openGameSettingsScreen(fromHistory, 0); }

void BaseScreen::openGameSettingsScreen() { openGameSettingsScreen(false, 0); }

// Builds a new SimScreen only when some other screen is current. With no current screen, or with
// SimScreen already up, nothing is replaced, but InfoLeague still runs.
void BaseScreen::openSimScreen() {
  if (currentScreen && currentScreen->screenId != SimScreen::kScreenId) {
    CloseCurrentScreen();
    // Comes before the constructor, so a screen that sizes itself from the content area while
    // being built gets the current values.
    UpdateContentArea();
    auto* screen = new SimScreen(this);
    simScreen = screen;
    ShowAsCurrent(screen);
  }
  InfoLeague();
}

// Has no test for an open credits screen, so each call closes the current screen and builds a new
// one.
void BaseScreen::openCreditsScreen() {
  CloseCurrentScreen();
  if (upperArea && upperArea->isVisible()) upperArea->hide();
  // With the top bar hidden the content area is the whole window, so the globals are set by hand.
  // They must be set before the screen is constructed, or a layout that reads them there would use
  // the old area.
  g_ContentLeft = 0;
  g_ContentTop = 0;
  g_ContentHeight = g_ScreenHeight;
  g_ContentWidth = g_ScreenWidth;
  auto* screen = new CreditsScreen(this);
  // Wired before it is shown, so a signal sent during showing already reaches the manager.
  WireCreditsScreen(*this, screen);
  ShowAsCurrent(screen);
}

// ---------------------------------------------------------------------------------------------
// Dialogs

void BaseScreen::openMessageDialog(QString title, QString text, QString ok, QString cancel, QString help) {
  auto* dialog = new MessageDialog(this, title, text, ok, cancel, help);
  // The fit is asked of a built dialog, so the short one is created first. If the text is too long
  // it can be deleted at once, because nothing has been connected or registered for it yet.
  if (!dialog->FitsOneLine()) {
    // A reason that runs past the one line (a load or save failure) gets the long dialog, as text.
    delete dialog;
    // The long dialog gets markup, so special characters are escaped first and newlines become
    // break tags second. In the reverse order the inserted tags would be escaped too and appear as
    // text.
    openMessageDialogLong(title, text.toHtmlEscaped().replace(QLatin1Char('\n'), QStringLiteral("<br>")), ok, cancel,
                          help);
    return;
  }
  ConnectClose(this, dialog);
  RegisterDialog(dialog);
}

// Passes the text on unescaped; a caller with plain text must escape it first, as
// openMessageDialog does.
void BaseScreen::openMessageDialogLong(QString title, QString text, QString ok, QString cancel, QString help) {
  auto* dialog = new MessageDialogLong(this, title, text, ok, cancel, help);
  ConnectClose(this, dialog);
  RegisterDialog(dialog);
}

void BaseScreen::openLoadGameDialog(QString title, QString text, QString ok, QString cancel, QString help) {
  // The check comes before the dialog is built, so a refusal leaves nothing to clean up. The
  // message openers have no such check and still work while a turn is pending.
  if (RefusedWhileTurnPending("openLoadGameDialog")) return;
  // The division is done first, in integers: a screen height of 1000 gives 2 * 333 + 20 = 686.
  const int height = 2 * (g_ScreenHeight / 3) + 20;
  auto* dialog = new LoadGameDialog(this, height, title, text, ok, cancel, help);
  ConnectClose(this, dialog);
  wiring::Msg(*this, dialog);
  connect(dialog, &LoadGameDialog::openQuestionDialog, this, qOverload<int>(&BaseScreen::openQuestionDialog));
  connect(dialog, &LoadGameDialog::closeLoadGameDialog, this, &BaseScreen::closeLoadGameDialog);
  // This connection runs from the manager to the dialog. Qt drops it when the dialog is destroyed,
  // so a later deleteSavedGame cannot reach a dead object.
  connect(this, &BaseScreen::deleteSavedGame, dialog, &LoadGameDialog::deleteButtonSlot);
  RegisterDialog(dialog);
}

void BaseScreen::openEnterGameNameDialog(QString title, QString text, QString ok, QString cancel, QString help) {
  if (RefusedWhileTurnPending("openEnterGameNameDialog")) return;
  auto* dialog = new EnterGameNameDialog(this, title, text, ok, cancel, help, QString());
  // The same slot also serves the OK of LoadQuickstartDialog, so a change to startModernGame
  // affects both ways of starting a game.
  connect(dialog, &EnterGameNameDialog::okReaction, this, &BaseScreen::startModernGame);
  ConnectClose(this, dialog);
  wiring::Msg(*this, dialog);
  RegisterDialog(dialog);
}

void BaseScreen::openEnterTextDialog(QString title, QString text, QString ok, QString cancel, QString help) {
  if (RefusedWhileTurnPending("openEnterTextDialog")) return;
  // The empty last argument is the place where openEnterTweetDialog passes its sixth text.
  auto* dialog = new EnterTextDialog(this, title, text, ok, cancel, help, QString());
  ConnectClose(this, dialog);
  // No screen asks for a text yet: OK only closes the dialog.
  connect(dialog, &EnterTextDialog::okReaction, this, [this] { closeDialog(); });
  RegisterDialog(dialog);
}

void BaseScreen::openEnterTweetDialog(QString title, QString text, QString ok, QString cancel, QString help,
                                      QString sixth) {
  if (RefusedWhileTurnPending("openEnterTweetDialog")) return;
  // Shares its class with openEnterTextDialog, so changes to EnterTextDialog show up in both.
  auto* dialog = new EnterTextDialog(this, title, text, ok, cancel, help, sixth);
  ConnectClose(this, dialog);
  connect(dialog, &EnterTextDialog::okReaction, this, [this] { closeDialog(); });
  RegisterDialog(dialog);
}

void BaseScreen::openLoadQuickstartDialog() {
  if (RefusedWhileTurnPending("openLoadQuickstartDialog")) return;
  auto* dialog = new LoadQuickstartDialog(this, kQuickstartSize.width, kQuickstartSize.height,
                                          tr("Load a Quickstart Game"), QString(), tr("CREATE GAME"), tr("CANCEL"));
  ConnectClose(this, dialog);
  wiring::Progress(*this, dialog);
  wiring::Msg(*this, dialog);
  // OK goes straight to startModernGame, as it does for the dialog that asks for a game name.
  connect(dialog, &LoadQuickstartDialog::okReaction, this, &BaseScreen::startModernGame);
  RegisterDialog(dialog);
}

void BaseScreen::openSaveAsDialog() {
  if (RefusedWhileTurnPending("openSaveAsDialog")) return;
  auto* dialog = new SaveAsDialog(this, tr("Save Game as ..."), QString(), tr("SAVE"), tr("CANCEL"));
  ConnectClose(this, dialog);
  wiring::Progress(*this, dialog);
  wiring::Msg(*this, dialog);
  connect(dialog, &SaveAsDialog::ReloadUpperArea, this, &BaseScreen::ReloadUpperArea);
  // Both ends outlive the dialog, so this connection stays after it closes. Without
  // Qt::UniqueConnection a second opening would add another one, and each progress step would call
  // updateProgressDialog twice.
  if (g_Database)  // the save's own steps
    connect(g_Database, &DATABASE::UpdateProgressBar, this, &BaseScreen::updateProgressDialog, Qt::UniqueConnection);
  RegisterDialog(dialog);
}

void BaseScreen::openSaveQuickstartDialog() {
  if (RefusedWhileTurnPending("openSaveQuickstartDialog")) return;
  auto* dialog = new SaveQuickstartDialog(this, kSaveSize.width, kSaveSize.height, tr("Save Game as a Quickstart Game"),
                                          QString(), tr("SAVE"), tr("CANCEL"));
  ConnectClose(this, dialog);
  wiring::Progress(*this, dialog);
  wiring::Msg(*this, dialog);
  RegisterDialog(dialog);
}

void BaseScreen::openCloseGameDialog() {
  // A non-null gameScreen means a live game is running. The message then replaces the quit
  // question, with OK as its only button text.
  if (!gameScreen.isNull()) {
    // The window's close request during a live game: say why nothing happens.
    openMessageDialog(tr("Attention!"),
                      tr("The program cannot be quit during a live game. Finish or leave the game first."), tr("OK"),
                      QString(), QString());
    return;
  }
  auto* dialog = new CloseGameDialog(this, tr("Quit Program"), tr("Are you sure you want to quit the program?"),
                                     tr("Yes"), tr("No"));
  connect(dialog, &CloseGameDialog::OpenProgressBar, this, &BaseScreen::openProgressDialog);
  connect(dialog, &CloseGameDialog::CloseProgressBar, this, &BaseScreen::closeProgressDialog);
  // The same connection as in openSaveAsDialog; Qt::UniqueConnection keeps it single whichever
  // dialog is opened first. It is skipped when there is no database object.
  if (g_Database)
    connect(g_Database, &DATABASE::UpdateProgressBar, this, &BaseScreen::updateProgressDialog, Qt::UniqueConnection);
  ConnectClose(this, dialog);
  RegisterDialog(dialog);
}

void BaseScreen::openSimToDateDialog() {
  // Refused while a turn is pending, as the dialog's OK would ask for another day advance.
  if (RefusedWhileTurnPending("openSimToDateDialog")) return;
  auto* dialog = new SimToDateDialog(this, kSimToDateSize.width, kSimToDateSize.height, tr("Auto-play to date"),
                                     tr("Select Target Date"), tr("Yes"), tr("No"));
  ConnectClose(this, dialog);
  // The dialog emits this only from its OK slot and after writing g_SimTargetDate, so the slot can
  // rely on a target being set.
  connect(dialog, &SimToDateDialog::closeSimDialog, this, &BaseScreen::closeSimDialog);  // leads to the day advance
  RegisterDialog(dialog);
}

void BaseScreen::OpenAboutDialogSlot() {
  if (RefusedWhileTurnPending("OpenAboutDialogSlot")) return;
  auto* dialog =
      new AboutDialog(this, kAboutSize.width, kAboutSize.height, tr("ABOUT"), QString(), tr("OK"), QString());
  ConnectClose(this, dialog);
  RegisterDialog(dialog);
}

// Opens the modal-style preferences panel as a SettingsDialog, not the SettingsScreen that
// openGameSettingsScreen shows.
void BaseScreen::openSettingsScreen() {
  if (RefusedWhileTurnPending("openSettingsScreen")) return;
  auto* dialog = new SettingsDialog(this, kSettingsSize.width, kSettingsSize.height, tr("Preferences"), QString(),
                                    tr("OK"), tr("CANCEL"), QString());
  ConnectClose(this, dialog);
  // The about dialog is opened by the manager, so it goes through its own pending-turn check.
  connect(dialog, &SettingsDialog::OpenAboutDialog, this, &BaseScreen::OpenAboutDialogSlot);
  connect(dialog, &SettingsDialog::init_facegen, this, [this] { init_facegen(); });
  ConnectLongMessage(this, dialog);
  RegisterDialog(dialog);
}

void BaseScreen::openFilterDialog() {
  if (RefusedWhileTurnPending("openFilterDialog")) return;
  auto* dialog = new FilterDialog(this, tr("FILTER"), QString(), tr("SAVE"), tr("CANCEL"));
  ConnectClose(this, dialog);
  // A screen such as ActiveScoutingScreen applies g_PlayerFilter only inside updateScreen, so a
  // changed filter shows after the next refresh.
  ConnectRefresh(this, dialog);
  RegisterDialog(dialog);
}

// Has no pending-turn check, so help stays available while other dialogs are refused.
void BaseScreen::openHelpDialog(int page) { RegisterDialog(new HelpDialog(this, page)); }
