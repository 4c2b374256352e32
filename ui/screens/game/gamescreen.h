#pragma once
#include "ui/shell/screenbase.h"

// The live game screen (id 59). Until its issue builds the rink it is a titled page over the
// whole content area that holds the keyboard while it lives.
class GameScreen : public ScreenBase {
  Q_OBJECT

 public:
  static constexpr int kScreenId = 59;

  explicit GameScreen(QWidget* parent);
  ~GameScreen() override;

  void SaveToHistory() override {}
  // Whether the user advances the play-by-play himself and the advance control is enabled.
  bool CanAdvancePlayByPlay() const { return false; }
  void ShowNextPlay() {}

 signals:
  void openGameLineupScreen();
  void openGameTacticScreen();
  void openGameStatsScreen();
  void openGameReportScreen();
  void openPlayerInfoGameScreen();
  void openLabelLink(QString link);
  void closeMatch();
  void openQuestionDialog(int id);

 public slots:
  void updateScreen() override {}
  // Plays the rest of the game without showing it.
  void simToEnd();
};
