#pragma once
#include <QList>

#include "ui/shell/screenbase.h"

class CHistoryEntry;
class CLeague;
class CPlayer;
class CTeam;
class ComboBox;
class Header;
class LeagueLeadersLabel;
class LeaguePlayerActions;
class PlayerContextMenu;
class PlayerTable;
class QAction;
class QLabel;
class QPushButton;
class QTreeWidgetItem;
class Table;
class TeamTable;

// The current league's statistics on five pages: 0 skater leaders, 1 team statistics, 2 player
// statistics, 3 goalie leaders, 4 team attendance. The leader pages are grids of ten leader
// boxes; the others one table each, chosen by their combo boxes. Team rows open the team's
// roster, player rows the profile (a right click the shared player menu).
class LeagueStatsScreen : public ScreenBase {
  Q_OBJECT

 public:
  static constexpr ScreenId kScreenId = ScreenId::kLeagueStats;
  static constexpr int kLeaderBoxes = 10;
  enum Page : quint16 { kSkaterLeaders = 0, kTeamStats = 1, kPlayerStats = 2, kGoalieLeaders = 3, kAttendance = 4 };

  explicit LeagueStatsScreen(QWidget* parent);
  LeagueStatsScreen(const CHistoryEntry& entry, QWidget* parent);
  ~LeagueStatsScreen() override;

  void SaveToHistory() override;

  quint16 view = kSkaterLeaders;  // the page shown; the screen manager reads and writes it
  quint16 leagueIndex = 0;
  quint16 conferenceFilter = 0;  // 0 the whole league, n the league's conference n - 1
  quint16 statCategory = 0;      // 0 "Stats: Summary" .. 6 "Goalie Stats"
  quint16 seasonType = 1;        // 1 regular season, 5 playoffs, 4 pre-season
  quint16 idColumn = 24;
  int reservedValue = 2;        // kept in the history entry only
  quint16 teamTableChoice = 0;  // 0 "Team Stats 1", 1 "Team Stats 2"

  QLabel* playerPanel = nullptr;
  QLabel* teamPanel = nullptr;
  LeagueLeadersLabel* skaterBoxes[kLeaderBoxes] = {};
  LeagueLeadersLabel* goalieBoxes[kLeaderBoxes] = {};
  TeamTable* teamTable = nullptr;
  Header* teamHeader = nullptr;
  Table* attendanceTable = nullptr;
  Header* attendanceHeader = nullptr;
  PlayerTable* playerTable = nullptr;
  Header* playerHeader = nullptr;
  ComboBox* categoryBox = nullptr;
  ComboBox* conferenceBox = nullptr;
  ComboBox* teamTableBox = nullptr;
  ComboBox* seasonBox = nullptr;
  QPushButton* filterButton = nullptr;
  PlayerContextMenu* contextMenu = nullptr;
  LeaguePlayerActions* actions = nullptr;

 signals:
  void BackSlotClicked();
  void NextSlotClicked();
  void OpenPlayerPopup(int player, bool retired);
  void ClosePlayerPopup();
  void openLabelLink(QString link);
  void openMessageDialog(QString title, QString text, QString ok, QString cancel, QString help);
  void openStandingsScreen(bool fromHistory);
  void openScheduleScreen(bool fromHistory);
  void openLeagueNewsScreen(bool fromHistory);
  void openLeagueDudScreen(bool fromHistory);
  void openLeagueHomeScreen(bool fromHistory);
  void openLeagueInfoScreen(bool fromHistory);
  void openLeagueEventsScreen(bool fromHistory);
  void openLeagueRosterScreen(bool fromHistory, int mode);
  void openRosterScreen(bool fromHistory, int mode);
  void openTeamHomeScreen(bool fromHistory);
  void openRosterLimitDialog(int code, int team);
  void openTradeOfferScreen(bool fromHistory);
  void openOfferContractScreen(bool fromHistory);
  void openDraftScreen(bool fromHistory);
  void openFilterDialog();
  void openPlayerInfoScreen(bool fromHistory, bool retired, int page);

 public slots:
  void updateScreen() override;
  void TableContentSlot(int index);
  void TeamTableContentSlot(int index);
  void TableSplitSlot(int index);
  // Team rows (pages 1 and 4) open the team's roster; player rows the profile (button 0) or the
  // shared player menu (button 1).
  void OpenPlayerTableSlot(QTreeWidgetItem* item, int button);
  void OpenPlayerPopupSlot(QTreeWidgetItem* item, int column);
  // The same for a leader box's rows, whose player index is in column 4.
  void OpenPlayerPopupTwo(QTreeWidgetItem* item, int column);
  void openPlayerContextMenu();
  void SetPlayerLeader();
  void SetTeamStats();
  void SetPlayerStats();
  void SetGoalieLeader();
  void SetTeamAttendance();
  void OpenPlayerSlot(int player);
  // The screen's own player menu and its actions; no control opens the menu.
  void openContextMenu();
  void addToShortListSlot();
  void removeFromShortListSlot();
  void ChangePos(QAction* action);
  void AssignPrimaryTraining(QAction* action);
  void AssignRole(QAction* action);
  void AssignScout(QAction* action);
  void PlaceOnTradeList();
  void RemoveFromTradeList();
  void openTradeOfferSlot();
  void openTransferSlot();
  void AppointCaptainSlot();
  void AppointAssistantOneSlot();
  void AppointAssistantTwoSlot();

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  void setupUi();
  void LayOut();
  void ShowLeaders(const CLeague* league, bool goalies);
  void ShowTeamStats(const CLeague* league);
  void ShowPlayerStats(const CLeague* league);
  void ShowAttendance(const CLeague* league);
  void FillConferenceBox(const CLeague* league);
  QList<CTeam*> ListedTeams(const CLeague* league) const;
  void SetPage(quint16 page);
  bool OnTeamPage() const { return view == kTeamStats || view == kAttendance; }
};
