#pragma once
#include "ui/shell/screenbase.h"

// The report of the live game. A titled page under the in-game tab row until its
// content is built.
class GameReportScreen : public ScreenBase {
  Q_OBJECT

 public:
  static constexpr ScreenId kScreenId = ScreenId::kGameReport;

  explicit GameReportScreen(QWidget* parent);
  ~GameReportScreen() override;

  void SaveToHistory() override;

 signals:
  void openGameScreen();
  void openGameLineupScreen();
  void openGameTacticScreen();
  void openGameStatsScreen();
  // Its own tab's signal: the tab is disabled and the screen manager leaves it unconnected.
  void openGameReportScreen();
  void openGameReportPlayerstatsScreen();

 public slots:
  void updateScreen() override;

 private:
  int teamIndex;  // the selected team when the screen was built: the tab row's colours
};
