#pragma once
#include "ui/shell/screenbase.h"

class CHistoryEntry;

// The current league's final standings of one season. A titled page until its content is built.
class LeagueHistorySeasonStandingsScreen : public ScreenBase {
  Q_OBJECT

 public:
  static constexpr ScreenId kScreenId = ScreenId::kLeagueHistorySeasonStandings;

  LeagueHistorySeasonStandingsScreen(QWidget* parent, int season);
  LeagueHistorySeasonStandingsScreen(const CHistoryEntry& entry, QWidget* parent);
  ~LeagueHistorySeasonStandingsScreen() override;

  void SaveToHistory() override;

  qint32 season = -1;  // the season shown; the screen manager reads it after a restore from history

 signals:
  void BackSlotClicked();
  void NextSlotClicked();
  void openLabelLink(QString link);
  void updateUpperAreaInfo(int nation, int league, int team, int player, int staff, int mode, bool retired,
                           bool newsNetwork, int season);
  void openTeamHistorySeasonScreen(bool fromHistory, int season);

 public slots:
  void updateScreen() override;
};
