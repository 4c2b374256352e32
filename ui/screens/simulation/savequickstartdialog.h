#pragma once
#include "ui/shell/screenbase.h"

// Saves the open game as a quick-start world. A titled panel until its content is built; SAVE and
// CANCEL close it.
class SaveQuickstartDialog : public BaseDialog {
  Q_OBJECT

 public:
  SaveQuickstartDialog(QWidget* parent, int width, int height, const QString& title, const QString& message,
                       const QString& okText, const QString& cancelText);

 signals:
  void OpenProgressBar(int steps);
  void CloseProgressBar();
  void UpdateProgressBar(int step, QString text);
  void openMessageDialog(QString title, QString text, QString ok, QString cancel, QString help);
};
