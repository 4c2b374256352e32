#include "ui/screens/gameday/gamelineupscreen.h"

GameLineupScreen::GameLineupScreen(QWidget* parent) : ScreenBase(parent, kScreenId) {
  LayOutPlaceholderScreen(this, tr("Game Lineup"));
}

GameLineupScreen::~GameLineupScreen() { SaveToHistory(); }

void GameLineupScreen::SaveToHistory() {}

void GameLineupScreen::updateScreen() {}
