/*
 * Fixes manager, team and contract offers at construction, so later changes of the selection don't
 * affect an open dialog. The radio buttons' ids index the offers; okReactionSlot looks manager and
 * team up again, checks the post and runs the take-over with the chosen offer. The running flag
 * ties the two reaction slots together: while the take-over turns the event loop, neither does
 * anything.
 */
#include "ui/screens/staff/applyforjobdialog.h"

#include <QButtonGroup>
#include <QPushButton>
#include <QRadioButton>

#include "ui/shell/moveprogress.h"
#include "ui/widgets/decorations/decorations.h"
#include "ui/widgets/labels/styledlabels.h"
#include "world/records/store/worldlists.h"
#include "world/staff/humanmanagers.h"
#include "world/staff/personal.h"
#include "world/teams/team.h"

namespace {
// Gives default options when either index has no record, so the constructor can still build its
// buttons.
JobContractOptions DrawOptions(qint32 managerIndex, qint32 teamIndex) {
  const CPersonal* manager = GetHumanManager(managerIndex);
  const CTeam* team = GetTeamByIndex(teamIndex);
  return manager && team ? DrawJobContractOptions(*manager, *team) : JobContractOptions{};
}
}  // namespace

// The options are drawn from the two indices, so they must stay declared after them in the class:
// members initialize in declaration order.
ApplyForJobDialog::ApplyForJobDialog(QWidget* parent, int width, int height, const QString& title,
                                     const QString& message, const QString& okText, const QString& cancelText)
    : BaseDialog(parent, width, height, title, message, okText, cancelText, QString()),
      managerIndex(GetCurrentHumanManager() ? GetCurrentHumanManager()->id : kNoIndex),
      teamIndex(g_SelectedTeam),
      options(DrawOptions(managerIndex, teamIndex)) {
  panel->setGraphicsEffect(CreateDropShadowEffect());
  setAttribute(Qt::WA_StyledBackground);

  auto* emptyHeader = new QLabel(panel);
  emptyHeader->setObjectName(QStringLiteral("dialog_header"));
  emptyHeader->setGeometry(20, 17, 120, 33);
  auto* prompt = new HeaderLabelDialog(panel);
  prompt->setText(tr("You can choose between these options:"));
  prompt->setGeometry(25, 75, 275, 20);

  group = new QButtonGroup(this);
  group->setExclusive(true);
  for (int i = 0; i < JobContractOptions::kCount; ++i) {
    auto* button = new QRadioButton(JobContractText(options.options[i]), panel);
    button->setObjectName(QStringLiteral("_option%1").arg(i + 1));
    button->setGeometry(25, 115 + 20 * i, 175, 20);
    group->addButton(button, i);
    optionButtons[i] = button;
  }
  optionButtons[0]->setChecked(true);
}

// checkedId is -1 with nothing checked; the first offer then counts.
JobContract ApplyForJobDialog::ChosenContract() const {
  const int chosen = group->checkedId();
  return options.options[chosen >= 0 && chosen < JobContractOptions::kCount ? chosen : 0];
}

void ApplyForJobDialog::okReactionSlot() {
  if (running) return;
  CPersonal* manager = GetHumanManager(managerIndex);
  CTeam* team = GetTeamByIndex(teamIndex);
  if (!manager) {
    emit closeDialog();
    return;
  }
  // The world may have changed since the dialog opened. team can be null here, while manager was
  // checked because it is dereferenced.
  const ManagerPostRefusal refusal = CheckManagerPost(*manager, team);
  if (refusal != ManagerPostRefusal::kNone) {
    emit closeDialog();
    emit openMessageDialog(tr("Apply For Job"), ManagerPostRefusalText(refusal), tr("OK"), QString(), QString());
    return;
  }
  // Set before the call that turns the event loop, so a second OK or a cancel arriving meanwhile
  // is dropped.
  running = true;
  for (QPushButton* button : {okButton, cancelButton})
    if (button) button->setEnabled(false);
  const JobContract contract = ChosenContract();
  TakeManagerPost(*manager, team, contract.salary, contract.length, EventLoopMoveProgress(this));
  running = false;
  emit ReloadTeamLeaueMenu();
  emit updateMainScreen();
  emit UpdateUpperArea();
  emit openTeamLeagueMenu();
  emit closeDialog();
}

void ApplyForJobDialog::cancelReactionSlot() {
  if (!running) emit closeDialog();
}
