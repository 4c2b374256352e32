#pragma once
#include <QList>

#include "ui/shell/screenbase.h"

class CHistoryEntry;
class CLeague;
class CTeam;
class ComboBox;
class Header;
class PlayerContextMenu;
class PlayerTabBar;
class PlayerTable;
class QPushButton;
class QTreeWidgetItem;
class Table;

// The free-agent centre of a team: the free agents it may sign, its open offers, the league's
// signings of the last 90 days and the money that limits signings. In the off-season it is also
// the live view of a multi-day run.
class TransferCenterScreen : public ScreenBase {
  Q_OBJECT

 public:
  static constexpr ScreenId kScreenId = ScreenId::kTransferCenter;
  static constexpr int kSigningDays = 90;
  static constexpr int kPlainRows = 20;  // rows of the offers table, and of the signings while tables only

  // `refreshTables`: built by the simulation, which it then shows live.
  TransferCenterScreen(QWidget* parent, bool refreshTables);
  TransferCenterScreen(const CHistoryEntry& entry, QWidget* parent);
  ~TransferCenterScreen() override;

  void SaveToHistory() override;

  // The view code at a position of the view combo (-1 at a separator or past the end), the
  // position of a code (-1 when the mode does not offer it).
  static int ViewOfPosition(int position, bool blind);
  static int PositionOfView(int view, bool blind);

  bool refreshTables = false;  // built by the simulation
  int teamIndex = -1;          // the screen's own team: the free agents it may sign
  quint16 viewCode = 0;
  int reservedValue = 1;
  quint16 split = 1;  // 1 regular season, 5 playoffs
  quint16 page = 0;
  quint16 idColumn = 19;
  int playerRow = 0;
  int signingsRow = 0;
  bool tablesOnly = false;  // the next refresh rebuilds the tables only; the screen manager sets it
  bool keepSort = false;
  bool fromSimulationList = false;
  bool simulationLookPending = false;
  quint16 animationFrame = 1;

  QLabel* strip = nullptr;
  QPushButton* stopButton = nullptr;
  QLabel* mainPanel = nullptr;
  QLabel* offersPanel = nullptr;
  QLabel* financePanel = nullptr;
  QLabel* signingsPanel = nullptr;
  PlayerTabBar* tabBar = nullptr;
  PlayerTable* table = nullptr;
  Header* header = nullptr;
  ComboBox* viewBox = nullptr;
  ComboBox* splitBox = nullptr;
  QPushButton* filterButton = nullptr;
  PlayerContextMenu* contextMenu = nullptr;
  Table* offersTable = nullptr;
  Table* signingsTable = nullptr;

 signals:
  void BackSlotClicked();
  void NextSlotClicked();
  void OpenPlayerPopup(int player, bool retired);
  void ClosePlayerPopup();
  void openLabelLink(QString link);
  void openMessageDialog(QString title, QString text, QString ok, QString cancel, QString help);
  void openTransferSummaryScreen(bool fromHistory);
  void openRosterScreen(bool fromHistory, int mode);
  void openFilterDialog();
  void openPlayerInfoScreen(bool fromHistory, bool retired, int page);
  void openOfferContractScreen(bool fromHistory);
  void openTradeOfferScreen(bool fromHistory);
  void openRosterLimitDialog(int code, int team);

 public slots:
  void updateScreen() override;
  void refreshFromWorld() override { updateScreenFromContextMenu(); }
  void updateScreenFromContextMenu();
  void UpdateTransferCenterTables();
  // The next animation frame and, once, the simulation look; the league is not used.
  void UpdateTransferCenter(int league);
  void UpdateTransferCenter();
  void TableContentSlot(int position);
  void TableSplitSlot(int position);
  void changeTab(int page);
  void OpenPlayerSlot(QTreeWidgetItem* item, int column);
  void OpenPlayerTwoSlot(QTreeWidgetItem* item, int column);
  void OpenPlayerPopupSlot(QTreeWidgetItem* item, int column);
  void openLabelLinkSlot(QString link);
  void StopSim();

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  void setupUi();
  void PlacePanels();
  void FillPlayerTable(const CLeague* league, int leagueIndex);
  void FillSignings(const CLeague* league, int leagueIndex);
  void FillOffers(const CTeam* shown);
  void FillFinances(const CTeam* shown, const CLeague* league);
  void RememberRows();
};
