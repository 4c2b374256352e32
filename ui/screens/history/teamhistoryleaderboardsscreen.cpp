/*
 * Shows a team's leaderboard records in one table that switches between skaters and goalies. Each
 * fill takes the team from the current selection and the boards from the view member, so choosing
 * a view just sets that member and refills. Team and view are saved on destruction.
 */
#include "ui/screens/history/teamhistoryleaderboardsscreen.h"

#include <QResizeEvent>

#include "ui/shell/selection.h"
#include "world/records/base/navhistory.h"
#include "world/records/store/worldlists.h"
#include "world/teams/team.h"

TeamHistoryLeaderboardsScreen::TeamHistoryLeaderboardsScreen(QWidget* parent) : HistoryScreen(parent, kScreenId) {
  setAttribute(Qt::WA_DeleteOnClose);
  setupUi();
}

TeamHistoryLeaderboardsScreen::TeamHistoryLeaderboardsScreen(const CHistoryEntry& entry, QWidget* parent)
    : HistoryScreen(parent, kScreenId) {
  setAttribute(Qt::WA_DeleteOnClose);
  team = GetTeamByIndex(HistoryParam(entry, 0, -1));
  // Any saved value other than 1 falls back to the skater view, as in TableContentSlot.
  view = HistoryParam(entry, 1, 0) == 1 ? 1 : 0;
  setupUi();
}

TeamHistoryLeaderboardsScreen::~TeamHistoryLeaderboardsScreen() { SaveToHistory(); }

void TeamHistoryLeaderboardsScreen::SaveToHistory() { PushScreenHistory(screenId, {team ? team->id : -1, view}); }

void TeamHistoryLeaderboardsScreen::setupUi() {
  SetUpHistoryScreen(this);
  overview = BuildLeaderboardsOverview(this);
}

void TeamHistoryLeaderboardsScreen::resizeEvent(QResizeEvent* event) {
  PlaceHistoryScreen(this);
  PlaceLeaderboardsOverview(overview, event->size());
}

void TeamHistoryLeaderboardsScreen::updateScreen() {
  // The guard is taken before any state changes, so a fill that is not let in leaves the team and
  // table as they were.
  HistoryFillGuard guard(this);
  if (!guard.Entered()) return;
  team = GetTeamByIndex(g_SelectedTeam);
  emit updateUpperAreaInfo(-1, -1, g_SelectedTeam, -1, -1, -1, false, false, -1);
  table()->setHeaderStyle(team);
  RunLeaderboardsOverview(this, guard, overview, {nullptr, team});
}

void TeamHistoryLeaderboardsScreen::TableContentSlot(int index) {
  view = index == 1 ? 1 : 0;
  updateScreen();
}

void TeamHistoryLeaderboardsScreen::openLabelLinkSlot(QString link) {
  const int code = OpenLeaderboardsOverviewLink(
      link, view, this, &TeamHistoryLeaderboardsScreen::openTeamHistoryLeaderboardsCareerScreen,
      &TeamHistoryLeaderboardsScreen::openTeamHistoryLeaderboardsSeasonScreen);
  // A negative code means no board was opened, and the last statistic is kept.
  if (code >= 0) statisticCode = code;
}
