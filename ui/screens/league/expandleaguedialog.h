#pragma once
#include "ui/shell/screenbase.h"

// Expands a league by new teams. A titled panel until its content is built; Yes and No close it.
class ExpandLeagueDialog : public BaseDialog {
  Q_OBJECT

 public:
  ExpandLeagueDialog(QWidget* parent, int league, int width, int height, const QString& title, const QString& message,
                     const QString& okText, const QString& cancelText, const QString& helpText);

  int league;  // the league's index in the league list

 signals:
  void updateMainScreen();
  void OpenProgressBar(int steps);
  void CloseProgressBar();
  void UpdateProgressBar(int step, QString text);
  void ReloadUpperArea();
  void updateLeagueEditScreen();
  void openMessageDialog(QString title, QString text, QString ok, QString cancel, QString help);
};
