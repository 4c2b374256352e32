#include "ui/screens/team/teamhomescreen.h"

#include "world/records/base/navhistory.h"

TeamHomeScreen::TeamHomeScreen(QWidget* parent) : ScreenBase(parent, kScreenId) {
  LayOutPlaceholderScreen(this, tr("Team Home"));
}

TeamHomeScreen::TeamHomeScreen(const CHistoryEntry&, QWidget* parent) : TeamHomeScreen(parent) {}

TeamHomeScreen::~TeamHomeScreen() { SaveToHistory(); }

void TeamHomeScreen::SaveToHistory() { PushScreenHistory(screenId, {}); }

void TeamHomeScreen::updateScreen() {}
