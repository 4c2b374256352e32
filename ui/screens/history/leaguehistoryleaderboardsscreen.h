#pragma once
#include "ui/shell/screenbase.h"

class CHistoryEntry;

// The current league's leaders in every statistic. A titled page until its content is built.
class LeagueHistoryLeaderboardsScreen : public ScreenBase {
  Q_OBJECT

 public:
  static constexpr ScreenId kScreenId = ScreenId::kLeagueHistoryLeaderboards;

  explicit LeagueHistoryLeaderboardsScreen(QWidget* parent);
  LeagueHistoryLeaderboardsScreen(const CHistoryEntry& entry, QWidget* parent);
  ~LeagueHistoryLeaderboardsScreen() override;

  void SaveToHistory() override;

 signals:
  void BackSlotClicked();
  void NextSlotClicked();
  void OpenProgressBar(int steps);
  void CloseProgressBar();
  void UpdateProgressBar(int step, QString text);
  void openLabelLink(QString link);
  void openTeamHistoryCareerScreen(bool fromHistory);
  void openTeamHistorySeasonScreen(bool fromHistory, int season);
  void openLeagueHistoryLeaderboardsCareerScreen(bool fromHistory, int stat);
  void openLeagueHistoryLeaderboardsSeasonScreen(bool fromHistory, int stat);
  void updateUpperAreaInfo(int nation, int league, int team, int player, int staff, int mode, bool retired,
                           bool newsNetwork, int season);

 public slots:
  void updateScreen() override;
};
