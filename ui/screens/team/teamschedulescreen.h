#pragma once
#include "ui/shell/screenbase.h"

class CHistoryEntry;

// The selected team's games of the season. A titled page until its content is built.
class TeamScheduleScreen : public ScreenBase {
  Q_OBJECT

 public:
  static constexpr ScreenId kScreenId = ScreenId::kTeamSchedule;

  explicit TeamScheduleScreen(QWidget* parent);
  TeamScheduleScreen(const CHistoryEntry& entry, QWidget* parent);
  ~TeamScheduleScreen() override;

  void SaveToHistory() override;

 signals:
  void BackSlotClicked();
  void NextSlotClicked();
  void openReportScreen(bool fromHistory);
  void openTeamHomeScreen(bool fromHistory);
  void openTeamScheduleScreen(bool fromHistory);
  void openRosterScreen(bool fromHistory, int mode);
  void UpdateUpperAreaInfo(int nation, int league, int team, int player, int staff);

 public slots:
  void updateScreen() override;
};
