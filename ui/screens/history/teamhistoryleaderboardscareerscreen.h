#pragma once
#include "ui/screens/history/leaderlistscreen.h"

class CHistoryEntry;
class CTeam;

// The selected team's career leaders in one statistic: the hundred best careers with the team.
class TeamHistoryLeaderboardsCareerScreen : public LeaderListScreen {
  Q_OBJECT

 public:
  static constexpr ScreenId kScreenId = ScreenId::kTeamHistoryLeaderboardsCareer;

  TeamHistoryLeaderboardsCareerScreen(QWidget* parent, int statistic);
  // From the history state [team id, statistic].
  TeamHistoryLeaderboardsCareerScreen(const CHistoryEntry& entry, QWidget* parent);
  ~TeamHistoryLeaderboardsCareerScreen() override;

  void SaveToHistory() override;

  CTeam* team = nullptr;  // the ranked team, taken from the selection at every fill

 public slots:
  void updateScreen() override;
};
