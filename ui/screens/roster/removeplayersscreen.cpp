#include "ui/screens/roster/removeplayersscreen.h"

#include "world/records/base/navhistory.h"

RemovePlayersScreen::RemovePlayersScreen(QWidget* parent) : ScreenBase(parent, kScreenId) {
  LayOutPlaceholderScreen(this, tr("Roster Cut-Down"));
}

RemovePlayersScreen::RemovePlayersScreen(const CHistoryEntry&, QWidget* parent) : RemovePlayersScreen(parent) {}

RemovePlayersScreen::~RemovePlayersScreen() { SaveToHistory(); }

void RemovePlayersScreen::SaveToHistory() { PushScreenHistory(screenId, {}); }

void RemovePlayersScreen::updateScreen() {}
