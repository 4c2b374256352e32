#pragma once
#include "ui/shell/screenbase.h"

// Asks before the program quits; the confirmation closes every window.
class CloseGameDialog : public BaseDialog {
  Q_OBJECT

 public:
  CloseGameDialog(QWidget* parent, int width, int height, const QString& title, const QString& message,
                  const QString& okText, const QString& cancelText);

 signals:
  void OpenProgressBar(int steps);

 public slots:
  void okReactionSlot() override;
};
