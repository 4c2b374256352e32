#pragma once
#include "ui/shell/screenbase.h"

class CHistoryEntry;

// The selected team's home page. A titled page until its content is built.
class TeamHomeScreen : public ScreenBase {
  Q_OBJECT

 public:
  static constexpr ScreenId kScreenId = ScreenId::kTeamHome;

  explicit TeamHomeScreen(QWidget* parent);
  TeamHomeScreen(const CHistoryEntry& entry, QWidget* parent);
  ~TeamHomeScreen() override;

  void SaveToHistory() override;

 signals:
  void BackSlotClicked();
  void NextSlotClicked();
  void openLabelLink(QString link);
  void openTeamHomeScreen(bool fromHistory);
  void openTeamScheduleScreen(bool fromHistory);
  void openRosterScreen(bool fromHistory, int mode);
  void openPlayerInfoScreen(bool fromHistory, bool retired, int page);
  void UpdateUpperAreaInfo(int nation, int league, int team, int player, int staff);

 public slots:
  void updateScreen() override;
};
