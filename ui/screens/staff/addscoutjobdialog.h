#pragma once
#include "ui/shell/screenbase.h"

// Gives a scout his assignment. A titled panel until its content is built; Yes and No close it.
class AddScoutJobDialog : public BaseDialog {
  Q_OBJECT

 public:
  AddScoutJobDialog(QWidget* parent, int staff, int width, int height, const QString& title, const QString& message,
                    const QString& okText, const QString& cancelText, const QString& helpText);

  int staff;  // the scout's index in the staff list

 signals:
  void updateMainScreen();
};
