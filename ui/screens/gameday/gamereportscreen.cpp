#include "ui/screens/gameday/gamereportscreen.h"

GameReportScreen::GameReportScreen(QWidget* parent) : ScreenBase(parent, kScreenId) {
  LayOutPlaceholderScreen(this, tr("Game Report"));
}

GameReportScreen::~GameReportScreen() { SaveToHistory(); }

void GameReportScreen::SaveToHistory() {}

void GameReportScreen::updateScreen() {}
