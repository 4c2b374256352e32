// The screen manager's dialog openers: each builds its dialog, wires the dialog's requests back to
// the manager (and the manager's requests into the dialog) and registers it as the topmost open
// dialog. The chain closers of the new-game set-up continue with the next dialog.
#include <QColorDialog>

#include "ui/screens/fictional/startfictionalgamedialog.h"
#include "ui/screens/game/gamescreen.h"
#include "ui/screens/league/expandleaguedialog.h"
#include "ui/screens/online/createteamfile.h"
#include "ui/screens/playeredit/createplayerdialog.h"
#include "ui/screens/roster/rosterlimitdialog.h"
#include "ui/screens/simulation/aboutdialog.h"
#include "ui/screens/simulation/closegamedialog.h"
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
#include "ui/screens/simulation/simtodatedialog.h"
#include "ui/screens/staff/addscoutjobdialog.h"
#include "ui/screens/staff/applyforjobdialog.h"
#include "ui/screens/staff/questiondialog.h"
#include "ui/screens/staff/signstaffdialog.h"
#include "ui/screens/start/addmanagerdialog.h"
#include "ui/screens/start/addremovegmdialog.h"
#include "ui/screens/start/selectgmdialog.h"
#include "ui/screens/start/selectleaguesdialog.h"
#include "ui/screens/start/startgamedialog.h"
#include "ui/screens/start/starthistoricaldialog.h"
#include "ui/shell/basescreen.h"
#include "ui/shell/screenstate.h"
#include "ui/shell/wiringgroups.h"
#include "ui/upperarea/complexmenudialog.h"
#include "ui/upperarea/upperarea.h"
#include "world/leagues/league.h"
#include "world/players/player.h"
#include "world/records/database/database.h"
#include "world/records/store/worldlists.h"
#include "world/staff/personal.h"
#include "world/teams/team.h"

namespace {
// Panel sizes of the dialogs whose openers choose them.
struct PanelSize {
  int width;
  int height;
};
constexpr PanelSize kSetupSize{900, 600};  // the new-game set-up dialogs
constexpr PanelSize kAddManagerSize{1000, 560};
constexpr PanelSize kQuickstartSize{600, 500};
constexpr PanelSize kSaveSize{600, 300};
constexpr PanelSize kSimToDateSize{500, 200};
constexpr PanelSize kAboutSize{600, 400};
constexpr PanelSize kSettingsSize{900, 600};
constexpr PanelSize kFilterSize{800, 500};
constexpr PanelSize kQuestionSize{600, 260};
constexpr PanelSize kTeamFileSize{800, 500};
constexpr PanelSize kManagersSize{600, 510};
constexpr PanelSize kSelectGmSize{600, 510};
constexpr PanelSize kCreatePlayerSize{800, 550};
constexpr PanelSize kContractSize{700, 450};  // staff contracts and job applications
constexpr PanelSize kExpandLeagueSize{700, 450};
constexpr PanelSize kScoutJobSize{900, 550};
constexpr PanelSize kRosterLimitSize{500, 200};
constexpr int kColourPickerSize = 600;

// The day-advance target of the simulate-to-date dialog's date.
constexpr int kAdvanceToTargetDate = -5;

template <class D>
void ConnectClose(BaseScreen* m, D* dialog) {
  QObject::connect(dialog, &BaseDialog::closeDialog, m, &BaseScreen::closeDialog);
}

template <class D>
void ConnectRefresh(BaseScreen* m, D* dialog) {
  QObject::connect(dialog, &D::updateMainScreen, m, qOverload<>(&BaseScreen::updateMainScreen));
}

// The dialog's openMessageDialogLong(...) to the manager's slot of that name.
template <class D>
void ConnectLongMessage(BaseScreen* m, D* dialog) {
  QObject::connect(dialog, &D::openMessageDialogLong, m, &BaseScreen::openMessageDialogLong);
}
}  // namespace

