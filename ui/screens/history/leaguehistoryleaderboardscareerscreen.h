#pragma once
#include "ui/screens/history/leaderlistscreen.h"

class CHistoryEntry;
class CLeague;

// The current league's career leaders in one statistic: the hundred best careers in the league.
class LeagueHistoryLeaderboardsCareerScreen : public LeaderListScreen {
  Q_OBJECT

 public:
  static constexpr ScreenId kScreenId = ScreenId::kLeagueHistoryLeaderboardsCareer;

  LeagueHistoryLeaderboardsCareerScreen(QWidget* parent, int statistic);
  // From the history state [league id, statistic].
  LeagueHistoryLeaderboardsCareerScreen(const CHistoryEntry& entry, QWidget* parent);
  ~LeagueHistoryLeaderboardsCareerScreen() override;

  void SaveToHistory() override;

  CLeague* league = nullptr;  // the ranked league, taken from the selection at every fill

 public slots:
  void updateScreen() override;
};
