#pragma once
#include <QList>
#include <QString>
#include <QWidget>

class CDraft;
class CLeague;
class CTeam;
class QAction;
class QLabel;
class QMenu;
class QPushButton;

// The TEAM + LEAGUE popup under the top bar: the selected league and team with their pickers and
// arrows, the buttons of the team's and the league's screens, up to three draft logs and the
// button of today's league event. It opens nothing itself: every button emits a signal that the
// top bar relays. Below a window width of 1280 the second team and league columns fold into two
// "more..." menus.
class TeamLeagueMenu : public QWidget {
  Q_OBJECT

 public:
  explicit TeamLeagueMenu(QWidget* parent);

  // Whether the layout is the narrow one; fixed at construction.
  bool IsNarrow() const { return narrow; }
  // The rules of the enabled states, evaluated for the current selection and date.
  static bool IsTradeOfferAllowed();
  static bool IsTeamEditAllowed();
  static bool IsLeagueEditAllowed();

  // Rebuilt by every refresh; not owned.
  QList<CLeague*> leagueList;  // the league menu's leagues, in menu order
  QList<CTeam*> teamList;      // the selected league's active teams, by name
  QList<CTeam*> farmList;      // the manager's farm teams, by name
  int leaguePosition = 0;      // of the selected league in leagueList
  int teamPosition = 0;        // of the selected team in teamList

  // Children, created once by createDialog.
  QPushButton* leagueBack = nullptr;
  QPushButton* leagueNext = nullptr;
  QPushButton* leaguePicker = nullptr;
  QMenu* leagueMenu = nullptr;
  QPushButton* teamBack = nullptr;
  QPushButton* teamNext = nullptr;
  QPushButton* teamPicker = nullptr;
  QMenu* teamMenu = nullptr;
  QPushButton* tradeOfferButton = nullptr;
  // Wide layout: the buttons; narrow layout: the entries of the "more..." menus.
  QPushButton* freeAgentButton = nullptr;
  QPushButton* teamEditButton = nullptr;
  QPushButton* leagueEditButton = nullptr;
  QAction* freeAgentEntry = nullptr;
  QAction* teamEditEntry = nullptr;
  QAction* leagueEditEntry = nullptr;
  QPushButton* teamMoreButton = nullptr;  // narrow only
  QMenu* teamMoreMenu = nullptr;
  QPushButton* leagueMoreButton = nullptr;
  QMenu* leagueMoreMenu = nullptr;
  QPushButton* draftLogButtons[3] = {};  // B1, B2, B3 from the top
  QLabel* eventCaption = nullptr;        // "TODAY'S EVENT"
  QPushButton* draftButton = nullptr;
  QPushButton* protectionButton = nullptr;
  QPushButton* releaseButton = nullptr;

 signals:
  // The first bool of every screen signal is the from-history flag, always false here.
  void openLeagueHome(bool fromHistory);
  void openTeamHome(bool fromHistory);
  void updateUpperArea(int nation, int league, int team, int player, int staff);
  void updateUpperAreaButtons();
  void updateMainScreen();
  void openRosterScreen(bool fromHistory, int mode = -1);
  void openLineupScreen(bool fromHistory);
  void openTacticsScreen(bool fromHistory);
  void openStandingsScreen(bool fromHistory, int view);
  void openLeagueScheduleScreen(bool fromHistory);
  void openLeagueStatsScreen(bool fromHistory, int view);
  void openTeamScheduleScreen(bool fromHistory);
  void openTransferCenterScreen(bool fromHistory, bool refreshTables);
  void openTradeOfferScreen(bool fromHistory);
  void openSalaryObligationsScreen(bool fromHistory, bool salaryView);
  void openFinanceScreen(bool fromHistory);
  void openScoutingScreen(bool fromHistory);
  void openTeamStaffScreen(bool fromHistory);
  void openUnsignedDrafteesScreen(bool fromHistory);
  void openPossibleFreeAgentsScreen(bool fromHistory);
  void openLeagueRosterScreen(bool fromHistory, int mode);
  void openTeamTransactionsScreen(bool fromHistory);
  void openLeagueEventsScreen(bool fromHistory);
  void openLeagueInfoScreen(bool fromHistory);
  void openMilestoneWatchScreen(bool fromHistory, int view);
  void openDraftLogScreen(bool fromHistory);
  void openTeamEditScreen(bool fromHistory);
  void openLeagueEditScreen(bool fromHistory, int page);
  void openLeagueSettingsScreen(bool fromHistory);
  void openComplexMenu(int page);
  void updateSubButtons(int index = -1);
  void openDraftScreen(bool fromHistory);
  void openProtectPlayersScreen(bool fromHistory);
  void openRemovePlayersScreen(bool fromHistory);
  void openNextSeasonScreen(bool fromHistory);
  void openTeamHistoryCareerScreen(bool fromHistory);
  void openLeagueHistoryCareerScreen(bool fromHistory);

 public slots:
  // Builds the children of the layout for g_ScreenWidth once, then refreshes.
  void createDialog();
  // Style, enabled states, draft logs, today's event and both picker menus for the current
  // selection and date; ends with updateSubButtons(-1).
  void updateDialog();
  // A picked entry (data: the league or team index) becomes the selection; null (the arrows)
  // keeps it. Then the bar and the main screen are told and the popup refreshes.
  void SelectLeague(QAction* action);
  void selectTeam(QAction* action);
  // Step through the lists, wrapping at both ends.
  void leagueBackSlot();
  void leagueNextSlot();
  void teamBackSlot();
  void teamNextSlot();
  // Each writes its draft to g_SelectedDraft (kept when none qualifies) and opens the screen.
  void openDraftLogSlot();
  void openDraftLogTwoSlot();
  void openDraftLogThreeSlot();
  void openDraftProtectionSlot();
  void openDraftScreen();
  void openEditReleasePlayersSlot();

  void openLeagueHomeScreen();
  void openWorldPopup();
  void openTeamHomeScreen();
  void openRosterSlot();
  void openLinesSlot();
  void openTacticsSlot();
  void openTeamScheduleSlot();
  void openTeamHistoryCareerSlot();
  void openUnsignedDrafteesSlot();
  void openPossibleFreeAgentsSlot();
  // A new offer (g_SelectedTradeOffer -1); refused while trading is not allowed.
  void openTradeOfferSlot();
  void openTeamTransactionsSlot();
  void openTransferCenterSlot();
  void openFinanceSlot();
  void openPersonnelSlot();
  void openSalaryObligationsSlot();
  void openScoutingSlot();
  // Both edit slots are refused without the commissioner rule of their enabled state.
  void openTeamEditSlot();
  void openStandingsSlot();
  void openLeagueScheduleSlot();
  void openLeagueRosterSlot();
  void openMilestoneWatchSlot();
  void openLeagueStatsSlot();
  void openLeagueEventsSlot();
  void openLeagueInfoSlot();
  void openLeagueHistorySlot();
  void openLeagueEditSlot();

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QPushButton* AddButton(const char* objectName, int x, int y, int w, int h, const QString& text,
                         const QString& tip = QString());
  QLabel* AddLabel(const char* objectName, int x, int y, int w, int h, const QString& text);
  void UpdateDraftLogs();
  void UpdateTodaysEvent();
  void FillLeagueMenu();
  void FillTeamMenu();
  // A menu entry for the team, its index as data.
  void AddTeamEntry(CTeam* team);
  // A black caption row of the team menu; plain text.
  void AddTeamMenuHeader(const QString& text);
  void ShowDraftButton(const CDraft* draft);

  bool narrow = false;
  bool created = false;
};
