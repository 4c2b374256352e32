#pragma once
#include "ui/screens/history/leaderlistscreen.h"

class CHistoryEntry;
class CTeam;

// The selected team's single-season leaders in one statistic: the hundred best regular seasons
// of its history entries, gathered season by season behind the progress bar.
class TeamHistoryLeaderboardsSeasonScreen : public LeaderListScreen {
  Q_OBJECT

 public:
  static constexpr ScreenId kScreenId = ScreenId::kTeamHistoryLeaderboardsSeason;

  TeamHistoryLeaderboardsSeasonScreen(QWidget* parent, int statistic);
  // From the history state [team id, statistic].
  TeamHistoryLeaderboardsSeasonScreen(const CHistoryEntry& entry, QWidget* parent);
  ~TeamHistoryLeaderboardsSeasonScreen() override;

  void SaveToHistory() override;

  CTeam* team = nullptr;  // the ranked team, taken from the selection at every fill

 public slots:
  void updateScreen() override;
};
