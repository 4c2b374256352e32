#pragma once
#include "ui/shell/screenbase.h"
#include "ui/shell/uitypes.h"

// Negotiates a staff member's contract. A titled panel until its content is built; OK and CANCEL
// close it.
class SignStaffDialog : public BaseDialog {
  Q_OBJECT

 public:
  SignStaffDialog(QWidget* parent, int width, int height, const QString& title, const QString& message,
                  const QString& okText, const QString& cancelText);

 signals:
  void updateMainScreen();
  void ReloadTeamLeaueMenu();
  void OpenProgressBar(int steps);
  void CloseProgressBar();
  void UpdateProgressBar(int step, QString text);
  void UpdateUpperArea();
  void updateActionMenu(ScreenId screenId, qint32 value);
};
