#pragma once
#include "ui/shell/screenbase.h"

class BackgroundLabel;
class CHistoryEntry;
class ComboBox;
class ContextMenu;
class Header;
class PlayerOfferActions;
class PlayerTable;
class QLabel;
class QPushButton;
class QTreeWidgetItem;

// The players one scout of the team has looked at on his current job (those of his last job until
// the next one reports), in a player table whose content and statistics split the user chooses,
// with the shortlist and offer actions in a row menu. A list chooses among the team's scouts;
// only the manager's own team lists players. FILTER narrows them with the player filter.
class ActiveScoutingScreen : public ScreenBase {
  Q_OBJECT

 public:
  static constexpr ScreenId kScreenId = ScreenId::kActiveScouting;

  explicit ActiveScoutingScreen(QWidget* parent);
  ActiveScoutingScreen(const CHistoryEntry& entry, QWidget* parent);
  ~ActiveScoutingScreen() override;

  void SaveToHistory() override;

  // The table kind at a content-list position; -1 for a separator or a position without one.
  static int ContentOfIndex(int index, bool blind);
  // The content-list position of a table kind; -1 when the list does not offer it.
  static int IndexOfContent(int kind, bool blind);

  // The view state, kept in the history in this order (the spares for the entry's layout).
  qint32 team = -1;  // whose scouts are offered; taken again from g_SelectedTeam at every refresh
  qint32 spare1 = -1;
  quint16 spare2 = 0;
  qint32 spare3 = -1;
  quint16 kind = 0;  // the player table kind shown
  qint32 spare4 = 0;
  quint16 split = 1;  // 1 regular season, 5 playoffs
  int row = 0;        // the row last clicked, scrolled to on refresh
  qint32 scout = -1;  // the chosen scout's staff index; -1 the first listed
  quint16 idColumn = 19;

  BackgroundLabel* panel = nullptr;
  Header* header = nullptr;
  PlayerTable* table = nullptr;
  ContextMenu* contextMenu = nullptr;
  PlayerOfferActions* offers = nullptr;
  QLabel* numberLabel = nullptr;
  ComboBox* scoutBox = nullptr;
  ComboBox* contentBox = nullptr;
  ComboBox* splitBox = nullptr;
  QPushButton* filterButton = nullptr;

 signals:
  void BackSlotClicked();
  void NextSlotClicked();
  void openOfferContractScreen(bool fromHistory);
  void openMessageDialog(QString title, QString text, QString ok, QString cancel, QString help);
  void openTradeOfferScreen(bool fromHistory);
  void openFilterDialog();
  void openPlayerInfoScreen(bool fromHistory, bool retired, int page);
  void UpdateUpperAreaInfo(int nation, int league, int team, int player, int staff);

 public slots:
  void updateScreen() override;
  void TableContentSlot(int index);
  void changeScoutSlot(int index);
  void TableSplitSlot(int index);
  // Column 0 opens the row's profile, with the table's order for the top bar's arrows; any
  // other column the row menu.
  void OpenPlayerSlot(QTreeWidgetItem* item, int column);
  // The row menu for g_SelectedPlayer: at most one offer entry for a general manager on his own
  // team's page (none for a tryout), then the shortlist entry.
  void openContextMenu();
  void addToShortListSlot();
  void removeFromShortListSlot();
  void openTradeOfferSlot();
  void openTransferSlot();
  void openOfferContractSlot();

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  void BuildLayout();
  void PlaceWidgets();
  void FillScoutBox();
  void FillContentBox();
};
