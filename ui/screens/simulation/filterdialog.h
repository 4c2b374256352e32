#pragma once
#include "ui/shell/screenbase.h"

// The player lists' filter. A titled panel until its criteria are built; SAVE and CANCEL close it.
class FilterDialog : public BaseDialog {
  Q_OBJECT

 public:
  FilterDialog(QWidget* parent, int width, int height, const QString& title, const QString& message,
               const QString& okText, const QString& cancelText);

 signals:
  void updateMainScreen();
};
