#pragma once
#include "ui/shell/screenbase.h"

class BackgroundLabel;
class CHistoryEntry;
class ComboBox;
class Header;
class PlayerContextMenu;
class PlayerTable;
class QLabel;
class QPushButton;
class QTreeWidgetItem;

// The players whose rights in the selected team's league the team holds while they are not
// signed to it: its unsigned draft picks and the others whose rights it owns, in a player table
// whose view and statistics split the user chooses, through the player-search criteria.
class UnsignedDrafteesScreen : public ScreenBase {
  Q_OBJECT

 public:
  static constexpr ScreenId kScreenId = ScreenId::kUnsignedDraftees;
  // View codes: each is also the player table kind that shows it.
  enum View : quint16 { kInfo = 0, kStatsSummary = 11, kDraftInfo = 20 };

  explicit UnsignedDrafteesScreen(QWidget* parent);
  UnsignedDrafteesScreen(const CHistoryEntry& entry, QWidget* parent);
  ~UnsignedDrafteesScreen() override;

  void SaveToHistory() override;

  // The view code of a chooser position; -1 for a separator or a position without one.
  static int ViewOfPosition(int position, bool blind);
  // The chooser position of a view code; -1 when the chooser does not offer it.
  static int PositionOfView(int view, bool blind);

  // Screen state.
  qint32 teamIndex = -1;  // taken again from g_SelectedTeam at every refresh
  quint16 viewCode = kDraftInfo;
  quint16 statisticsSplit = 1;  // 1 regular season, 5 playoffs
  int rememberedRow = 0;
  quint16 idColumn = 9;
  // Values that only travel with the navigation history.
  qint32 historyValue1 = -1;
  quint16 historyValue2 = 0;
  qint32 historyValue3 = -1;
  qint32 historyValue5 = 0;

  // Widgets.
  BackgroundLabel* panel = nullptr;
  Header* header = nullptr;
  PlayerTable* table = nullptr;
  PlayerContextMenu* contextMenu = nullptr;
  QLabel* numberLabel = nullptr;
  ComboBox* viewBox = nullptr;
  ComboBox* splitBox = nullptr;
  QPushButton* filterButton = nullptr;

 signals:
  void BackSlotClicked();
  void NextSlotClicked();
  void OpenPlayerPopup(int player, bool retired);
  void ClosePlayerPopup();
  void openOfferContractScreen(bool fromHistory);
  void openMessageDialog(QString title, QString text, QString ok, QString cancel, QString help);
  void openTradeOfferScreen(bool fromHistory);
  void openFilterDialog();
  void openRosterLimitDialog(int code, int team);
  void openPlayerInfoScreen(bool fromHistory, bool retired, int page);
  void UpdateUpperAreaInfo(int nation, int league, int team, int player, int staff);

 public slots:
  void updateScreen() override;
  void TableContentSlot(int position);
  void TableSplitSlot(int index);
  void OpenPlayerSlot(QTreeWidgetItem* item, int column);
  void OpenPlayerPopupSlot(QTreeWidgetItem* item, int column);

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  void setupUi();
  void PlaceWidgets();
  void FillViewBox();
};
