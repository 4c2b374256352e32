/*
 * Ranks a team's single seasons in one statistic, with the fill running under a guard that is also
 * passed to the shared fill function. The team comes from the selection at each fill and is saved
 * with the statistic on destruction.
 */
#include "ui/screens/history/teamhistoryleaderboardsseasonscreen.h"

#include "ui/screens/history/leadertable.h"
#include "ui/shell/selection.h"
#include "world/players/playerlists.h"
#include "world/records/base/navhistory.h"
#include "world/records/store/worldlists.h"

TeamHistoryLeaderboardsSeasonScreen::TeamHistoryLeaderboardsSeasonScreen(QWidget* parent, int statistic)
    : LeaderListScreen(parent, kScreenId, statistic) {}

TeamHistoryLeaderboardsSeasonScreen::TeamHistoryLeaderboardsSeasonScreen(const CHistoryEntry& entry, QWidget* parent)
    : LeaderListScreen(parent, kScreenId, HistoryParam(entry, 1, 0)),
      team(GetTeamByIndex(HistoryParam(entry, 0, -1))) {}

TeamHistoryLeaderboardsSeasonScreen::~TeamHistoryLeaderboardsSeasonScreen() { SaveToHistory(); }

void TeamHistoryLeaderboardsSeasonScreen::SaveToHistory() {
  PushScreenHistory(screenId, {team ? team->id : -1, statistic});
}

void TeamHistoryLeaderboardsSeasonScreen::updateScreen() {
  HistoryFillGuard guard(this);
  // Leaving here keeps the shared browse list intact, as it is cleared only once the guard has
  // been entered.
  if (!guard.Entered()) return;
  team = GetTeamByIndex(g_SelectedTeam);
  emit updateUpperAreaInfo(-1, -1, g_SelectedTeam, -1, -1, -1, false, false, -1);
  view.table->setHeaderStyle(team);
  g_PlayerBrowseList.clear();
  FillSeasonLeaderScreen(this, guard, view.table, team);
}
