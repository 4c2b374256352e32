#pragma once
#include "ui/shell/screenbase.h"

class CHistoryEntry;

// The selected team's training plan. A titled page until its content is built.
class TrainingScreen : public ScreenBase {
  Q_OBJECT

 public:
  static constexpr ScreenId kScreenId = ScreenId::kTraining;

  explicit TrainingScreen(QWidget* parent);
  TrainingScreen(const CHistoryEntry& entry, QWidget* parent);
  ~TrainingScreen() override;

  void SaveToHistory() override;

 signals:
  void openStaffScreen(bool fromHistory);
  void openLineupScreen(bool fromHistory);
  void openRosterScreen(bool fromHistory, int mode);
  void openTacticScreen(bool fromHistory);
  void openFinanceScreen(bool fromHistory);
  void openScoutingScreen(bool fromHistory);
  void openTeamNewsScreen(bool fromHistory);
  void openPlayerInfoScreen(bool fromHistory, bool retired, int page);
  void UpdateUpperAreaInfo(int nation, int league, int team, int player, int staff);

 public slots:
  void updateScreen() override;
};
