/*
 * Ranks a team's careers in the one statistic held by the base class. Each fill resolves the
 * selected team again, so a team restored from history serves only until the first fill, and
 * destruction saves the team shown last.
 */
#include "ui/screens/history/teamhistoryleaderboardscareerscreen.h"

#include "ui/screens/history/leadertable.h"
#include "ui/shell/selection.h"
#include "world/players/playerlists.h"
#include "world/records/base/navhistory.h"
#include "world/records/store/worldlists.h"

TeamHistoryLeaderboardsCareerScreen::TeamHistoryLeaderboardsCareerScreen(QWidget* parent, int statistic)
    : LeaderListScreen(parent, kScreenId, statistic) {}

TeamHistoryLeaderboardsCareerScreen::TeamHistoryLeaderboardsCareerScreen(const CHistoryEntry& entry, QWidget* parent)
    : LeaderListScreen(parent, kScreenId, HistoryParam(entry, 1, 0)),
      team(GetTeamByIndex(HistoryParam(entry, 0, -1))) {}

TeamHistoryLeaderboardsCareerScreen::~TeamHistoryLeaderboardsCareerScreen() { SaveToHistory(); }

void TeamHistoryLeaderboardsCareerScreen::SaveToHistory() {
  PushScreenHistory(screenId, {team ? team->id : -1, statistic});
}

void TeamHistoryLeaderboardsCareerScreen::updateScreen() {
  team = GetTeamByIndex(g_SelectedTeam);
  emit updateUpperAreaInfo(-1, -1, g_SelectedTeam, -1, -1, -1, false, false, -1);
  view.table->setHeaderStyle(team);
  // The browse list is shared between screens, so entries left by an earlier one are dropped
  // before the new fill.
  g_PlayerBrowseList.clear();
  FillCareerLeaderScreen(this, view.table, team);
}