void BaseScreen::openMessageDialog(QString title, QString text, QString ok, QString cancel, QString help) {
  auto* dialog = new MessageDialog(this, title, text, ok, cancel, help);
  if (!dialog->FitsOneLine()) {
    // A reason that runs past the one line (a load or save failure) gets the long dialog, as text.
    delete dialog;
    openMessageDialogLong(title, text.toHtmlEscaped().replace(QLatin1Char('\n'), QStringLiteral("<br>")), ok, cancel,
                          help);
    return;
  }
  ConnectClose(this, dialog);
  RegisterDialog(dialog);
}

void BaseScreen::openMessageDialogLong(QString title, QString text, QString ok, QString cancel, QString help) {
  auto* dialog = new MessageDialogLong(this, title, text, ok, cancel, help);
  ConnectClose(this, dialog);
  RegisterDialog(dialog);
}

void BaseScreen::openLoadGameDialog(QString title, QString text, QString ok, QString cancel, QString help) {
  if (RefusedWhileTurnPending("openLoadGameDialog")) return;
  const int height = 2 * (g_ScreenHeight / 3) + 20;
  auto* dialog = new LoadGameDialog(this, height, title, text, ok, cancel, help);
  ConnectClose(this, dialog);
  wiring::Msg(*this, dialog);
  connect(dialog, &LoadGameDialog::openQuestionDialog, this, qOverload<int>(&BaseScreen::openQuestionDialog));
  connect(dialog, &LoadGameDialog::closeLoadGameDialog, this, &BaseScreen::closeLoadGameDialog);
  connect(this, &BaseScreen::deleteSavedGame, dialog, &LoadGameDialog::deleteButtonSlot);
  RegisterDialog(dialog);
}

void BaseScreen::openEnterGameNameDialog(QString title, QString text, QString ok, QString cancel, QString help) {
  if (RefusedWhileTurnPending("openEnterGameNameDialog")) return;
  auto* dialog = new EnterGameNameDialog(this, title, text, ok, cancel, help, QString());
  connect(dialog, &EnterGameNameDialog::okReaction, this, &BaseScreen::startModernGame);
  ConnectClose(this, dialog);
  RegisterDialog(dialog);
}

void BaseScreen::openEnterTextDialog(QString title, QString text, QString ok, QString cancel, QString help) {
  if (RefusedWhileTurnPending("openEnterTextDialog")) return;
  auto* dialog = new EnterTextDialog(this, title, text, ok, cancel, help, QString());
  ConnectClose(this, dialog);
  // No screen asks for a text yet: OK only closes the dialog.
  connect(dialog, &EnterTextDialog::okReaction, this, [this] { closeDialog(); });
  RegisterDialog(dialog);
}

void BaseScreen::openEnterTweetDialog(QString title, QString text, QString ok, QString cancel, QString help,
                                      QString sixth) {
  if (RefusedWhileTurnPending("openEnterTweetDialog")) return;
  auto* dialog = new EnterTextDialog(this, title, text, ok, cancel, help, sixth);
  ConnectClose(this, dialog);
  connect(dialog, &EnterTextDialog::okReaction, this, [this] { closeDialog(); });
  RegisterDialog(dialog);
}

void BaseScreen::openStartFictionalDialog() {
  if (RefusedWhileTurnPending("openStartFictionalDialog")) return;
  auto* dialog =
      new StartFictionalGameDialog(this, tr("Start a Fictional Game"), QString(), tr("OK"), QString(), QString());
  wiring::Progress(*this, dialog);
  connect(dialog, &StartFictionalGameDialog::openAddManagerDialog, this, &BaseScreen::openAddManagerDialog);
  wiring::Msg(*this, dialog);
  ConnectClose(this, dialog);
  connect(dialog, &StartFictionalGameDialog::closeStartDialog, this, &BaseScreen::closeStartDialog);
  connect(this, &BaseScreen::importDb, dialog, &StartFictionalGameDialog::import);
  RegisterDialog(dialog);
  emit importDb();
}

