#include "ui/screens/history/leaguehistoryleaderboardscareerscreen.h"

#include "world/records/base/navhistory.h"

LeagueHistoryLeaderboardsCareerScreen::LeagueHistoryLeaderboardsCareerScreen(QWidget* parent, int statistic)
    : ScreenBase(parent, kScreenId), statistic(statistic) {
  LayOutPlaceholderScreen(this, tr("League Career Leaders"));
}

LeagueHistoryLeaderboardsCareerScreen::LeagueHistoryLeaderboardsCareerScreen(const CHistoryEntry& entry,
                                                                             QWidget* parent)
    : LeagueHistoryLeaderboardsCareerScreen(parent, HistoryParam(entry, 0, 0)) {}

LeagueHistoryLeaderboardsCareerScreen::~LeagueHistoryLeaderboardsCareerScreen() { SaveToHistory(); }

void LeagueHistoryLeaderboardsCareerScreen::SaveToHistory() { PushScreenHistory(screenId, {statistic}); }

void LeagueHistoryLeaderboardsCareerScreen::updateScreen() {}
