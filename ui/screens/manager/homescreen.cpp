#include "ui/screens/manager/homescreen.h"

#include "world/records/base/navhistory.h"

HomeScreen::HomeScreen(QWidget* parent) : ScreenBase(parent, kScreenId) {
  LayOutPlaceholderScreen(this, tr("Manager Home"));
}

HomeScreen::HomeScreen(const CHistoryEntry&, QWidget* parent) : HomeScreen(parent) {}

HomeScreen::~HomeScreen() { SaveToHistory(); }

void HomeScreen::SaveToHistory() { PushScreenHistory(screenId, {}); }

void HomeScreen::updateScreen() {}
