#pragma once
#include <QFileInfo>
#include <QPointer>
#include <QWidget>

#include "ui/shell/uitypes.h"

class ButtonLabel;
class QLabel;
class QPushButton;

// The top bar above every in-game screen: menus, the back and next buttons and the day
// advance. Its menus and buttons come with their own issue; until then its slots keep the state
// the screen manager reads (the info shown, the action menu's screen) and forward the screen
// requests to the screen manager.
class UpperArea : public QWidget {
  Q_OBJECT

 public:
  explicit UpperArea(QWidget* parent);

  bool IsBackEnabled() const { return backEnabled; }
  bool IsNextEnabled() const { return nextEnabled; }

  bool backEnabled = false;
  bool nextEnabled = false;

  QPointer<ButtonLabel> buttonLabel;  // the sub-button bar of the screen group; may be absent
  QLabel* titleLabel = nullptr;       // at x 5, y 210, 1000 x 20 when built
  QPushButton* browseBack = nullptr;  // the player-browse arrows, hidden until a profile shows
  QPushButton* browseNext = nullptr;
  bool tacticTemplateMenuEnabled = false;

  // What the last info call showed: 0 nation, 1 league, 2 team, 3 player, 4 staff; -1 none.
  int shownKind = -1;
  int shownIndex = -1;
  int shownSeason = -1;
  bool shownRetired = false;
  int actionMenuScreen = -1;  // the screen id the action menu was last built for
  int pictureMenuScreen = -1;
  int templateMenuScreen = -1;

