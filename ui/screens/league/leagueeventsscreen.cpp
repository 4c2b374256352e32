#include "ui/screens/league/leagueeventsscreen.h"

#include "world/records/base/navhistory.h"

LeagueEventsScreen::LeagueEventsScreen(QWidget* parent) : ScreenBase(parent, kScreenId) {
  LayOutPlaceholderScreen(this, tr("League Events"));
}

LeagueEventsScreen::LeagueEventsScreen(const CHistoryEntry&, QWidget* parent) : LeagueEventsScreen(parent) {}

LeagueEventsScreen::~LeagueEventsScreen() { SaveToHistory(); }

void LeagueEventsScreen::SaveToHistory() { PushScreenHistory(screenId, {}); }

void LeagueEventsScreen::updateScreen() {}
