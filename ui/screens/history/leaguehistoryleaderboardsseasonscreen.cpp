#include "ui/screens/history/leaguehistoryleaderboardsseasonscreen.h"

#include "ui/screens/history/leadertable.h"
#include "ui/shell/selection.h"
#include "world/players/playerlists.h"
#include "world/records/base/navhistory.h"
#include "world/records/store/worldlists.h"

LeagueHistoryLeaderboardsSeasonScreen::LeagueHistoryLeaderboardsSeasonScreen(QWidget* parent, int statistic)
    : ScreenBase(parent, kScreenId), statistic(statistic) {
  setupUi();
}

LeagueHistoryLeaderboardsSeasonScreen::LeagueHistoryLeaderboardsSeasonScreen(const CHistoryEntry& entry,
                                                                             QWidget* parent)
    : ScreenBase(parent, kScreenId),
      statistic(HistoryParam(entry, 1, 0)),
      league(GetLeagueByIndex(HistoryParam(entry, 0, -1))) {
  setupUi();
}

LeagueHistoryLeaderboardsSeasonScreen::~LeagueHistoryLeaderboardsSeasonScreen() { SaveToHistory(); }

void LeagueHistoryLeaderboardsSeasonScreen::setupUi() {
  view = AddHistoryTable(this);
  SetUpLeaderTable(this, view);
}

void LeagueHistoryLeaderboardsSeasonScreen::SaveToHistory() {
  PushScreenHistory(screenId, {league ? league->id : -1, statistic});
}

void LeagueHistoryLeaderboardsSeasonScreen::resizeEvent(QResizeEvent* event) {
  ScreenBase::resizeEvent(event);
  PlaceLeaderTable(this, view);
}

void LeagueHistoryLeaderboardsSeasonScreen::updateScreen() {
  HistoryFillGuard guard(this);
  if (!guard.Entered()) return;
  league = GetLeagueByIndex(g_CurrentLeague);
  emit updateUpperAreaInfo(-1, g_CurrentLeague, -1, -1, -1, -1, false, false, -1);
  g_PlayerBrowseList.clear();
  FillSeasonLeaderScreen(this, guard, view.table, league);
}
