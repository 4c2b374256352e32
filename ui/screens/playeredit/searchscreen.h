#pragma once
#include "ui/shell/screenbase.h"

class CHistoryEntry;
class CPlayer;
class ComboBox;
class Header;
class LineEdit;
class PersonnelTable;
class PlayerContextMenu;
class PlayerTabBar;
class PlayerTable;
class QLabel;
class QPushButton;
class QTreeWidgetItem;

// The name search for players or staff members: the last search's hits (players through the
// player filter, a hundred a tab) in a player table of the chosen content, or in the staff table.
class SearchScreen : public ScreenBase {
  Q_OBJECT

 public:
  static constexpr ScreenId kScreenId = ScreenId::kSearch;
  static constexpr quint16 kPlayerMode = 0;
  static constexpr quint16 kStaffMode = 1;

  explicit SearchScreen(QWidget* parent);
  SearchScreen(const CHistoryEntry& entry, QWidget* parent);
  ~SearchScreen() override;

  void SaveToHistory() override;

  // The player table kind at a position of the content combo (-1 at a separator or past the
  // end), and the position of a kind (-1 when the combo does not offer it).
  static int ContentOfPosition(int position, bool blind);
  static int PositionOfContent(int content, bool blind);

  quint16 tableKind = 0;
  int reserved = 0;                  // kept in the history entry, never read
  quint16 split = 1;                 // statistics split: 1 regular season, 5 playoffs
  quint16 searchMode = kPlayerMode;  // the screen manager writes it
  quint16 staffContent = 0;          // 0 Info, 1 Scouting, 2 Training
  quint16 tabPage = 0;               // the hundred players shown

  QLabel* panel = nullptr;
  QPushButton* filterButton = nullptr;
  LineEdit* searchEdit = nullptr;  // "SearchPlayer"
  PlayerTabBar* tabBar = nullptr;
  ComboBox* splitBox = nullptr;
  ComboBox* contentBox = nullptr;
  ComboBox* staffContentBox = nullptr;
  PlayerTable* table = nullptr;
  Header* header = nullptr;
  PersonnelTable* staffTable = nullptr;
  QLabel* numberLabel = nullptr;  // "NumberLabel"
  PlayerContextMenu* contextMenu = nullptr;

 signals:
  void BackSlotClicked();
  void NextSlotClicked();
  void OpenPlayerPopup(int player, bool retired);
  void ClosePlayerPopup();
  void openOfferContractScreen(bool fromHistory);
  void openMessageDialog(QString title, QString text, QString ok, QString cancel, QString help);
  void openTradeOfferScreen(bool fromHistory);
  void openRosterLimitDialog(int code, int team);
  void openFilterDialog();
  void openPlayerInfoScreen(bool fromHistory, bool retired, int page);
  void openStaffInfoScreen(bool fromHistory);

 public slots:
  void updateScreen() override;
  void SearchPlayerSlot();
  void TableContentSlot(int position);
  void TableSplitSlot(int index);
  void StaffTableContentSlot(int index);
  void changeTab(int page);
  void OpenPlayerSlot(QTreeWidgetItem* item, int column);
  void OpenStaffSlot(QTreeWidgetItem* item, int column);
  void OpenPlayerPopupSlot(QTreeWidgetItem* item, int column);

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  void setupUi();
  void PlaceWidgets();
  void FillPlayers();
  void FillStaff();
  // The row's player and whether he comes from the retired list; null for none.
  CPlayer* PlayerOfRow(const QTreeWidgetItem* item, bool& retired) const;
};
