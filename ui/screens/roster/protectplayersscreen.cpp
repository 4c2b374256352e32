#include "ui/screens/roster/protectplayersscreen.h"

#include "world/records/base/navhistory.h"

ProtectPlayersScreen::ProtectPlayersScreen(QWidget* parent) : ScreenBase(parent, kScreenId) {
  LayOutPlaceholderScreen(this, tr("Protection List"));
}

ProtectPlayersScreen::ProtectPlayersScreen(const CHistoryEntry&, QWidget* parent) : ProtectPlayersScreen(parent) {}

ProtectPlayersScreen::~ProtectPlayersScreen() { SaveToHistory(); }

void ProtectPlayersScreen::SaveToHistory() { PushScreenHistory(screenId, {}); }

void ProtectPlayersScreen::updateScreen() {}

void ProtectPlayersScreen::FinalizeProtection() {}

void ProtectPlayersScreen::AskAssistant() {}
