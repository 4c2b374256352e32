#include "ui/screens/history/teamhistoryleaderboardscareerscreen.h"

#include "world/records/base/navhistory.h"

TeamHistoryLeaderboardsCareerScreen::TeamHistoryLeaderboardsCareerScreen(QWidget* parent, int statistic)
    : ScreenBase(parent, kScreenId), statistic(statistic) {
  LayOutPlaceholderScreen(this, tr("Team Career Leaders"));
}

TeamHistoryLeaderboardsCareerScreen::TeamHistoryLeaderboardsCareerScreen(const CHistoryEntry& entry, QWidget* parent)
    : TeamHistoryLeaderboardsCareerScreen(parent, HistoryParam(entry, 0, 0)) {}

TeamHistoryLeaderboardsCareerScreen::~TeamHistoryLeaderboardsCareerScreen() { SaveToHistory(); }

void TeamHistoryLeaderboardsCareerScreen::SaveToHistory() { PushScreenHistory(screenId, {statistic}); }

void TeamHistoryLeaderboardsCareerScreen::updateScreen() {}
