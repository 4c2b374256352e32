#include "ui/screens/staff/activescoutingscreen.h"

#include "world/records/base/navhistory.h"

ActiveScoutingScreen::ActiveScoutingScreen(QWidget* parent) : ScreenBase(parent, kScreenId) {
  LayOutPlaceholderScreen(this, tr("Active Scouting"));
}

ActiveScoutingScreen::ActiveScoutingScreen(const CHistoryEntry&, QWidget* parent) : ActiveScoutingScreen(parent) {}

ActiveScoutingScreen::~ActiveScoutingScreen() { SaveToHistory(); }

void ActiveScoutingScreen::SaveToHistory() { PushScreenHistory(screenId, {}); }

void ActiveScoutingScreen::updateScreen() {}