void BaseScreen::openStartHistoricalDialog() {
  if (RefusedWhileTurnPending("openStartHistoricalDialog")) return;
  auto* dialog = new StartHistoricalDialog(this, kSetupSize.width, kSetupSize.height, tr("Start a Historical Game"),
                                           QString(), tr("OK"), tr("CANCEL"), QString());
  wiring::Progress(*this, dialog);
  connect(dialog, &StartHistoricalDialog::openAddManagerDialog, this, &BaseScreen::openAddManagerDialog);
  wiring::Msg(*this, dialog);
  ConnectClose(this, dialog);
  connect(dialog, &StartHistoricalDialog::closeStartDialog, this, &BaseScreen::closeStartDialog);
  connect(this, &BaseScreen::skipSelectDb, dialog, &StartHistoricalDialog::okReactionSlot);
  RegisterDialog(dialog);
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
  connect(dialog, &AddManagerDialog::StartGame, this, &BaseScreen::createGame);
  ConnectClose(this, dialog);
  connect(dialog, &AddManagerDialog::closeAddManagerDialog, this, &BaseScreen::closeAddManagerDialog);
  RegisterDialog(dialog);
}

void BaseScreen::openNewGameDialog(bool) {
  if (RefusedWhileTurnPending("openNewGameDialog")) return;
  auto* dialog = new StartGameDialog(this);
  connect(dialog, &StartGameDialog::CreateGame, this, &BaseScreen::createGame);
  wiring::Progress(*this, dialog);
  RegisterDialog(dialog);
}

