#include "ui/screens/staff/scoutingscreen.h"

#include "world/records/base/navhistory.h"

ScoutingScreen::ScoutingScreen(QWidget* parent) : ScreenBase(parent, kScreenId) {
  LayOutPlaceholderScreen(this, tr("Scouting"));
}

ScoutingScreen::ScoutingScreen(const CHistoryEntry&, QWidget* parent) : ScoutingScreen(parent) {}

ScoutingScreen::~ScoutingScreen() { SaveToHistory(); }

void ScoutingScreen::SaveToHistory() { PushScreenHistory(screenId, {}); }

void ScoutingScreen::updateScreen() {}

void ScoutingScreen::AssignScouts() {}

void ScoutingScreen::ClearScouts() {}
