#pragma once
#include <QList>
#include <QRect>
#include <QString>
#include <QUrl>

#include "ui/shell/screenbase.h"
#include "world/leagues/leaguetransactions.h"

class BackgroundLabel;
class CHistoryEntry;
class CLeague;
class CMessage;
class CTeam;
class ComboBox;
class Header;
class PlayerContextMenu;
class QLabel;
class QPushButton;
class QResizeEvent;
class QTreeWidgetItem;
class Table;
class TextLabel;

// The current league's front page: its news under a category filter with the chosen message's
// body (leaguehomenews.cpp), an information panel whose view buttons switch between the
// standings of a division, the coming calendar events, the transactions of the last 90 days and
// the injured players (leaguehometables.cpp), and the first three of fourteen player and team
// rankings with the leader's photo or logo. Showing a message reads the manager's entry for it.
class LeagueHomeScreen : public ScreenBase {
  Q_OBJECT

 public:
  static constexpr ScreenId kScreenId = ScreenId::kLeagueHome;
  enum InfoView : quint16 { kStandings = 0, kEvents = 1, kTransactions = 2, kInjuries = 3, kMilestones = 4 };
  static constexpr int kTeamIdColumn = 9;      // hidden: a standings row's team index
  static constexpr int kTransactionDays = 90;  // how far back the transactions view reaches

  explicit LeagueHomeScreen(QWidget* parent);
  LeagueHomeScreen(const CHistoryEntry& entry, QWidget* parent);
  ~LeagueHomeScreen() override;

  void SaveToHistory() override;

  // The view state, in the order of the history entry.
  int leagueIndex = 0;
  int newsFilter = 2010;
  int selectedMessage = -1;  // id of the message shown; -1 none
  quint16 infoView = kStandings;
  int division = 0;  // -1 when the league has no divisions
  CLeague* league = nullptr;

  // The news panel.
  BackgroundLabel* newsPanel = nullptr;
  ComboBox* newsFilterBox = nullptr;
  Table* newsTable = nullptr;
  TextLabel* newsBody = nullptr;
  PlayerContextMenu* contextMenu = nullptr;
  QList<CMessage*> messages;  // listed by the last ShowNewsTable, newest first

  // The information panel.
  BackgroundLabel* infoPanel = nullptr;
  QPushButton* viewButtons[4] = {};
  ComboBox* divisionBox = nullptr;
  Table* infoTable = nullptr;         // "alternate_row_color": standings, events, injuries, milestones
  Table* transactionTable = nullptr;  // "NoHover"
  // The transactions view's rows in table order: a date row has no transaction (-1), each other
  // row the index of its transaction in `transactions`. Its link labels are made as the row comes
  // into view.
  QList<LeagueTransactionRow> transactions;
  QList<int> transactionLines;
  QRect infoTableRect;
  QString buttonStyle;
  QString selectedButtonStyle;

  // The four leader panels: skaters, goalies, team scoring, team defending.
  BackgroundLabel* leaderPanels[4] = {};

 signals:
  void openLeagueHomeScreen(bool fromHistory = false);
  void openLeagueInfoScreen(bool fromHistory = false);
  void openScheduleScreen(bool fromHistory = false);
  void openStandingsScreen(bool fromHistory = false);
  void openLeagueNewsScreen(bool fromHistory = false);
  void openLeagueEventsScreen(bool fromHistory = false);
  void openLeagueStatsScreen(bool fromHistory = false);
  void openLeagueDudScreen(bool fromHistory = false);
  void openLeagueRosterScreen(bool fromHistory = false, int mode = 0);
  void openPlayerInfoScreen(bool fromHistory, bool retired = false, int page = 0);
  void openTeamHomeScreen(bool fromHistory = false);
  void openDraftScreen(bool fromHistory = false);
  void openLabelLink(QString link);
  void openLabelLink(QUrl link);
  void openRosterScreen(bool fromHistory = false, int mode = -1);
  void BackSlotClicked();
  void NextSlotClicked();
  void openRosterLimitDialog(int code, int team);
  void openMessageDialog(QString title, QString text, QString ok, QString cancel, QString help);
  void openOfferContractScreen(bool fromHistory = false);
  void openTradeOfferScreen(bool fromHistory);
  void OpenPlayerPopup(int player, bool retired = false);
  void ClosePlayerPopup();
  // Reading a message lowered the manager's unread count.
  void updateUpperAreaNewsIcon();

 public slots:
  void updateScreen() override;
  void openStandingsSlot();
  void openEventsSlot();
  void openInjuriesSlot();
  void openTransactionsSlot();
  void openMilestonesSlot();
  // A news row: its message is shown and read.
  void changeNewsItem(QTreeWidgetItem* item, int column);
  void ShowNewsTable();
  void ShowInfoTable();
  // The division of the combo's item `index` in the standings.
  void TableContentSlot(int index);
  void OpenPlayerSlot(int player);
  void OpenTeamSlot(int team);
  // A standings row clicked in column 0: its team's roster.
  void OpenTeamSlot(QTreeWidgetItem* item, int column);
  void OpenPlayerTableSlot(QTreeWidgetItem* item, int column);
  // "Team#<index>": that team's roster; anything else does nothing.
  void openLabelLinkSlot(QString link);
  // The news filter of the combo's item `index`; the newest message of it is shown.
  void newsFilterSlot(int index);
  void openContextMenuSlot();
  void OpenPlayerPopupSlot(int player, bool retired = false);
  // The labels of the transaction rows in view, and a screenful around them.
  void ShowTransactionWidgets();

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  void setupUi();
  void PlacePanels();
  void BuildLeaderPanels();
  void ShowPlayerLeaders();
  void ShowTeamLeaders();
  void BuildNewsPanel();
  void BuildInfoPanel();
  void SelectViewButton(int selected);
  void ShowStandings();
  void ShowEvents();
  void ShowTransactions();
  // The link labels of the transaction rows from `first` to `last` that have none yet.
  void AddTransactionWidgets(int first, int last);
  void ShowInjuries();
  void ShowMilestones();
  QLabel* TeamLinkLabel(QWidget* parent, const CTeam* team, const QString& text);
};
