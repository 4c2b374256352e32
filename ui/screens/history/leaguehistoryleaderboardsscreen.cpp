#include "ui/screens/history/leaguehistoryleaderboardsscreen.h"

#include "world/records/base/navhistory.h"

LeagueHistoryLeaderboardsScreen::LeagueHistoryLeaderboardsScreen(QWidget* parent) : ScreenBase(parent, kScreenId) {
  LayOutPlaceholderScreen(this, tr("League Leaderboards"));
}

LeagueHistoryLeaderboardsScreen::LeagueHistoryLeaderboardsScreen(const CHistoryEntry&, QWidget* parent)
    : LeagueHistoryLeaderboardsScreen(parent) {}

LeagueHistoryLeaderboardsScreen::~LeagueHistoryLeaderboardsScreen() { SaveToHistory(); }

void LeagueHistoryLeaderboardsScreen::SaveToHistory() { PushScreenHistory(screenId, {}); }

void LeagueHistoryLeaderboardsScreen::updateScreen() {}
