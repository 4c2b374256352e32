#pragma once
#include "ui/shell/screenbase.h"

class QPushButton;

// The program's preferences. Until they are built it offers the about box; OK and CANCEL close it.
class SettingsDialog : public BaseDialog {
  Q_OBJECT

 public:
  SettingsDialog(QWidget* parent, int width, int height, const QString& title, const QString& message,
                 const QString& okText, const QString& cancelText, const QString& helpText);

  QPushButton* aboutButton;

 signals:
  void OpenAboutDialog();
  void openMessageDialogLong(QString title, QString text, QString ok, QString cancel, QString help);
};
