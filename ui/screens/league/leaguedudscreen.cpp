#include "ui/screens/league/leaguedudscreen.h"

#include "world/records/base/navhistory.h"

LeagueDudScreen::LeagueDudScreen(QWidget* parent) : ScreenBase(parent, kScreenId) {
  LayOutPlaceholderScreen(this, tr("League News Network"));
}

LeagueDudScreen::LeagueDudScreen(const CHistoryEntry&, QWidget* parent) : LeagueDudScreen(parent) {}

LeagueDudScreen::~LeagueDudScreen() { SaveToHistory(); }

void LeagueDudScreen::SaveToHistory() { PushScreenHistory(screenId, {}); }

void LeagueDudScreen::updateScreen() {}
