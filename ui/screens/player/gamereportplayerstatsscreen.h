#pragma once
#include "ui/shell/screenbase.h"

// The selected player's profile during a live game, shown in place of the game. A titled page with
// its way back to the game until its content is built.
class GameReportPlayerstatsScreen : public ScreenBase {
  Q_OBJECT

 public:
  static constexpr ScreenId kScreenId = ScreenId::kGameReportPlayerstats;

  explicit GameReportPlayerstatsScreen(QWidget* parent);
  ~GameReportPlayerstatsScreen() override;

  void SaveToHistory() override;

 signals:
  void openGameScreen();

 public slots:
  void updateScreen() override;
};
