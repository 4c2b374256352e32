#include "ui/screens/simulation/settingsscreen.h"

#include "world/records/base/navhistory.h"

SettingsScreen::SettingsScreen(QWidget* parent) : ScreenBase(parent, kScreenId) {
  LayOutPlaceholderScreen(this, tr("Game Settings"));
}

SettingsScreen::SettingsScreen(const CHistoryEntry& entry, QWidget* parent) : SettingsScreen(parent) {
  page = quint16(HistoryParam(entry, 0, 0));
}

SettingsScreen::~SettingsScreen() { SaveToHistory(); }

void SettingsScreen::SaveToHistory() { PushScreenHistory(screenId, {int(page)}); }

void SettingsScreen::updateScreen() {}
