#pragma once
#include "ui/shell/screenbase.h"

class CHistoryEntry;

// One season of the current league's history. A titled page until its content is built.
class LeagueHistorySeasonScreen : public ScreenBase {
  Q_OBJECT

 public:
  static constexpr ScreenId kScreenId = ScreenId::kLeagueHistorySeason;

  LeagueHistorySeasonScreen(QWidget* parent, int season);
  LeagueHistorySeasonScreen(const CHistoryEntry& entry, QWidget* parent);
  ~LeagueHistorySeasonScreen() override;

  void SaveToHistory() override;

  qint32 season = -1;  // the season shown; the screen manager reads it after a restore from history

 signals:
  void BackSlotClicked();
  void NextSlotClicked();
  void openLabelLink(QString link);
  void updateUpperAreaInfo(int nation, int league, int team, int player, int staff, int mode, bool retired,
                           bool newsNetwork, int season);
  void openTeamHistorySeasonScreen(bool fromHistory, int season);
  void updateYear(int season);

 public slots:
  void updateScreen() override;
};