 signals:
  // Requests served by the screen manager.
  void openMessageDialog(QString, QString, QString, QString, QString);
  void openMessageDialogLong(QString, QString, QString, QString, QString);
  void openScheduleScreen(bool fromHistory);
  void openSearchScreen(bool fromHistory, USHORT mode);
  void openStandingsScreen(bool fromHistory, int view);
  void openLeagueInfoScreen(bool fromHistory);
  void openLeagueSettingsScreen(bool fromHistory);
  void openLeagueHomeScreen(bool fromHistory);
  void openLeagueStatsScreen(bool fromHistory, int view);
  void openLeagueEventsScreen(bool fromHistory);
  void openTeamHomeScreen(bool fromHistory);
  void openSalaryObligationsScreen(bool fromHistory, bool salaryView);
  void openTeamScheduleScreen(bool fromHistory);
  void openPossibleFreeAgentsScreen(bool fromHistory);
  void openUnsignedDrafteesScreen(bool fromHistory);
  void openActiveScoutingScreen(bool fromHistory);
  void openDraftLogScreen(bool fromHistory);
  void openDraftScreen(bool fromHistory);
  void openNextSeasonScreen(bool fromHistory);
  void openPlayerInfoScreen(bool fromHistory, bool retired, int page);
  void openPlayerEditScreen(bool fromHistory, bool retired, int page);
  void openRosterScreen(bool fromHistory, int mode);
  void openLeagueRosterScreen(bool fromHistory, int mode);
  void openScoutingScreen(bool fromHistory);
  void openTeamStaffScreen(bool fromHistory);
  void openTradeOfferScreen(bool fromHistory);
  void openStaffInfoScreen(bool fromHistory);
  void openLineupScreen(bool fromHistory);
  void openTacticScreen(bool fromHistory);
  void openTacticDepthChartsScreen(bool fromHistory);
  void openTacticTemplatesScreen(bool fromHistory);
  void openManagerNewsScreen(bool fromHistory, int message);
  void openJobOffersScreen(bool fromHistory);
  void openLeagueNewsScreen(bool fromHistory);
  void openLeagueDudScreen(bool fromHistory);
  void openTeamNewsScreen(bool fromHistory);
  void openFinanceScreen(bool fromHistory);
  void openHomeScreen(bool fromHistory);
  void openTrainingScreen(bool fromHistory);
  void openBoxscoreScreen(bool fromHistory);
  void openContractOfferScreen(bool fromHistory);
  void openManagerOptionsScreen(bool fromHistory);
  void openRosterLimitDialog(int code, int team);
  void openTransferSummaryScreen(bool fromHistory);
  void openTransferCenterScreen(bool fromHistory, bool refreshTables);
  void openApplyForJobScreen(bool fromHistory);
  void openApplyForJobDialog();
  void openSignStaffDialog();
  void openTeamTransactionsScreen(bool fromHistory);
  void openTeamEditScreen(bool fromHistory);
  void openPersonalEditScreen(bool fromHistory);
  void openLeagueEditScreen(bool fromHistory, int page);
  void openGameSettingsScreen(bool fromHistory, int page);
  void openSaveQuickstartDialog();
  void openSaveAsDialog();
  void openCreateTeamFileDialog();
  void openSelectGmDialog(bool required);
  void openProtectPlayersScreen(bool fromHistory);
  void openRemovePlayersScreen(bool fromHistory);
  void openHofScreen(bool fromHistory, int view);
  void openBoardConfidenceScreen(bool fromHistory);
  void openMilestoneWatchScreen(bool fromHistory, int view);
  void openStartScreenFromGame();
  void openWorldScreen(bool fromHistory);
  void openLabelLink(QString link);
  void openSimScreen();
  void updateMainScreen(bool flag);
  void openQuestionDialog(int id);
  void openExpandLeagueDialog(int league);
  void openSimToDateDialog();
  void openGameScreen();
  void openGamePreviewScreen();
  void openAddScoutJobDialog(int staff);
  void openStaffFreeAgentsScreen(bool fromHistory);
  void openGmLeaderboardsScreen(bool fromHistory);
  void openTeamHistoryCareerScreen(bool fromHistory);
  void openTeamHistoryLeaderboardsScreen(bool fromHistory);
  void openTeamHistoryLeaderboardsCareerScreen(bool fromHistory, int stat);
  void openTeamHistoryLeaderboardsSeasonScreen(bool fromHistory, int stat);
  void openTeamHistorySeasonScreen(bool fromHistory, int season);
  void openTeamHistorySeasonDraftScreen(bool fromHistory, int season);
  void openTeamHistoryPlayerindexScreen(bool fromHistory);
  void openTeamHistoryStaffindexScreen(bool fromHistory);
  void openLeagueHistoryCareerScreen(bool fromHistory);
  void openLeagueHistoryPlayerindexScreen(bool fromHistory);
  void openLeagueHistoryLeaderboardsScreen(bool fromHistory);
  void openLeagueHistoryLeaderboardsCareerScreen(bool fromHistory, int stat);
  void openLeagueHistoryLeaderboardsSeasonScreen(bool fromHistory, int stat);
  void openLeagueHistoryStaffindexScreen(bool fromHistory);
  void openLeagueHistoryAwardsScreen(bool fromHistory);
  void openLeagueHistorySeasonScreen(bool fromHistory, int season);
  void openLeagueHistorySeasonDraftScreen(bool fromHistory, int season, int draft);
  void openLeagueHistorySeasonStandingsScreen(bool fromHistory, int season);
  void openNewsScreen(bool fromHistory);
  void openOfficeScreen(bool fromHistory);
  void openSettingsScreen(bool fromHistory);
  void openAddRemoveGmsDialog();
  void openComplexMenu(int page);
  void CloseGame();
  void newLeagueSelected();
  void newTeamSelected();
  void OpenProgressBar(int steps);
  void CloseProgressBar();
  void UpdateProgressBar(int step, QString text);
  void progressWorld(int days);

  // Relayed from screens and dialogs to the top bar's own menus.
  void ReloadTeamLeaueMenu();
  void updateManagerMenu();
  void deleteAllMessages();
  void submitContractOffer();
  void ReloadSimMenu();
  void updateYear(int season);
  void updateSubButtons(int index);
  void enableOfferTrade(bool on);
  void enableFinalizeTrade(bool on);
  void enableForceTrade(bool on);
  void enableReadAllMessages(bool on);
  void enableDeleteAllMessages(bool on);
  void enableDeleteMessages(bool on);
  void enableSubmitOffer(bool on);
  void enableSubmitOfferSheet(bool on);
  void enableMatchOffer(bool on);
  void enableAskForResponse(bool on);
  void enableMeedDemand(bool on);
  void enableFinishDraft(bool on);
  void enableCpuFinishDraft(bool on);
  void enablePickUntilHuman(bool on);
  void enableForfeitPick(bool on);
  void enableNextPick(bool on);
  void enableUseDraftList(bool on);
  void enableClearDraftList(bool on);
  void enableProtectPlayer(bool on);
  void enableFinishRoundWithDraftList(bool on);

