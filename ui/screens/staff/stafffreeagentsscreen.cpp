#include "ui/screens/staff/stafffreeagentsscreen.h"

#include "world/records/base/navhistory.h"

StaffFreeAgentsScreen::StaffFreeAgentsScreen(QWidget* parent) : ScreenBase(parent, kScreenId) {
  LayOutPlaceholderScreen(this, tr("Staff Free Agents"));
}

StaffFreeAgentsScreen::StaffFreeAgentsScreen(const CHistoryEntry&, QWidget* parent) : StaffFreeAgentsScreen(parent) {}

StaffFreeAgentsScreen::~StaffFreeAgentsScreen() { SaveToHistory(); }

void StaffFreeAgentsScreen::SaveToHistory() { PushScreenHistory(screenId, {}); }

void StaffFreeAgentsScreen::updateScreen() {}
