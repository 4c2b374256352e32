#pragma once
#include "ui/shell/screenbase.h"

// About the program: its version line under an empty header; OK closes it.
class AboutDialog : public BaseDialog {
  Q_OBJECT

 public:
  AboutDialog(QWidget* parent, int width, int height, const QString& title, const QString& message,
              const QString& okText, const QString& cancelText);

  // "Version <version>, <notice>".
  static QString VersionLine();

 public slots:
  void okReactionSlot() override;
  void updateDialog();
};
