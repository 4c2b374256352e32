#pragma once
#include "ui/screens/history/leaderlistscreen.h"

class CHistoryEntry;
class CLeague;

// The current league's single-season leaders in one statistic: the hundred best regular seasons
// of its season table and the running season, gathered season by season behind the progress bar.
class LeagueHistoryLeaderboardsSeasonScreen : public LeaderListScreen {
  Q_OBJECT

 public:
  static constexpr ScreenId kScreenId = ScreenId::kLeagueHistoryLeaderboardsSeason;

  LeagueHistoryLeaderboardsSeasonScreen(QWidget* parent, int statistic);
  // From the history state [league id, statistic].
  LeagueHistoryLeaderboardsSeasonScreen(const CHistoryEntry& entry, QWidget* parent);
  ~LeagueHistoryLeaderboardsSeasonScreen() override;

  void SaveToHistory() override;

  CLeague* league = nullptr;  // the ranked league, taken from the selection at every fill

 public slots:
  void updateScreen() override;
};
