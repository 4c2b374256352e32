#include "ui/screens/league/leaguehomescreen.h"

#include "world/records/base/navhistory.h"

LeagueHomeScreen::LeagueHomeScreen(QWidget* parent) : ScreenBase(parent, kScreenId) {
  LayOutPlaceholderScreen(this, tr("League Home"));
}

LeagueHomeScreen::LeagueHomeScreen(const CHistoryEntry&, QWidget* parent) : LeagueHomeScreen(parent) {}

LeagueHomeScreen::~LeagueHomeScreen() { SaveToHistory(); }

void LeagueHomeScreen::SaveToHistory() { PushScreenHistory(screenId, {}); }

void LeagueHomeScreen::updateScreen() {}
