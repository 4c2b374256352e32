#pragma once
#include "ui/shell/screenbase.h"

class CHistoryEntry;

// The news about the selected team. A titled page until its content is built.
class TeamNewsScreen : public ScreenBase {
  Q_OBJECT

 public:
  static constexpr ScreenId kScreenId = ScreenId::kTeamNews;

  explicit TeamNewsScreen(QWidget* parent);
  TeamNewsScreen(const CHistoryEntry& entry, QWidget* parent);
  ~TeamNewsScreen() override;

  void SaveToHistory() override;

 signals:
  void BackSlotClicked();
  void NextSlotClicked();
  void openHelpPage(int page);
  void openLabelLink(QString link);
  void openStaffScreen(bool fromHistory);
  void openLineupScreen(bool fromHistory);
  void openRosterScreen(bool fromHistory, int mode);
  void openTacticScreen(bool fromHistory);
  void openFinanceScreen(bool fromHistory);
  void openScoutingScreen(bool fromHistory);
  void openTrainingScreen(bool fromHistory);
  void openPlayerInfoScreen(bool fromHistory, bool retired, int page);
  void UpdateUpperAreaInfo(int nation, int league, int team, int player, int staff);

 public slots:
  void updateScreen() override;
};
