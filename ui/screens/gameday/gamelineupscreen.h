#pragma once
#include "ui/shell/screenbase.h"

// The lineup editor during a live game. A titled page until its content is built.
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
};
