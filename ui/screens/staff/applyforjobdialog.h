#pragma once
#include "ui/shell/screenbase.h"

// Applies for a job with another club. A titled panel until its content is built; OK and CANCEL
// close it.
class ApplyForJobDialog : public BaseDialog {
  Q_OBJECT

 public:
  ApplyForJobDialog(QWidget* parent, int width, int height, const QString& title, const QString& message,
                    const QString& okText, const QString& cancelText);

 signals:
  void updateMainScreen();
  void ReloadTeamLeaueMenu();
  void OpenProgressBar(int steps);
  void CloseProgressBar();
  void UpdateProgressBar(int step, QString text);
  void updateUpperArea(int nation, int league, int team, int player, int staff);
  void UpdateUpperArea();
};
