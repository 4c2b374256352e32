#pragma once
#include "ui/shell/screenbase.h"

// The lineup editor during a live game. A titled page under the in-game tab row
// until its content is built.
class GameLineupScreen : public ScreenBase {
  Q_OBJECT

 public:
  static constexpr ScreenId kScreenId = ScreenId::kGameLineup;

  explicit GameLineupScreen(QWidget* parent);
  ~GameLineupScreen() override;

  void SaveToHistory() override;

 signals:
  void openGameScreen();
  void openGameLineupScreen();
  void openGameTacticScreen();
  void openGameStatsScreen();
  void openGameReportScreen();
  void openMessageDialog(QString title, QString text, QString ok, QString cancel, QString help);
  void openGameReportPlayerstatsScreen();

 public slots:
  void updateScreen() override;
  // The GAME, TACTICS and STATS tabs leave the editor through these.
  void openGameScreenSlot();
  void openGameTacticSlot();
  void openGameStatsSlot();

 private:
  int teamIndex;  // the active human manager's club
};
