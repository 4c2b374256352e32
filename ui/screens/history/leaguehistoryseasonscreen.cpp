#include "ui/screens/history/leaguehistoryseasonscreen.h"

#include "world/records/base/navhistory.h"

LeagueHistorySeasonScreen::LeagueHistorySeasonScreen(QWidget* parent, int season)
    : ScreenBase(parent, kScreenId), season(season) {
  LayOutPlaceholderScreen(this, tr("League Season"));
}

LeagueHistorySeasonScreen::LeagueHistorySeasonScreen(const CHistoryEntry& entry, QWidget* parent)
    : LeagueHistorySeasonScreen(parent, HistoryParam(entry, 0, -1)) {}

LeagueHistorySeasonScreen::~LeagueHistorySeasonScreen() { SaveToHistory(); }

void LeagueHistorySeasonScreen::SaveToHistory() { PushScreenHistory(screenId, {season}); }

void LeagueHistorySeasonScreen::updateScreen() {}
