#pragma once
#include "ui/shell/screenbase.h"

class CHistoryEntry;

// Every staff member who has worked in the current league. A titled page until its content is built.
class LeagueHistoryStaffindexScreen : public ScreenBase {
  Q_OBJECT

 public:
  static constexpr ScreenId kScreenId = ScreenId::kLeagueHistoryStaffindex;

  explicit LeagueHistoryStaffindexScreen(QWidget* parent);
  LeagueHistoryStaffindexScreen(const CHistoryEntry& entry, QWidget* parent);
  ~LeagueHistoryStaffindexScreen() override;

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
