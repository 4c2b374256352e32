/*
 * Shows the best seasons and careers of the league at g_CurrentLeague, skaters or goalies as
 * `view` says. Both constructors build the widgets and leave the filling to updateScreen, which
 * looks the league up anew. A league restored from history therefore lasts only until the first
 * fill. Picking the other boards refills, and a board link goes to the shared overview code
 * together with the two signals that open the full lists.
 */
#include "ui/screens/history/leaguehistoryleaderboardsscreen.h"

#include <QResizeEvent>

#include "ui/shell/selection.h"
#include "world/leagues/league.h"
#include "world/records/base/navhistory.h"
#include "world/records/store/worldlists.h"

LeagueHistoryLeaderboardsScreen::LeagueHistoryLeaderboardsScreen(QWidget* parent) : HistoryScreen(parent, kScreenId) {
  setAttribute(Qt::WA_DeleteOnClose);
  setupUi();
}

LeagueHistoryLeaderboardsScreen::LeagueHistoryLeaderboardsScreen(const CHistoryEntry& entry, QWidget* parent)
    : HistoryScreen(parent, kScreenId) {
  setAttribute(Qt::WA_DeleteOnClose);
  league = GetLeagueByIndex(HistoryParam(entry, 0, -1));
  // A saved value other than 1 falls back to the skater boards, so `view` stays 0 or 1.
  view = HistoryParam(entry, 1, 0) == 1 ? 1 : 0;
  setupUi();
}

LeagueHistoryLeaderboardsScreen::~LeagueHistoryLeaderboardsScreen() { SaveToHistory(); }

void LeagueHistoryLeaderboardsScreen::SaveToHistory() { PushScreenHistory(screenId, {league ? league->id : -1, view}); }

void LeagueHistoryLeaderboardsScreen::setupUi() {
  SetUpHistoryScreen(this);
  overview = BuildLeaderboardsOverview(this);
}

void LeagueHistoryLeaderboardsScreen::resizeEvent(QResizeEvent* event) {
  PlaceHistoryScreen(this);
  PlaceLeaderboardsOverview(overview, event->size());
}

void LeagueHistoryLeaderboardsScreen::updateScreen() {
  HistoryFillGuard guard(this);
  if (!guard.Entered()) return;
  league = GetLeagueByIndex(g_CurrentLeague);
  emit updateUpperAreaInfo(-1, g_CurrentLeague, -1, -1, -1, -1, false, false, -1);
  RunLeaderboardsOverview(this, guard, overview, {league, nullptr});
}

void LeagueHistoryLeaderboardsScreen::TableContentSlot(int index) {
  view = index == 1 ? 1 : 0;
  updateScreen();
}

void LeagueHistoryLeaderboardsScreen::openLabelLinkSlot(QString link) {
  const int code = OpenLeaderboardsOverviewLink(
      link, view, this, &LeagueHistoryLeaderboardsScreen::openLeagueHistoryLeaderboardsCareerScreen,
      &LeagueHistoryLeaderboardsScreen::openLeagueHistoryLeaderboardsSeasonScreen);
  // A negative code leaves the code of the last board in place.
  if (code >= 0) statisticCode = code;
}
