#include "ui/screens/gameday/gamestatsscreen.h"

GameStatsScreen::GameStatsScreen(QWidget* parent) : ScreenBase(parent, kScreenId) {
  LayOutPlaceholderScreen(this, tr("Game Statistics"));
}

GameStatsScreen::~GameStatsScreen() { SaveToHistory(); }

void GameStatsScreen::SaveToHistory() {}

void GameStatsScreen::updateScreen() {}
