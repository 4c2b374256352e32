#include "ui/screens/history/teamhistoryleaderboardsseasonscreen.h"

#include "world/records/base/navhistory.h"

TeamHistoryLeaderboardsSeasonScreen::TeamHistoryLeaderboardsSeasonScreen(QWidget* parent, int statistic)
    : ScreenBase(parent, kScreenId), statistic(statistic) {
  LayOutPlaceholderScreen(this, tr("Team Single-Season Leaders"));
}

TeamHistoryLeaderboardsSeasonScreen::TeamHistoryLeaderboardsSeasonScreen(const CHistoryEntry& entry, QWidget* parent)
    : TeamHistoryLeaderboardsSeasonScreen(parent, HistoryParam(entry, 0, 0)) {}

TeamHistoryLeaderboardsSeasonScreen::~TeamHistoryLeaderboardsSeasonScreen() { SaveToHistory(); }

void TeamHistoryLeaderboardsSeasonScreen::SaveToHistory() { PushScreenHistory(screenId, {statistic}); }

void TeamHistoryLeaderboardsSeasonScreen::updateScreen() {}
