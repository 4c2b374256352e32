#pragma once
#include "ui/shell/screenbase.h"

// Chooses the playable leagues of a new game. A titled panel until its content is built; OK
// closes it.
class SelectLeaguesDialog : public BaseDialog {
  Q_OBJECT

 public:
  SelectLeaguesDialog(QWidget* parent, int width, int height, const QString& title, const QString& message,
                      const QString& okText, const QString& cancelText, const QString& helpText);

 signals:
  void openAddManagerDialog();
  void OpenProgressBar(int steps);
  void CloseProgressBar();
  void UpdateProgressBar(int step, QString text);
  void closeSelectLeaguesDialog();
};
