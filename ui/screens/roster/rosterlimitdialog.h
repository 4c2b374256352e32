#pragma once
#include "ui/shell/screenbase.h"

class QLabel;

// Asks, refuses or carries out one roster move (the move's code, the team it concerns) for the
// selected player. The player and the team are bound when the dialog is built.
class RosterLimitDialog : public BaseDialog {
  Q_OBJECT

 public:
  RosterLimitDialog(QWidget* parent, int code, int team, int width, int height, const QString& title,
                    const QString& message, const QString& okText, const QString& cancelText);

  int code;              // the roster move asked for
  int team;              // the team's index in the team list, -1 none
  qint32 playerId = -1;  // the player asked about
  QLabel* textLabel = nullptr;

 public slots:
  void okReactionSlot() override;

 signals:
  void ReloadRosterScreen();
  void UpdateMainScreen();
  void UpdateUpperAreaInfo(int nation, int league, int team, int player, int staff);
  void UpdateWaiverWidget();
  void openMessageDialog(QString title, QString text, QString ok, QString cancel, QString help);
  // team -1: no team wants the player.
  void openTradeEligibleAnswer(int team, int player);
};
