#pragma once
#include "ui/shell/screenbase.h"

// The report of the live game. A titled page until its content is built.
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
  void openGameReportPlayerstatsScreen();

 public slots:
  void updateScreen() override;
};
