#pragma once
#include "ui/shell/screenbase.h"

// The live game screen (id 59). Until its issue builds the rink it only answers the screen
// manager's questions.
class GameScreen : public ScreenBase {
  Q_OBJECT

 public:
  explicit GameScreen(QWidget* parent);

  void SaveToHistory() override {}
  // Whether the user advances the play-by-play himself and the advance control is enabled.
  bool CanAdvancePlayByPlay() const { return false; }
  void ShowNextPlay() {}

 public slots:
  void updateScreen() override {}
};
