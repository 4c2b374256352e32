#pragma once
#include "ui/shell/screenbase.h"
#include "ui/shell/uitypes.h"

class CHistoryEntry;
class CTeam;
class BackgroundLabel;
class ComboBox;
class HeaderLabel;
class PersonnelTable;
class QMenu;
class QTreeWidgetItem;

// The manager's team's scouts in the staff table with their assignments: a row's menu assigns
// a scout a job (the scout job dialog) or clears it; the top bar's action menu lets the
// computer assign every scout or clears every job. Another team's page shows "NO INFO
// AVAILABLE".
class ScoutingScreen : public ScreenBase {
  Q_OBJECT

 public:
  static constexpr ScreenId kScreenId = ScreenId::kScouting;

  explicit ScoutingScreen(QWidget* parent);
  ScoutingScreen(const CHistoryEntry& entry, QWidget* parent);
  ~ScoutingScreen() override;

  void SaveToHistory() override;

  int scout = -1;  // staff index of the chosen scout, -1 none
  int spare = -1;
  int team = -1;
  quint16 kind = 5;
  quint8 idColumn = 9;  // the table's id column
  BackgroundLabel* panel = nullptr;
  HeaderLabel* headerInfo = nullptr;
  QMenu* jobMenu = nullptr;
  PersonnelTable* table = nullptr;
  ComboBox* contentBox = nullptr;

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
  void updateActionMenu(ScreenId screenId, qint32 value);

 public slots:
  void updateScreen() override;
  void OpenScoutSlot(QTreeWidgetItem* item, int column);
  void AddNewJobSlot();
  void ClearJobSlot();
  void ReloadScoutScreenSlot();
  void OpenScoutContextMenu();
  // Lets the computer assign a job to every scout without one.
  void AssignScouts();
  // Clears every scout's assignment.
  void ClearScouts();
  void ScoutTableContentSlot(int index);

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  void BuildLayout();
  void PlacePanels();
  // The screen's team when it is the manager's, or any team for a commissioner; else null.
  CTeam* ManagedTeam() const;
};
