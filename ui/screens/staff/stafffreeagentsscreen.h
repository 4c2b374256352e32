#pragma once
#include "ui/shell/screenbase.h"

class CHistoryEntry;
class BackgroundLabel;
class ComboBox;
class PersonnelTable;
class QMenu;
class QTreeWidgetItem;

// The staff market: the staff members without a post who would join the selected team's league,
// filtered by job, in the staff table of the chosen column set. A row's menu lets the human
// manager offer one of them a contract with his own team (the contract dialog).
class StaffFreeAgentsScreen : public ScreenBase {
  Q_OBJECT

 public:
  static constexpr ScreenId kScreenId = ScreenId::kStaffFreeAgents;
  static constexpr int kIdColumn = 13;

  explicit StaffFreeAgentsScreen(QWidget* parent);
  StaffFreeAgentsScreen(const CHistoryEntry& entry, QWidget* parent);
  ~StaffFreeAgentsScreen() override;

  void SaveToHistory() override;

  int team = -1;
  quint16 contentMode = 0;  // 0 Info, 1 Scouting, 2 Training
  int selectedRow = 0;
  int jobFilter = -1;  // -1 all, else the role shown
  BackgroundLabel* panel = nullptr;
  ComboBox* contentBox = nullptr;
  ComboBox* filterBox = nullptr;
  PersonnelTable* table = nullptr;
  QMenu* contextMenu = nullptr;

 signals:
  void openStaffScreen(bool fromHistory);
  void openLabelLink(QString link);
  void openQuestionDialog(int id);
  void openStaffInfoScreen(bool fromHistory);
  void openTeamTransactionsScreen(bool fromHistory);
  void BackSlotClicked();
  void NextSlotClicked();
  void openSignStaffDialog();
  void UpdateUpperAreaInfo(int nation, int league, int team, int player, int staff);
  void openMessageDialog(QString title, QString text, QString ok, QString cancel, QString help);

 public slots:
  void updateScreen() override;
  void OpenStaffSlot(QTreeWidgetItem* item, int column);
  void openContextMenu();
  void HireCoach();
  void HireScout();
  void HireAssistantCoach();
  void ReleaseCoach();
  void ReleaseScout();
  void ReleaseAssistantCoach();
  void StaffTableContentSlot(int index);
  void StaffFilterContentSlot(int index);
  void ChangeTeamSlot();

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  void BuildLayout();
  void PlacePanels();
};
