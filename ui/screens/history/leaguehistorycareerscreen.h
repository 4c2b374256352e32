#pragma once
#include "ui/shell/screenbase.h"

class CHistoryEntry;

// The current league's history over all seasons. A titled page until its content is built.
class LeagueHistoryCareerScreen : public ScreenBase {
  Q_OBJECT

 public:
  static constexpr ScreenId kScreenId = ScreenId::kLeagueHistoryCareer;

  explicit LeagueHistoryCareerScreen(QWidget* parent);
  LeagueHistoryCareerScreen(const CHistoryEntry& entry, QWidget* parent);
  ~LeagueHistoryCareerScreen() override;

  void SaveToHistory() override;

 signals:
  void BackSlotClicked();
  void NextSlotClicked();
  void openLabelLink(QString link);
  void updateUpperAreaInfo(int nation, int league, int team, int player, int staff, int mode, bool retired,
                           bool newsNetwork, int season);
  void openTeamHistoryCareerScreen(bool fromHistory);
  void openTeamHistorySeasonScreen(bool fromHistory, int season);
  void openLeagueHistorySeasonScreen(bool fromHistory, int season);

 public slots:
  void updateScreen() override;
};
