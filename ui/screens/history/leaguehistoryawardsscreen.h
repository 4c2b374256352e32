#pragma once
#include "ui/shell/screenbase.h"

class CHistoryEntry;

// The current league's award winners, season by season. A titled page until its content is built.
class LeagueHistoryAwardsScreen : public ScreenBase {
  Q_OBJECT

 public:
  static constexpr ScreenId kScreenId = ScreenId::kLeagueHistoryAwards;

  explicit LeagueHistoryAwardsScreen(QWidget* parent);
  LeagueHistoryAwardsScreen(const CHistoryEntry& entry, QWidget* parent);
  ~LeagueHistoryAwardsScreen() override;

  void SaveToHistory() override;

 signals:
  void BackSlotClicked();
  void NextSlotClicked();
  void openLabelLink(QString link);
  void openTeamHistoryCareerScreen(bool fromHistory);
  void openTeamHistorySeasonScreen(bool fromHistory, int season);
  void openStaffInfoScreen(bool fromHistory);
  void updateUpperAreaInfo(int nation, int league, int team, int player, int staff, int mode, bool retired,
                           bool newsNetwork, int season);

 public slots:
  void updateScreen() override;
};
