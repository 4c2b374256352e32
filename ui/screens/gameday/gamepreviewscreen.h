#pragma once
#include "ui/shell/screenbase.h"

// The preview before a live game; its continue button starts the game. A titled page until its
// content is built.
class GamePreviewScreen : public ScreenBase {
  Q_OBJECT

 public:
  static constexpr int kScreenId = 22;

  explicit GamePreviewScreen(QWidget* parent);
  ~GamePreviewScreen() override;

  void SaveToHistory() override;

 signals:
  void openGameScreen();

 public slots:
  void updateScreen() override;
};
