#include "ui/screens/history/teamhistoryleaderboardscareerscreen.h"

#include "ui/screens/history/leadertable.h"
#include "ui/shell/selection.h"
#include "world/players/playerlists.h"
#include "world/records/base/navhistory.h"
#include "world/records/store/worldlists.h"

TeamHistoryLeaderboardsCareerScreen::TeamHistoryLeaderboardsCareerScreen(QWidget* parent, int statistic)
    : ScreenBase(parent, kScreenId), statistic(statistic) {
  setupUi();
}

TeamHistoryLeaderboardsCareerScreen::TeamHistoryLeaderboardsCareerScreen(const CHistoryEntry& entry, QWidget* parent)
    : ScreenBase(parent, kScreenId),
      statistic(HistoryParam(entry, 1, 0)),
      team(GetTeamByIndex(HistoryParam(entry, 0, -1))) {
  setupUi();
}

TeamHistoryLeaderboardsCareerScreen::~TeamHistoryLeaderboardsCareerScreen() { SaveToHistory(); }

void TeamHistoryLeaderboardsCareerScreen::setupUi() {
  view = AddHistoryTable(this);
  SetUpLeaderTable(this, view);
}

void TeamHistoryLeaderboardsCareerScreen::SaveToHistory() {
  PushScreenHistory(screenId, {team ? team->id : -1, statistic});
}

void TeamHistoryLeaderboardsCareerScreen::resizeEvent(QResizeEvent* event) {
  ScreenBase::resizeEvent(event);
  PlaceLeaderTable(this, view);
}

void TeamHistoryLeaderboardsCareerScreen::updateScreen() {
  team = GetTeamByIndex(g_SelectedTeam);
  emit updateUpperAreaInfo(-1, -1, g_SelectedTeam, -1, -1, -1, false, false, -1);
  view.table->setHeaderStyle(team);
  g_PlayerBrowseList.clear();
  FillCareerLeaderScreen(this, view.table, team);
}
