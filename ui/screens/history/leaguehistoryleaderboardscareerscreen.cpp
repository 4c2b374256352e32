/*
 * Shows a league's career leaders for one statistic. The base class sets up the table, and
 * updateScreen takes the league from the global selection and hands it to the shared fill, which
 * also connects the links. League and statistic are saved on destruction.
 */
#include "ui/screens/history/leaguehistoryleaderboardscareerscreen.h"

#include "ui/screens/history/leadertable.h"
#include "ui/shell/selection.h"
#include "world/players/playerlists.h"
#include "world/records/base/navhistory.h"
#include "world/records/store/worldlists.h"

LeagueHistoryLeaderboardsCareerScreen::LeagueHistoryLeaderboardsCareerScreen(QWidget* parent, int statistic)
    : LeaderListScreen(parent, kScreenId, statistic) {}

// The entry holds the league id and then the statistic. Only the statistic outlasts a fill, since
// updateScreen replaces the league.
LeagueHistoryLeaderboardsCareerScreen::LeagueHistoryLeaderboardsCareerScreen(const CHistoryEntry& entry,
                                                                             QWidget* parent)
    : LeaderListScreen(parent, kScreenId, HistoryParam(entry, 1, 0)),
      league(GetLeagueByIndex(HistoryParam(entry, 0, -1))) {}

LeagueHistoryLeaderboardsCareerScreen::~LeagueHistoryLeaderboardsCareerScreen() { SaveToHistory(); }

void LeagueHistoryLeaderboardsCareerScreen::SaveToHistory() {
  PushScreenHistory(screenId, {league ? league->id : -1, statistic});
}

void LeagueHistoryLeaderboardsCareerScreen::updateScreen() {
  league = GetLeagueByIndex(g_CurrentLeague);
  emit updateUpperAreaInfo(-1, g_CurrentLeague, -1, -1, -1, -1, false, false, -1);
  g_PlayerBrowseList.clear();
  FillCareerLeaderScreen(this, view.table, league);
}
