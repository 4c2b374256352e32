#include "ui/screens/team/teamschedulescreen.h"

#include "world/records/base/navhistory.h"

TeamScheduleScreen::TeamScheduleScreen(QWidget* parent) : ScreenBase(parent, kScreenId) {
  LayOutPlaceholderScreen(this, tr("Team Schedule"));
}

TeamScheduleScreen::TeamScheduleScreen(const CHistoryEntry&, QWidget* parent) : TeamScheduleScreen(parent) {}

TeamScheduleScreen::~TeamScheduleScreen() { SaveToHistory(); }

void TeamScheduleScreen::SaveToHistory() { PushScreenHistory(screenId, {}); }

void TeamScheduleScreen::updateScreen() {}
