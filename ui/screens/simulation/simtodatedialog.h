#pragma once
#include "ui/shell/screenbase.h"

// Plays the days up to a chosen date. Until the date choice is built it shows its message, and
// Yes and No close it.
class SimToDateDialog : public BaseDialog {
  Q_OBJECT

 public:
  SimToDateDialog(QWidget* parent, int width, int height, const QString& title, const QString& message,
                  const QString& okText, const QString& cancelText);

 signals:
  void closeSimDialog(int target);
};
