/*
 * Settles who would sign whom while the dialog is constructed, shows either the drawn contracts or
 * the reason for a refusal, and signs on OK. The people and the team are kept as indexes and
 * looked up again when OK is pressed, while the drawn options stay fixed for the life of the
 * dialog. The checked button's id leads back to the contract handed to SignStaffContract.
 */
#include "ui/screens/staff/signstaffdialog.h"

#include <QButtonGroup>
#include <QPushButton>
#include <QRadioButton>

#include "ui/shell/selection.h"
#include "ui/widgets/decorations/decorations.h"
#include "ui/widgets/labels/styledlabels.h"
#include "world/records/store/worldlists.h"
#include "world/staff/humanmanagers.h"
#include "world/staff/personal.h"
#include "world/teams/team.h"

namespace {
qint32 ManagerTeamIndex(qint32 managerIndex) {
  const CPersonal* manager = GetHumanManager(managerIndex);
  // A manager whose team number leads to no team counts as having none.
  const CTeam* team = manager ? GetTeamByIndex(manager->team) : nullptr;
  return team ? team->id : kNoIndex;
}

QString NameOf(qint32 staffIndex) {
  const CPersonal* staff = GetPersonalByIndex(staffIndex);
  return staff ? staff->GetFullName() : QString();
}
}  // namespace

// Members initialise in the order the header declares them. managerIndex must come before
// teamIndex, and both teamIndex and staffIndex before options, or the contracts would be drawn
// from unset indexes.
SignStaffDialog::SignStaffDialog(QWidget* parent, int width, int height, const QString& title, const QString& message,
                                 const QString& okText, const QString& cancelText)
    : BaseDialog(parent, width, height, title, message, okText, cancelText, QString()),
      managerIndex(GetCurrentHumanManager() ? GetCurrentHumanManager()->id : kNoIndex),
      teamIndex(ManagerTeamIndex(managerIndex)),
      staffIndex(g_SelectedStaff),
      options(DrawStaffContractOptions(GetPersonalByIndex(staffIndex), GetTeamByIndex(teamIndex))) {
  panel->setGraphicsEffect(CreateDropShadowEffect());
  setAttribute(Qt::WA_StyledBackground);

  auto* emptyHeader = new QLabel(panel);
  emptyHeader->setObjectName(QStringLiteral("dialog_header"));
  emptyHeader->setGeometry(20, 17, 120, 33);
  prompt = new HeaderLabelDialog(panel);
  prompt->setTextFormat(Qt::PlainText);
  prompt->setGeometry(25, 75, 550, 20);

  const QString name = NameOf(staffIndex);
  if (options.refusal != StaffContractRefusal::kNone) {
    prompt->setText(tr("Signing not Possible!"));
    refusal = new QLabel(panel);
    refusal->setObjectName(QStringLiteral("SignStaffRefusal"));
    refusal->setTextFormat(Qt::PlainText);
    refusal->setText(StaffContractRefusalText(options.refusal, name));
    refusal->setGeometry(25, 115, 550, 20);
    if (okButton) okButton->setEnabled(false);
    // Leaves group null and the buttons unset; ChosenContract allows for that.
    return;
  }
  prompt->setText(tr("%1 demands one of the following contracts:").arg(name));
  group = new QButtonGroup(this);
  group->setExclusive(true);
  for (int i = 0; i < StaffContractOptions::kCount; ++i) {
    auto* button = new QRadioButton(JobContractText(options.options[i]), panel);
    button->setObjectName(QStringLiteral("_option%1").arg(i + 1));
    button->setGeometry(25, 115 + 20 * i, 275, 20);
    // The button id is the index into the options, so ChosenContract can use it directly. Index 2
    // is named _option3 and sits at 115 + 40 = 155.
    group->addButton(button, i);
    optionButtons[i] = button;
  }
  optionButtons[0]->setChecked(true);
}

JobContract SignStaffDialog::ChosenContract() const {
  // A missing group and a group with nothing checked both give -1, which ends in an empty
  // JobContract.
  const int chosen = group ? group->checkedId() : -1;
  return chosen >= 0 && chosen < StaffContractOptions::kCount ? options.options[chosen] : JobContract{};
}

void SignStaffDialog::okReactionSlot() {
  CPersonal* manager = GetHumanManager(managerIndex);
  CTeam* team = GetTeamByIndex(teamIndex);
  CPersonal* staff = GetPersonalByIndex(staffIndex);
  // The manager still runs the team the contracts were drawn for.
  if (options.refusal == StaffContractRefusal::kNone && manager && team && staff && manager->team == team->id &&
      SignStaffContract(*team, *staff, *manager, ChosenContract())) {
    // Sent only after a successful signing; the dialog closes in either case.
    emit updateMainScreen();
    emit updateActionMenu(ScreenId::kStaffInfo, -1);
  }
  emit closeDialog();
}

void SignStaffDialog::cancelReactionSlot() { emit closeDialog(); }
