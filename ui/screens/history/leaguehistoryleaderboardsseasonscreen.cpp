#include "ui/screens/history/leaguehistoryleaderboardsseasonscreen.h"

#include "world/records/base/navhistory.h"

LeagueHistoryLeaderboardsSeasonScreen::LeagueHistoryLeaderboardsSeasonScreen(QWidget* parent, int statistic)
    : ScreenBase(parent, kScreenId), statistic(statistic) {
  LayOutPlaceholderScreen(this, tr("League Single-Season Leaders"));
}

LeagueHistoryLeaderboardsSeasonScreen::LeagueHistoryLeaderboardsSeasonScreen(const CHistoryEntry& entry,
                                                                             QWidget* parent)
    : LeagueHistoryLeaderboardsSeasonScreen(parent, HistoryParam(entry, 0, 0)) {}

LeagueHistoryLeaderboardsSeasonScreen::~LeagueHistoryLeaderboardsSeasonScreen() { SaveToHistory(); }

void LeagueHistoryLeaderboardsSeasonScreen::SaveToHistory() { PushScreenHistory(screenId, {statistic}); }

void LeagueHistoryLeaderboardsSeasonScreen::updateScreen() {}
