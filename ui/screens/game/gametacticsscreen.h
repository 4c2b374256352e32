#pragma once
#include "ui/shell/screenbase.h"

// The tactics during a live game. A titled page under the in-game tab row until its
// content is built.
class GameTacticsScreen : public ScreenBase {
  Q_OBJECT

 public:
  static constexpr ScreenId kScreenId = ScreenId::kGameTactics;

  explicit GameTacticsScreen(QWidget* parent);
  ~GameTacticsScreen() override;

  void SaveToHistory() override;

 signals:
  void openGameScreen();
  void openGameLineupScreen();
  void openGameTacticScreen();
  void openGameStatsScreen();
  void openGameReportScreen();
  void OpenPlayerPopup(int player, bool retired, bool offset);
  void ClosePlayerPopup();
  void openLabelLink(QString link);

 public slots:
  void updateScreen() override;
};