  // The top bar's menu actions handed to the current screen.
  void readAllMessages();
  void deleteMessage();
  void finishDraft();
  void kiFinishDraft();
  void finishRoundWithDraftList();
  void continueUntilHuman();
  void forfeitPick();
  void nextPick();
  void useDraftList();
  void clearDraftList();
  void kiProtectPlayers();
  void openSaveAsTacticsDialog();
  void openNewTacticTemplate();
  void openCopyTacticTemplate();
  void importTacticTemplate(QFileInfo file);
  void acceptJobOffer();
  void kiAssignScouts();
  void clearScoutJobs();
  void offerTrade();
  void submitContractOfferSheet();
  void matchOfferSheet();
  void askForRespond();
  void meetContractDemand();

 public slots:
  void FinishTodaySlot();
  void BackSlot();
  void NextSlot();
  // Rebuilds the bar for the open game; the result is whether it could.
  bool SetUpperArea(USHORT mode, int value);
  void OpenLeagueMenu();
  void updateTeamLeagueMenu();
  void UpdateUpperArea();
  void UpdateUpperAreaInfo(int nation, int league, int team, int player, int staff, int mode, bool retired,
                           bool newsNetwork, int season);
  void UpdateUpperAreaInfo(int nation, int league, int team, int player, int staff, int mode, bool retired,
                           bool newsNetwork);
  void UpdateUpperAreaInfo(int nation, int league, int team, int player, int staff, int mode, bool retired);
  void UpdateUpperAreaInfo(int nation, int league, int team, int player, int staff, int mode);
  void UpdateUpperAreaInfo(int nation, int league, int team, int player, int staff);
  void updateActionMenu(USHORT screenId, qint32 value);
  void updateActionMenu(USHORT screenId);
  void updatePictureMenu(USHORT screenId, int value);
  void updateTacticTemplateMenu(USHORT screenId, int value);
  void enableTacticTemplateMenuSlot();
  void disableTacticTemplateMenuSlot();
  void updateSubBackAndForthSlot(bool on);
  void updateUpperAreaNewsIcon();
  void ProgressWorld(int days);

  // Forwarding slots: each asks the screen manager for a fresh or restored screen.
  void openRosterScreenSlot(bool fromHistory, int mode);
  void openLinupScreenSlot(bool fromHistory);
  void openTacticsScreenSlot(bool fromHistory);
  void openTeamScheduleScreenSlot(bool fromHistory);
  void openManagerNewsScreenSlot(bool fromHistory);
  void openScoutingScreenSlot(bool fromHistory);
  void openDraftScreenSlot(bool fromHistory);
  void openManagerOptionsScreenSlot(bool fromHistory);
  void openLeagueRosterScreenSlot(bool fromHistory, int mode);
  void openLeagueStatsScreenSlot(bool fromHistory, int view);
  void openProtectPlayersScreenSlot(bool fromHistory);
  void openTeamHomeScreenSlot(bool fromHistory);
  void openPossibleFreeAgentsScreenSlot(bool fromHistory);
  void openJobOffersScreenSlot(bool fromHistory);
  void openBoxscoreScreenSlot(bool fromHistory);
  void openStandingsScreenSlot(bool fromHistory, int view);
  void openLeagueHomeScreenSlot(bool fromHistory);
  void openPlayerInfoScreenSlot(bool fromHistory, bool retired, int page);
  void openStaffInfoScreenSlot(bool fromHistory);
  void openSearchScreenSlot(bool fromHistory, USHORT mode);
  void openTeamHistoryCareerScreenSlot(bool fromHistory);
  void openTeamHistorySeasonScreenSlot(bool fromHistory, int season);
  void openTeamHistorySeasonDraftScreenSlot(bool fromHistory, int season);
  void openLeagueHistoryCareerScreenSlot(bool fromHistory);
  void openLeagueHistorySeasonScreenSlot(bool fromHistory, int season);
  void openLeagueHistorySeasonDraftScreenSlot(bool fromHistory, int season, int draft);
  void openContractOfferScreenSlot(bool fromHistory);
  void openTransferCenterScreenSlot(bool fromHistory, bool refreshTables);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  void CloseSubButtons();
};
