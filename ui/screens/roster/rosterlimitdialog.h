#pragma once
#include "ui/shell/screenbase.h"

// Confirms a roster move that touches a roster limit (the move's code, the team). A titled panel
// until its content is built; Yes and No close it.
class RosterLimitDialog : public BaseDialog {
  Q_OBJECT

 public:
  RosterLimitDialog(QWidget* parent, int code, int team, int width, int height, const QString& title,
                    const QString& message, const QString& okText, const QString& cancelText);

  int code;  // the roster move asked for
  int team;  // the team's index in the team list

 signals:
  void ReloadRosterScreen();
  void UpdateMainScreen();
  void UpdateUpperAreaInfo(int nation, int league, int team, int player, int staff);
  void UpdateWaiverWidget();
  void openMessageDialog(QString title, QString text, QString ok, QString cancel, QString help);
  // team -1: no team wants the player.
  void openTradeEligibleAnswer(int team, int player);
};
