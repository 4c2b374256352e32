/*
 * Ranks single seasons of the current league in one statistic. The constructors store the
 * statistic and, after a restore, the league; updateScreen then takes the league from
 * g_CurrentLeague and fills the table through FillSeasonLeaderScreen. Destruction saves league id
 * and statistic for the next restore.
 */
#include "ui/screens/history/leaguehistoryleaderboardsseasonscreen.h"

#include "ui/screens/history/leadertable.h"
#include "ui/shell/selection.h"
#include "world/players/playerlists.h"
#include "world/records/base/navhistory.h"
#include "world/records/store/worldlists.h"

LeagueHistoryLeaderboardsSeasonScreen::LeagueHistoryLeaderboardsSeasonScreen(QWidget* parent, int statistic)
    : LeaderListScreen(parent, kScreenId, statistic) {}

LeagueHistoryLeaderboardsSeasonScreen::LeagueHistoryLeaderboardsSeasonScreen(const CHistoryEntry& entry,
                                                                             QWidget* parent)
    : LeaderListScreen(parent, kScreenId, HistoryParam(entry, 1, 0)),
      league(GetLeagueByIndex(HistoryParam(entry, 0, -1))) {}

LeagueHistoryLeaderboardsSeasonScreen::~LeagueHistoryLeaderboardsSeasonScreen() { SaveToHistory(); }

void LeagueHistoryLeaderboardsSeasonScreen::SaveToHistory() {
  PushScreenHistory(screenId, {league ? league->id : -1, statistic});
}

void LeagueHistoryLeaderboardsSeasonScreen::updateScreen() {
  HistoryFillGuard guard(this);
  if (!guard.Entered()) return;
  league = GetLeagueByIndex(g_CurrentLeague);
  emit updateUpperAreaInfo(-1, g_CurrentLeague, -1, -1, -1, -1, false, false, -1);
  // The browse list is shared between screens, so it is emptied only after the guard was entered;
  // a refused fill leaves it untouched.
  g_PlayerBrowseList.clear();
  FillSeasonLeaderScreen(this, guard, view.table, league);
}
