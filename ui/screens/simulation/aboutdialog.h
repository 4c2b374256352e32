#pragma once
#include "ui/shell/screenbase.h"

// About the program. A titled panel until its content is built; OK closes it.
class AboutDialog : public BaseDialog {
  Q_OBJECT

 public:
  AboutDialog(QWidget* parent, int width, int height, const QString& title, const QString& message,
              const QString& okText, const QString& cancelText);
};
