#pragma once
#include "ui/shell/screenbase.h"
#include "ui/shell/uitypes.h"
#include "world/teams/staffcontracts.h"

class QButtonGroup;
class QLabel;
class QRadioButton;

// The human manager offers the selected staff member one of three contracts with his own team,
// drawn once when the dialog is built. A staff member who is not interested, a demand the team's
// staff money does not cover, or a manager without a team is explained instead, and OK stays
// disabled. OK signs the checked contract.
class SignStaffDialog : public BaseDialog {
  Q_OBJECT

 public:
  SignStaffDialog(QWidget* parent, int width, int height, const QString& title, const QString& message,
                  const QString& okText, const QString& cancelText);

  // The contract the checked option offers.
  JobContract ChosenContract() const;

  const qint32 managerIndex;
  const qint32 teamIndex;  // the manager's team, -1 none
  const qint32 staffIndex;
  const StaffContractOptions options;
  QLabel* prompt = nullptr;
  QLabel* refusal = nullptr;  // null when the contracts are offered
  QRadioButton* optionButtons[StaffContractOptions::kCount] = {};

 signals:
  void updateMainScreen();
  void ReloadTeamLeaueMenu();
  void OpenProgressBar(int steps);
  void CloseProgressBar();
  void UpdateProgressBar(int step, QString text);
  void UpdateUpperArea();
  void updateActionMenu(ScreenId screenId, qint32 value);

 public slots:
  void okReactionSlot() override;
  void cancelReactionSlot() override;

 private:
  QButtonGroup* group = nullptr;
};
