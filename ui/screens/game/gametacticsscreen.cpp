#include "ui/screens/game/gametacticsscreen.h"

GameTacticsScreen::GameTacticsScreen(QWidget* parent) : ScreenBase(parent, kScreenId) {
  LayOutPlaceholderScreen(this, tr("Game Tactics"));
}

GameTacticsScreen::~GameTacticsScreen() { SaveToHistory(); }

void GameTacticsScreen::SaveToHistory() {}

void GameTacticsScreen::updateScreen() {}
