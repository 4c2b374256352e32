#pragma once
#include "ui/shell/screenbase.h"

// The full-window menu page of the top bar. A titled panel until its pages are built; OK closes it.
class ComplexMenuDialog : public BaseDialog {
  Q_OBJECT

 public:
  ComplexMenuDialog(QWidget* parent, int page);

  int page;

 signals:
  void ReloadTeamLeaueMenu();
  void updateMainScreen();
  void ReloadUpperArea();
  void updateUpperArea(int nation, int league, int team, int player, int staff);
};
