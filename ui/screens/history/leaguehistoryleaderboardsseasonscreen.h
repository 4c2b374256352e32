#pragma once
#include "ui/shell/screenbase.h"

class CHistoryEntry;

// The current league's single-season leaders in one statistic. A titled page until its content is built.
class LeagueHistoryLeaderboardsSeasonScreen : public ScreenBase {
  Q_OBJECT

 public:
  static constexpr ScreenId kScreenId = ScreenId::kLeagueHistoryLeaderboardsSeason;

  LeagueHistoryLeaderboardsSeasonScreen(QWidget* parent, int statistic);
  LeagueHistoryLeaderboardsSeasonScreen(const CHistoryEntry& entry, QWidget* parent);
  ~LeagueHistoryLeaderboardsSeasonScreen() override;

  void SaveToHistory() override;

  qint32 statistic = 0;  // the statistic ranked

 signals:
  void BackSlotClicked();
  void NextSlotClicked();
  void OpenProgressBar(int steps);
  void CloseProgressBar();
  void UpdateProgressBar(int step, QString text);
  void openLabelLink(QString link);
  void openTeamHistoryCareerScreen(bool fromHistory);
  void openTeamHistorySeasonScreen(bool fromHistory, int season);
  void updateUpperAreaInfo(int nation, int league, int team, int player, int staff, int mode, bool retired,
                           bool newsNetwork, int season);

 public slots:
  void updateScreen() override;
};
