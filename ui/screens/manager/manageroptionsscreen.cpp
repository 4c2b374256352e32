#include "ui/screens/manager/manageroptionsscreen.h"

#include "world/records/base/navhistory.h"

ManagerOptionsScreen::ManagerOptionsScreen(QWidget* parent) : ScreenBase(parent, kScreenId) {
  LayOutPlaceholderScreen(this, tr("Manager Options"));
}

ManagerOptionsScreen::ManagerOptionsScreen(const CHistoryEntry&, QWidget* parent) : ManagerOptionsScreen(parent) {}

ManagerOptionsScreen::~ManagerOptionsScreen() { SaveToHistory(); }

void ManagerOptionsScreen::SaveToHistory() { PushScreenHistory(screenId, {}); }

void ManagerOptionsScreen::updateScreen() {}

void ManagerOptionsScreen::setTeamControl(bool human) {}
