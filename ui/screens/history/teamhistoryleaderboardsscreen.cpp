#include "ui/screens/history/teamhistoryleaderboardsscreen.h"

#include "world/records/base/navhistory.h"

TeamHistoryLeaderboardsScreen::TeamHistoryLeaderboardsScreen(QWidget* parent) : ScreenBase(parent, kScreenId) {
  LayOutPlaceholderScreen(this, tr("Team Leaderboards"));
}

TeamHistoryLeaderboardsScreen::TeamHistoryLeaderboardsScreen(const CHistoryEntry&, QWidget* parent)
    : TeamHistoryLeaderboardsScreen(parent) {}

TeamHistoryLeaderboardsScreen::~TeamHistoryLeaderboardsScreen() { SaveToHistory(); }

void TeamHistoryLeaderboardsScreen::SaveToHistory() { PushScreenHistory(screenId, {}); }

void TeamHistoryLeaderboardsScreen::updateScreen() {}
