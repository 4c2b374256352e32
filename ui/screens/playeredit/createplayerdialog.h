#pragma once
#include "ui/shell/screenbase.h"

// Creates a new player. A titled panel until its content is built; OK and Cancel close it.
class CreatePlayerDialog : public BaseDialog {
  Q_OBJECT

 public:
  CreatePlayerDialog(QWidget* parent, int width, int height, const QString& title, const QString& message,
                     const QString& okText, const QString& cancelText, const QString& helpText);

 signals:
  void updateMainScreen();
  void OpenProgressBar(int steps);
  void CloseProgressBar();
  void UpdateProgressBar(int step, QString text);
  void openPlayerInfoScreen(bool fromHistory, bool retired, int page);
  void openMessageDialog(QString title, QString text, QString ok, QString cancel, QString help);
};
