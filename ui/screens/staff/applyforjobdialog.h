#pragma once
#include "ui/shell/screenbase.h"
#include "world/staff/managerpost.h"

class QButtonGroup;
class QRadioButton;

// The human manager takes the general manager's post at the selected team (renews it at his
// own) on one of three contracts, drawn once when the dialog is built. OK checks the post again
// and refuses with a message; otherwise the take-over runs with its scouting under the progress
// bar and the top bar and screen are reloaded.
class ApplyForJobDialog : public BaseDialog {
  Q_OBJECT

 public:
  ApplyForJobDialog(QWidget* parent, int width, int height, const QString& title, const QString& message,
                    const QString& okText, const QString& cancelText);

  // The contract the checked option offers.
  JobContract ChosenContract() const;

  const qint32 managerIndex;
  const qint32 teamIndex;
  const JobContractOptions options;
  QRadioButton* optionButtons[JobContractOptions::kCount] = {};

 signals:
  void updateMainScreen();
  void ReloadTeamLeaueMenu();
  void OpenProgressBar(int steps);
  void CloseProgressBar();
  void UpdateProgressBar(int step, QString text);
  void updateUpperArea(int nation, int league, int team, int player, int staff);
  void UpdateUpperArea();
  void openTeamLeagueMenu();
  void openMessageDialog(QString title, QString text, QString ok, QString cancel, QString help);

 public slots:
  void okReactionSlot() override;
  void cancelReactionSlot() override;

 private:
  QButtonGroup* group = nullptr;
  bool running = false;  // the take-over runs; its event-loop turns must not close the dialog
};
