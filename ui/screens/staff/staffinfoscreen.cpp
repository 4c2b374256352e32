#include "ui/screens/staff/staffinfoscreen.h"

#include "world/records/base/navhistory.h"

StaffInfoScreen::StaffInfoScreen(QWidget* parent) : ScreenBase(parent, kScreenId) {
  LayOutPlaceholderScreen(this, tr("Staff Profile"));
}

StaffInfoScreen::StaffInfoScreen(const CHistoryEntry&, QWidget* parent) : StaffInfoScreen(parent) {}

StaffInfoScreen::~StaffInfoScreen() { SaveToHistory(); }

void StaffInfoScreen::SaveToHistory() { PushScreenHistory(screenId, {}); }

void StaffInfoScreen::updateScreen() {}
