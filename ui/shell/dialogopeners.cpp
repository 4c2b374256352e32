// The screen manager's own dialog openers (the question, the top bar's menu pages, the colour
// picker) and the chain closers of the new-game set-up, which continue with the next dialog. The
// openers of the screen groups' dialogs live beside them (ui/screens/<group>/<group>open.cpp):
// each builds its dialog, wires the dialog's requests back to the manager (and the manager's
// requests into the dialog) and registers it as the topmost open dialog.
#include <QColorDialog>

#include "ui/shell/basescreen.h"
#include "ui/shell/questiondialog.h"
#include "ui/shell/screenopen.h"
#include "ui/shell/screenstate.h"
#include "ui/upperarea/complexmenudialog.h"
#include "ui/upperarea/upperarea.h"
#include "world/players/player.h"
#include "world/records/store/worldlists.h"
#include "world/teams/team.h"

namespace {
constexpr PanelSize kQuestionSize{600, 260};
constexpr int kColourPickerSize = 600;

// The day-advance target of the simulate-to-date dialog's date.
constexpr int kAdvanceToTargetDate = -5;
}  // namespace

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
  dialog->setAttribute(Qt::WA_DeleteOnClose);
  if (upperArea) connect(dialog, &ComplexMenuDialog::ReloadTeamLeaueMenu, upperArea, &UpperArea::ReloadTeamLeaueMenu);
  ConnectRefresh(this, dialog);
  connect(dialog, &ComplexMenuDialog::ReloadUpperArea, this, &BaseScreen::UpdateUpperArea);
  connect(dialog, &ComplexMenuDialog::closeDialog, this, &BaseScreen::closeDialog);
  connect(dialog, &ComplexMenuDialog::updateUpperArea, this, &BaseScreen::updateUpperArea);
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
