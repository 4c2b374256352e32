#pragma once
#include "ui/shell/screenbase.h"

// Sets up the human managers of a new game. A titled panel until its content is built; OK
// closes it.
class AddManagerDialog : public BaseDialog {
  Q_OBJECT

 public:
  AddManagerDialog(QWidget* parent, int width, int height, const QString& title, const QString& message,
                   const QString& okText, const QString& cancelText, const QString& helpText);

 signals:
  void StartGame();
  void OpenProgressBar(int steps);
  void CloseProgressBar();
  void UpdateProgressBar(int step, QString text);
  void closeAddManagerDialog();
  void openMessageDialogLong(QString title, QString text, QString ok, QString cancel, QString help);
};