void BaseScreen::openLoadQuickstartDialog() {
  if (RefusedWhileTurnPending("openLoadQuickstartDialog")) return;
  auto* dialog = new LoadQuickstartDialog(this, kQuickstartSize.width, kQuickstartSize.height,
                                          tr("Load a Quickstart Game"), QString(), tr("CREATE GAME"), tr("CANCEL"));
  ConnectClose(this, dialog);
  wiring::Progress(*this, dialog);
  wiring::Msg(*this, dialog);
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
  if (gameScreen) {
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
  if (g_Database)
    connect(g_Database, &DATABASE::UpdateProgressBar, this, &BaseScreen::updateProgressDialog, Qt::UniqueConnection);
  ConnectClose(this, dialog);
  RegisterDialog(dialog);
}

void BaseScreen::openSimToDateDialog() {
  if (RefusedWhileTurnPending("openSimToDateDialog")) return;
  auto* dialog = new SimToDateDialog(this, kSimToDateSize.width, kSimToDateSize.height, tr("Auto-play to date"),
                                     tr("Select Target Date"), tr("Yes"), tr("No"));
  ConnectClose(this, dialog);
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

void BaseScreen::openSettingsScreen() {
  if (RefusedWhileTurnPending("openSettingsScreen")) return;
  auto* dialog = new SettingsDialog(this, kSettingsSize.width, kSettingsSize.height, tr("Preferences"), QString(),
                                    tr("OK"), tr("CANCEL"), QString());
  ConnectClose(this, dialog);
  connect(dialog, &SettingsDialog::OpenAboutDialog, this, &BaseScreen::OpenAboutDialogSlot);
  ConnectLongMessage(this, dialog);
  RegisterDialog(dialog);
}

void BaseScreen::openFilterDialog() {
  if (RefusedWhileTurnPending("openFilterDialog")) return;
  auto* dialog =
      new FilterDialog(this, kFilterSize.width, kFilterSize.height, tr("FILTER"), QString(), tr("SAVE"), tr("CANCEL"));
  ConnectClose(this, dialog);
  ConnectRefresh(this, dialog);
  RegisterDialog(dialog);
}

void BaseScreen::openHelpDialog(int page) { RegisterDialog(new HelpDialog(this, page)); }

void BaseScreen::openQuestionDialog(int id, QString text) {
  if (RefusedWhileTurnPending("openQuestionDialog")) return;
  auto* dialog =
      new QuestionDialog(this, id, kQuestionSize.width, kQuestionSize.height, QString(), text, tr("Yes"), tr("No"));
  connect(dialog, &QuestionDialog::ReloadTeamStaffScreen, this, &BaseScreen::ReloadTeamStaffScreen);
  ConnectRefresh(this, dialog);
  connect(dialog, &QuestionDialog::finalizeDraftPick, this, &BaseScreen::finalizeDraftPick);
  connect(dialog, &QuestionDialog::finalizeDraftProtection, this, &BaseScreen::finalizeDraftProtection);
  connect(dialog, &QuestionDialog::deleteSavedGame, this, &BaseScreen::deleteSavedGame);
  if (upperArea) connect(dialog, &QuestionDialog::updateManagerMenu, upperArea, &UpperArea::updateManagerMenu);
  ConnectClose(this, dialog);
  connect(dialog, &QuestionDialog::openHomeScreen, this, &BaseScreen::openHomeScreen);
  if (upperArea)
    connect(dialog, &QuestionDialog::updateUpperArea, upperArea,
            qOverload<int, int, int, int, int>(&UpperArea::UpdateUpperAreaInfo));
  if (upperArea) connect(dialog, &QuestionDialog::deleteAllMessages, upperArea, &UpperArea::deleteAllMessages);
  connect(dialog, &QuestionDialog::simToEnd, this, &BaseScreen::simToEnd);
  if (upperArea) connect(dialog, &QuestionDialog::submitContractOffer, upperArea, &UpperArea::submitContractOffer);
  RegisterDialog(dialog);
}

void BaseScreen::openQuestionDialog(int id) { openQuestionDialog(id, QString()); }

void BaseScreen::openComplexMenuDialog(int page) {
  if (RefusedWhileTurnPending("openComplexMenuDialog")) return;
  auto* dialog = new ComplexMenuDialog(this, page);
  if (upperArea) connect(dialog, &ComplexMenuDialog::ReloadTeamLeaueMenu, upperArea, &UpperArea::ReloadTeamLeaueMenu);
  ConnectRefresh(this, dialog);
  connect(dialog, &ComplexMenuDialog::ReloadUpperArea, this, &BaseScreen::UpdateUpperArea);
  ConnectClose(this, dialog);
  connect(dialog, &ComplexMenuDialog::updateUpperArea, this, &BaseScreen::updateUpperArea);
  RegisterDialog(dialog);
}

void BaseScreen::openCreateTeamFileDialog() {
  if (RefusedWhileTurnPending("openCreateTeamFileDialog")) return;
  auto* dialog = new CreateTeamFile(this, kTeamFileSize.width, kTeamFileSize.height, tr("Manage Online League"),
                                    QString(), QString(), QString(), QString());
  ConnectClose(this, dialog);
  wiring::Progress(*this, dialog);
  ConnectLongMessage(this, dialog);
  RegisterDialog(dialog);
}

void BaseScreen::openAddRemoveGmDialog() {
  if (RefusedWhileTurnPending("openAddRemoveGmDialog")) return;
  auto* dialog = new AddRemoveGmDialog(this, kManagersSize.width, kManagersSize.height, tr("Manage Human GMs"),
                                       QString(), QString(), QString(), QString());
  ConnectClose(this, dialog);
  wiring::Progress(*this, dialog);
  connect(dialog, &AddRemoveGmDialog::openSelectGmDialog, this, &BaseScreen::openSelectGmDialog);
  RegisterDialog(dialog);
}

void BaseScreen::openSelectGmDialog(bool required) {
  // The one dialog that opens while nobody has the turn: it hands the turn over.
  auto* dialog = new SelectGmDialog(this, kSelectGmSize.width, kSelectGmSize.height, tr("Select General Manager"),
                                    QString(), tr("OK"), required ? QString() : tr("CANCEL"), QString());
  ConnectClose(this, dialog);
  ConnectRefresh(this, dialog);
  wiring::Info(upperArea.data(), dialog);
  if (upperArea) {
    connect(dialog, &SelectGmDialog::updateUpperAreaButtons, upperArea, &UpperArea::UpdateUpperArea);
    connect(dialog, &SelectGmDialog::OpenLeagueMenu, upperArea, &UpperArea::OpenLeagueMenu);
  }
  RegisterDialog(dialog);
}

void BaseScreen::openCreatePlayerDialog() {
  if (RefusedWhileTurnPending("openCreatePlayerDialog")) return;
  auto* dialog = new CreatePlayerDialog(this, kCreatePlayerSize.width, kCreatePlayerSize.height, tr("Create Player"),
                                        QString(), tr("OK"), tr("Cancel"), QString());
  ConnectClose(this, dialog);
  ConnectRefresh(this, dialog);
  wiring::Progress(*this, dialog);
  wiring::Player(upperArea.data(), dialog);
  wiring::Msg(*this, dialog);
  RegisterDialog(dialog);
}

void BaseScreen::openSignStaffDialog() {
  if (RefusedWhileTurnPending("openSignStaffDialog")) return;
  auto* dialog = new SignStaffDialog(this, kContractSize.width, kContractSize.height, tr("Negotiate Contract"),
                                     QString(), tr("OK"), tr("CANCEL"));
  ConnectClose(this, dialog);
  ConnectRefresh(this, dialog);
  if (upperArea) connect(dialog, &SignStaffDialog::ReloadTeamLeaueMenu, upperArea, &UpperArea::ReloadTeamLeaueMenu);
  wiring::Progress(*this, dialog);
  connect(dialog, &SignStaffDialog::UpdateUpperArea, this, &BaseScreen::ReloadUpperArea);
  wiring::Action(upperArea.data(), dialog);
  RegisterDialog(dialog);
}

void BaseScreen::openApplyForJobDialog() {
  if (RefusedWhileTurnPending("openApplyForJobDialog")) return;
  auto* dialog = new ApplyForJobDialog(this, kContractSize.width, kContractSize.height, tr("Apply For Job"), QString(),
                                       tr("OK"), tr("CANCEL"));
  ConnectClose(this, dialog);
  ConnectRefresh(this, dialog);
  if (upperArea) {
    connect(dialog, &ApplyForJobDialog::ReloadTeamLeaueMenu, upperArea, &UpperArea::ReloadTeamLeaueMenu);
    connect(dialog, &ApplyForJobDialog::ReloadTeamLeaueMenu, upperArea, &UpperArea::OpenLeagueMenu);
  }
  wiring::Progress(*this, dialog);
  if (upperArea)
    connect(dialog, &ApplyForJobDialog::updateUpperArea, upperArea,
            qOverload<int, int, int, int, int>(&UpperArea::UpdateUpperAreaInfo));
  connect(dialog, &ApplyForJobDialog::UpdateUpperArea, this, &BaseScreen::ReloadUpperArea);
  RegisterDialog(dialog);
}

void BaseScreen::openExpandLeagueDialog(int league) {
  if (RefusedWhileTurnPending("openExpandLeagueDialog")) return;
  const CLeague* record = GetLeagueByIndex(league);
  const QString title = record ? tr("Do you want to Expand the %1?").arg(record->name) : QString();
  auto* dialog = new ExpandLeagueDialog(this, league, kExpandLeagueSize.width, kExpandLeagueSize.height, title,
                                        QString(), tr("Yes"), tr("No"), QString());
  ConnectClose(this, dialog);
  ConnectRefresh(this, dialog);
  wiring::Progress(*this, dialog);
  if (upperArea) connect(dialog, &ExpandLeagueDialog::ReloadUpperArea, upperArea, &UpperArea::updateTeamLeagueMenu);
  connect(dialog, &ExpandLeagueDialog::updateLeagueEditScreen, this, &BaseScreen::updateLeagueEditScreen);
  wiring::Msg(*this, dialog);
  RegisterDialog(dialog);
}

void BaseScreen::openAddScoutJobDialog(int staff) {
  if (RefusedWhileTurnPending("openAddScoutJobDialog")) return;
  const CPersonal* scout = GetPersonalByIndex(staff);
  if (!scout) return;  // no scout to assign
  auto* dialog =
      new AddScoutJobDialog(this, staff, kScoutJobSize.width, kScoutJobSize.height,
                            tr("%1 Assignment").arg(scout->GetFullName()), QString(), tr("Yes"), tr("No"), QString());
  ConnectClose(this, dialog);
  ConnectRefresh(this, dialog);
  RegisterDialog(dialog);
}

void BaseScreen::openRosterLimitDialog(int code, int team) {
  if (RefusedWhileTurnPending("openRosterLimitDialog")) return;
  auto* dialog = new RosterLimitDialog(this, code, team, kRosterLimitSize.width, kRosterLimitSize.height,
                                       tr("Attention!"), QString(), tr("Yes"), tr("No"));
  connect(dialog, &RosterLimitDialog::ReloadRosterScreen, this, &BaseScreen::ReloadRosterScreen);
  connect(dialog, &RosterLimitDialog::UpdateMainScreen, this, qOverload<>(&BaseScreen::updateMainScreen));
  wiring::Info(upperArea.data(), dialog);
  connect(dialog, &RosterLimitDialog::UpdateWaiverWidget, this, &BaseScreen::UpdateUpperArea);
  ConnectClose(this, dialog);
  connect(dialog, &RosterLimitDialog::openTradeEligibleAnswer, this, &BaseScreen::openTradeEligibleAnswer);
  wiring::Msg(*this, dialog);
  RegisterDialog(dialog);
}

void BaseScreen::openColorPickerDialog(QColor) {
  if (RefusedWhileTurnPending("openColorPickerDialog")) return;
  auto* dialog = new QColorDialog(this);
  dialog->setOption(QColorDialog::DontUseNativeDialog);  // a native dialog ignores geometry and flags
  dialog->setWindowFlags(Qt::FramelessWindowHint | Qt::CustomizeWindowHint);  // no title bar
  dialog->setAutoFillBackground(true);
  dialog->setGeometry(g_ScreenWidth / 2 - kColourPickerSize / 2, g_ScreenHeight / 2 - kColourPickerSize / 2,
                      kColourPickerSize, kColourPickerSize);
  dialog->setAttribute(Qt::WA_DeleteOnClose);
  connect(dialog, &QColorDialog::colorSelected, this, &BaseScreen::colorSelected);
  dialog->show();
  dialog->raise();
}

void BaseScreen::openTradeEligibleAnswer(int team, int player) {
  closeDialog();
  const CPlayer* record = GetPlayerByIndex(player);
  if (!record) return;
  // A team index that names no team is answered as "no team".
  const CTeam* picker = team == -1 ? nullptr : GetTeamByIndex(team);
  const QString text = picker ? tr("%1 picked from %2").arg(record->GetShortName(), picker->GetName(false))
                              : tr("No other team is interested in %1").arg(record->GetShortName());
  openMessageDialog(tr("Attention!"), text, tr("Ok"), QString(), QString());
}

void BaseScreen::closeStartDialog() {
  closeDialog();
  openAddManagerDialog();
}

void BaseScreen::closeSelectLeaguesDialog() {
  closeProgressDialog();
  closeDialog();
  openAddManagerDialog();
}

void BaseScreen::closeAddManagerDialog() {
  closeProgressDialog();
  closeDialog();
  createGame();
}

void BaseScreen::closeSimDialog(int) {
  closeDialog();
  if (upperArea) upperArea->ProgressWorld(kAdvanceToTargetDate);
}
