#include "ui/screens/league/schedulescreen.h"

#include "world/records/base/navhistory.h"

ScheduleScreen::ScheduleScreen(QWidget* parent) : ScreenBase(parent, kScreenId) {
  LayOutPlaceholderScreen(this, tr("Schedule"));
}

ScheduleScreen::ScheduleScreen(const CHistoryEntry&, QWidget* parent) : ScheduleScreen(parent) {}

ScheduleScreen::~ScheduleScreen() { SaveToHistory(); }

void ScheduleScreen::SaveToHistory() { PushScreenHistory(screenId, {}); }

void ScheduleScreen::updateScreen() {}
