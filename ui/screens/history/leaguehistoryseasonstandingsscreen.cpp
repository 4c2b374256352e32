#include "ui/screens/history/leaguehistoryseasonstandingsscreen.h"

#include "world/records/base/navhistory.h"

LeagueHistorySeasonStandingsScreen::LeagueHistorySeasonStandingsScreen(QWidget* parent, int season)
    : ScreenBase(parent, kScreenId), season(season) {
  LayOutPlaceholderScreen(this, tr("Season Standings"));
}

LeagueHistorySeasonStandingsScreen::LeagueHistorySeasonStandingsScreen(const CHistoryEntry& entry, QWidget* parent)
    : LeagueHistorySeasonStandingsScreen(parent, HistoryParam(entry, 0, -1)) {}

LeagueHistorySeasonStandingsScreen::~LeagueHistorySeasonStandingsScreen() { SaveToHistory(); }

void LeagueHistorySeasonStandingsScreen::SaveToHistory() { PushScreenHistory(screenId, {season}); }

void LeagueHistorySeasonStandingsScreen::updateScreen() {}
