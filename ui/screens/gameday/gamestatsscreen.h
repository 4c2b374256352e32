#pragma once
#include "ui/shell/screenbase.h"

// The statistics of the live game. A titled page under the in-game tab row until its
// content is built.
class GameStatsScreen : public ScreenBase {
  Q_OBJECT

 public:
  static constexpr ScreenId kScreenId = ScreenId::kGameStats;

  explicit GameStatsScreen(QWidget* parent);
  ~GameStatsScreen() override;

  void SaveToHistory() override;

 signals:
  void openGameScreen();
  void openGameLineupScreen();
  void openGameTacticScreen();
  void openGameStatsScreen();
  void openGameReportScreen();

 public slots:
  void updateScreen() override;

 private:
  int teamIndex;  // the selected team when the screen was built: the tab row's colours
};
