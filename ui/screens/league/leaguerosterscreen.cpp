#include "ui/screens/league/leaguerosterscreen.h"

#include "world/records/base/navhistory.h"

LeagueRosterScreen::LeagueRosterScreen(QWidget* parent, int listMode)
    : ScreenBase(parent, kScreenId), listMode(listMode) {
  LayOutPlaceholderScreen(this, tr("League Rosters"));
}

LeagueRosterScreen::LeagueRosterScreen(const CHistoryEntry& entry, QWidget* parent)
    : LeagueRosterScreen(parent, HistoryParam(entry, 0, 0)) {}

LeagueRosterScreen::~LeagueRosterScreen() { SaveToHistory(); }

void LeagueRosterScreen::SaveToHistory() { PushScreenHistory(screenId, {listMode}); }

void LeagueRosterScreen::updateScreen() {}
