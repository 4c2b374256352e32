#pragma once
#include "ui/shell/screenbase.h"
#include "ui/shell/uitypes.h"

class CHistoryEntry;

// The team's scouts and their assignments. A titled page until its content is built.
class ScoutingScreen : public ScreenBase {
  Q_OBJECT

 public:
  static constexpr int kScreenId = 26;

  explicit ScoutingScreen(QWidget* parent);
  ScoutingScreen(const CHistoryEntry& entry, QWidget* parent);
  ~ScoutingScreen() override;

  void SaveToHistory() override;

 signals:
  void BackSlotClicked();
  void NextSlotClicked();
  void openStaffScreen(bool fromHistory);
  void openFinanceScreen(bool fromHistory);
  void openScoutingScreen(bool fromHistory);
  void openPossibleFreeAgentsScreen(bool fromHistory);
  void openTeamTransactionsScreen(bool fromHistory);
  void openAddScoutJobDialog(int staff);
  void openStaffInfoScreen(bool fromHistory);
  void UpdateUpperAreaInfo(int nation, int league, int team, int player, int staff);
  void updateActionMenu(USHORT screenId, qint32 value);

 public slots:
  void updateScreen() override;
  // Lets the computer assign the scouts.
  void AssignScouts();
  // Clears every scout's assignment.
  void ClearScouts();
};
