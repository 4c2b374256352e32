#include "ui/screens/team/teameditscreen.h"

#include "world/records/base/navhistory.h"

TeamEditScreen::TeamEditScreen(QWidget* parent) : ScreenBase(parent, kScreenId) {
  LayOutPlaceholderScreen(this, tr("Team Editor"));
}

TeamEditScreen::TeamEditScreen(const CHistoryEntry&, QWidget* parent) : TeamEditScreen(parent) {}

TeamEditScreen::~TeamEditScreen() { SaveToHistory(); }

void TeamEditScreen::SaveToHistory() { PushScreenHistory(screenId, {}); }

void TeamEditScreen::updateScreen() {}

void TeamEditScreen::colorSelected(QColor colour) {}
