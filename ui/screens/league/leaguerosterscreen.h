#pragma once
#include <QList>

#include "ui/shell/screenbase.h"

class CHistoryEntry;
class CLeague;
class ComboBox;
class Header;
class LeaguePlayerActions;
class PlayerContextMenu;
class PlayerTabBar;
class PlayerTable;
class QPushButton;
class QTreeWidgetItem;

// A league-wide player list by list mode (injured, waivers, free agents, trading block, offer
// sheets, possible free agents), a hundred players a tab, in the player table's layouts.
class LeagueRosterScreen : public ScreenBase {
  Q_OBJECT

 public:
  static constexpr ScreenId kScreenId = ScreenId::kLeagueRoster;

  LeagueRosterScreen(QWidget* parent, int listMode);
  LeagueRosterScreen(const CHistoryEntry& entry, QWidget* parent);
  ~LeagueRosterScreen() override;

  void SaveToHistory() override;

  // The table content at a position of the content combo (-1 at a separator or past the end),
  // and the position of a content (-1 when the mode offers none).
  static int ContentOfPosition(int position, bool blind);
  static int PositionOfContent(int content, bool blind);

  int leagueIndex = 0;
  quint16 reservedA = 0;
  qint32 listMode = 0;  // the player list shown; the screen manager reads and writes it
  quint16 tableContent = 0;
  int reservedB = 1;
  quint16 seasonType = 1;
  quint16 idColumn = 19;
  quint16 tabPage = 0;
  bool keepSort = false;
  int scrollRow = 0;

  QLabel* panel = nullptr;
  PlayerTabBar* tabBar = nullptr;
  PlayerTable* table = nullptr;
  Header* header = nullptr;
  QLabel* numberLabel = nullptr;  // "NumberLabel"
  ComboBox* contentBox = nullptr;
  ComboBox* seasonBox = nullptr;
  QPushButton* filterButton = nullptr;
  PlayerContextMenu* contextMenu = nullptr;
  LeaguePlayerActions* actions = nullptr;  // made at the first player action

 signals:
  void BackSlotClicked();
  void NextSlotClicked();
  void OpenPlayerPopup(int player, bool retired);
  void ClosePlayerPopup();
  void openHelpPage(int page);
  void openOfferContractScreen(bool fromHistory);
  void openMessageDialog(QString title, QString text, QString ok, QString cancel, QString help);
  void openStandingsScreen(bool fromHistory);
  void openScheduleScreen(bool fromHistory);
  void openLeagueNewsScreen(bool fromHistory);
  void openLeagueDudScreen(bool fromHistory);
  void openLeagueHomeScreen(bool fromHistory);
  void openLeagueInfoScreen(bool fromHistory);
  void openLeagueEventsScreen(bool fromHistory);
  void openLeagueStatsScreen(bool fromHistory);
  void openLeagueRosterScreen(bool fromHistory, int mode);
  void openRosterScreen(bool fromHistory, int mode);
  void openRosterLimitDialog(int code, int team);
  void openTradeOfferScreen(bool fromHistory);
  void openQuestionDialog(int id);
  void openDoneDialog(int id);
  void openOfferContractDialog();
  void openFilterDialog();
  void openPlayerInfoScreen(bool fromHistory, bool retired, int page);

 public slots:
  void updateScreen() override;
  void TableContentSlot(int index);
  void TableSplitSlot(int index);
  void changeTab(int page);
  void OpenPlayerSlot(QTreeWidgetItem* item, int button);
  void OpenPlayerPopupSlot(QTreeWidgetItem* item, int column);
  void setInjuryReserve();
  void setWaiver();
  void setFreeAgents();
  void setTradeList();
  void setOfferSheetsEligibleList();
  void openLeagueInfoSlot();
  void openLeagueStandingsSlot();
  void openLeagueScheduleSlot();
  // The list's own player actions; they come with the league's player actions.
  void openContextMenu();
  void addToShortListSlot();
  void removeFromShortListSlot();
  void removeFromTradeBlockSlot();
  void openTradeOfferSlot();
  void openTransferSlot();
  void openOfferContractSlot();
  void OpenWaiverPickSlot();

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  LeaguePlayerActions* Actions();
  void setupUi();
  void SetList(int mode);
  void FillList(const CLeague* league);
};
