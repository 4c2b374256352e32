#pragma once
#include <QColor>
#include <QList>
#include <QPoint>
#include <QPointer>
#include <QString>
#include <QUrl>
#include <QWidget>
#include <functional>

#include "ui/shell/contentarea.h"
#include "ui/shell/screenbase.h"
#include "ui/shell/uitypes.h"

class UpperArea;
class GameScreen;
class ProgressDialog;
class PlayerPopupLabel;
class StartScreen;
class SimScreen;
class TransferCenterScreen;
class CHistoryEntry;

// The screen ids of the game day, which the shortcuts leave alone.
bool IsGameDayScreen(ScreenId screenId);

// The main window's central widget: owner of the one current screen, the stack of open dialogs,
// the progress dialog, the top bar, the live game screen, the background and the player pop-up.
// Every switch, dialog and shortcut goes through its slots.
class BaseScreen : public QWidget {
  Q_OBJECT

 public:
  explicit BaseScreen(QWidget* parent);
  ~BaseScreen() override;

  void UpdateContentArea();
  int SetUpperAreaVisible(bool show);
  // The keyboard shortcuts of one released key; true when the key was handled.
  bool HandleShortcutKey(int key);
  // Starts the portrait renderer; false when it cannot run.
  bool init_facegen();

  // The id of the current screen; kNoScreen for none and for the start screen.
  ScreenId CurrentScreenId() const;
  // True while a screen is shown: a current screen or the start screen.
  bool HasCurrentScreen() const;
  // True in a game of several human managers while nobody has the turn: only the manager
  // selection may open then.
  bool IsTurnPending() const;
  // The open dialogs, the first opened first; closed ones are dropped.
  QList<QWidget*> OpenDialogs() const;
  // The top bar as a plain widget, for a screen that only enables or disables it; null without one.
  QWidget* UpperAreaWidget() const;

  QPointer<QWidget> currentDialog;  // the topmost open dialog, or null
  QPointer<ScreenBase> currentScreen;
  QPointer<ProgressDialog> progressDialog;
  QPointer<UpperArea> upperArea;
  QPointer<GameScreen> gameScreen;
  QPointer<QLabel> background;
  QPointer<PlayerPopupLabel> playerPopup;
  QPointer<StartScreen> startScreen;              // the start screen while it is shown; it counts as current
  QPointer<SimScreen> simScreen;                  // the simulation screen last built
  QPointer<TransferCenterScreen> transferCenter;  // the transfer centre last built
  QString startupProblem;                         // what the start-up could not do, for the user

 signals:
  void ReloadRosterScreen();
  void ReloadNewsScreen();
  void ReloadScoutScreen();
  void ReloadTradeOfferScreen();
  void ReloadTeamStaffScreen();
  void ReloadStartScreen();
  void updateOfficeScreen();
  void updateUpperAreaGame();
  void ReloadUpperArea();
  void updateActiveScreen(int value);
  void updateActiveScreen();
  void updateUpperArea(int a, int b, int c, int d, int e);
  void updateUpperAreaButtons();
  void startModernGame(QString name, QString file, USHORT kind);
  void postTweet(QString author, QString text);
  void updateHomeScreen();
  void updateSimMenu();
  void BackSlotClicked();
  void NextSlotClicked();
  void skipSelectDb();
  void importDb();
  void finalizeDraftPick();
  void finalizeDraftProtection();
  void deleteSavedGame();
  void colorSelected(QColor colour);
  void openSaveTacticsDialog();
  void openExportTacticsDialog();
  void setTeamControlToHuman(bool human);
  void clearLines();
  void askAssistant();
  void setupOrg();
  void ReloadTeamLeagueMenu();
  void updateLeagueEditScreen();
  void closeMessageDialog();
  void simToEnd();
  void SelectTacticTemplate(int index);
  void deleteNews();
  void nextNews();
  void prevNews();

 public slots:
  void startup();
  void OpenPlayerPopup(int player, bool retired, bool offset);
  void OpenPlayerPopup(int player, bool retired);
  void ClosePlayerPopup();

  // Games: loaded, created, left for the start screen (gameload.cpp).
  void loadGame(QString name);
  void closeLoadGameDialog(QString name);
  void createGame();
  void openStartScreenFromGame();
  void closeStartScreenFromGame();
  void updateMainScreen(bool flag);
  void updateMainScreen();
  void updateAfterNewTeamSelected();
  void updateAfterNewLeagueSelected();
  void UpdateUpperArea();

  // Dialogs (dialogopeners.cpp).
  void openMessageDialog(QString title, QString text, QString ok, QString cancel, QString help);
  void openMessageDialogLong(QString title, QString text, QString ok, QString cancel, QString help);
  void openLoadGameDialog(QString title, QString text, QString ok, QString cancel, QString help);
  void openEnterGameNameDialog(QString title, QString text, QString ok, QString cancel, QString help);
  void openEnterTextDialog(QString title, QString text, QString ok, QString cancel, QString help);
  void openEnterTweetDialog(QString title, QString text, QString ok, QString cancel, QString help, QString sixth);
  void openStartFictionalDialog();
  void openStartHistoricalDialog();
  void openSelectLeaguesDialog();
  void openAddManagerDialog();
  void openNewGameDialog(bool unused);
  void openLoadQuickstartDialog();
  void openSaveAsDialog();
  void openSaveQuickstartDialog();
  void openCloseGameDialog();
  void openSimToDateDialog();
  void OpenAboutDialogSlot();
  void openSettingsScreen();
  void openFilterDialog();
  void openHelpDialog(int page);
  void openQuestionDialog(int id, QString text);
  void openQuestionDialog(int id);
  void openComplexMenuDialog(int page);
  void openCreateTeamFileDialog();
  void openAddRemoveGmDialog();
  void openSelectGmDialog(bool required);
  void openCreatePlayerDialog();
  void openSignStaffDialog();
  void openApplyForJobDialog();
  void openExpandLeagueDialog(int league);
  void openAddScoutJobDialog(int staff);
  void openRosterLimitDialog(int code, int team);
  void openColorPickerDialog(QColor colour);
  void openTradeEligibleAnswer(int team, int player);
  void closeDialog();
  void closeStartDialog();
  void closeSelectLeaguesDialog();
  void closeAddManagerDialog();
  void closeSimDialog(int unused);
  void openProgressDialog(int steps);
  void updateProgressDialog(int step, QString text);
  void closeProgressDialog();

  // The game day (gamedayswitch.cpp).
  void openGamePreviewScreen();
  void openGameScreen();
  void openGameStatsScreen();
  void openGameReportScreen();
  void openGameLineupScreen();
  void openGameTacticScreen();
  void closeGameScreen();

  // Screens (screenswitch.cpp). The first argument: rebuilt from the navigation history.
  void openLeagueHomeScreen(bool fromHistory);
  void openLeagueInfoScreen(bool fromHistory);
  void openLeagueEventsScreen(bool fromHistory);
  void openLeagueStatsScreen(bool fromHistory, int view);
  void openLeagueStatsScreen(bool fromHistory);
  void openLeagueRosterScreen(bool fromHistory, int mode);
  void openLeagueSettingsScreen(bool fromHistory);
  void openLeagueDudScreen(bool fromHistory);
  void openScheduleScreen(bool fromHistory);
  void openMilestoneWatchScreen(bool fromHistory, int view);
  void openMilestoneWatchScreen(bool fromHistory);
  void openMilestoneWatchScreen();
  void openLeagueEditScreen(bool fromHistory, int page);
  void openLeagueEditScreen(bool fromHistory);
  void openLeagueEditScreen();
  void openNextSeasonScreen(bool fromHistory);

  void openTeamHistoryCareerScreen(bool fromHistory);
  void openTeamHistorySeasonScreen(bool fromHistory, int season);
  void openTeamHistoryLeaderboardsScreen(bool fromHistory);
  void openTeamHistoryLeaderboardsCareerScreen(bool fromHistory, int stat);
  void openTeamHistoryLeaderboardsSeasonScreen(bool fromHistory, int stat);
  void openTeamHistoryPlayerindexScreen(bool fromHistory);
  void openTeamHistoryStaffindexScreen(bool fromHistory);
  void openTeamHistorySeasonDraftScreen(bool fromHistory, int season);
  void openLeagueHistoryCareerScreen(bool fromHistory);
  void openLeagueHistoryLeaderboardsScreen(bool fromHistory);
  void openLeagueHistoryLeaderboardsCareerScreen(bool fromHistory, int stat);
  void openLeagueHistoryLeaderboardsSeasonScreen(bool fromHistory, int stat);
  void openLeagueHistoryPlayerindexScreen(bool fromHistory);
  void openLeagueHistoryStaffindexScreen(bool fromHistory);
  void openLeagueHistoryAwardsScreen(bool fromHistory);
  void openLeagueHistorySeasonScreen(bool fromHistory, int season);
  void openLeagueHistorySeasonDraftScreen(bool fromHistory, int season, int draft);
  void openLeagueHistorySeasonDraftScreen(bool fromHistory, int season);
  void openLeagueHistorySeasonStandingsScreen(bool fromHistory, int season);
  void openHofScreen(bool fromHistory, int view);
  void openGmLeaderboardsScreen(bool fromHistory);

  void openTeamHomeScreen(bool fromHistory);
  void openTeamScheduleScreen(bool fromHistory);
  void openTeamNewsScreen(bool fromHistory);
  void openTeamTransactionsScreen(bool fromHistory);
  void openTeamTransactionsScreen();
  void openTeamEditScreen(bool fromHistory);
  void openStandingsScreen(bool fromHistory, int view);
  void openStandingsScreen(bool fromHistory);
  void openWorldScreen(bool fromHistory);
  void openTeamInfoScreen();

  void openRosterScreen(bool fromHistory, int mode);
  void openLineupScreen(bool fromHistory);
  void openPossibleFreeAgentsScreen(bool fromHistory);
  void openProtectPlayersScreen(bool fromHistory);
  void openProtectPlayersScreen();
  void openRemovePlayersScreen(bool fromHistory);
  void openSalaryObligationsScreen(bool fromHistory, bool salaryView);

  void openTacticScreen(bool fromHistory);
  void openTacticDepthChartsScreen(bool fromHistory);
  void openTacticDepthChartsScreen();
  void openTacticTemplatesScreen(bool fromHistory);
  void openTacticTemplatesScreen();
  void openTrainingScreen(bool fromHistory);

  void openTradeOfferScreen(bool fromHistory);
  void openContractOfferScreen(bool fromHistory);
  void openDraftScreen(bool fromHistory);
  void openDraftLogScreen(bool fromHistory);
  void openTransferCenterScreen(bool fromHistory, bool refreshTables);
  void openTransferCenterScreen(bool fromHistory);
  void openTransferSummaryScreen(bool fromHistory);
  void openUnsignedDrafteesScreen(bool fromHistory);

  void openTeamStaffScreen(bool fromHistory);
  void openStaffFreeAgentsScreen(bool fromHistory);
  void openStaffInfoScreen(bool fromHistory);
  void openPersonalEditScreen(bool fromHistory);
  void openScoutingScreen(bool fromHistory);
  void openActiveScoutingScreen(bool fromHistory);

  void openHomeScreen(bool fromHistory);
  void openManagerNewsScreen(bool fromHistory, int message);
  void openManagerNewsScreen(bool fromHistory);
  void openLeagueNewsScreen(bool fromHistory);
  void openFinanceScreen(bool fromHistory);
  void openBoardConfidenceScreen(bool fromHistory);
  void openJobOffersScreen(bool fromHistory);
  void openJobOffersScreen();
  void openApplyForJobScreen(bool fromHistory);
  void openManagerOptionsScreen(bool fromHistory);

  void openPlayerInfoScreen(bool fromHistory, bool retired, int page);
  void openPlayerInfoScreen(bool fromHistory, bool retired);
  void openPlayerInfoScreen(bool fromHistory);
  void openPlayerEditScreen(bool fromHistory, bool retired, int page);
  void openSearchScreen(bool fromHistory, USHORT mode);

  void openBoxscoreScreen(bool fromHistory);
  // The room kept for the top bar, the content area laid out again below it.
  void setAreaHeight(USHORT upperAreaHeight);
  void openGameSettingsScreen(bool fromHistory, int page);
  void openGameSettingsScreen(bool fromHistory);
  void openGameSettingsScreen();
  void openNewGameScreen();
  void openGameReportPlayerstatsScreen();

  void openSimScreen();
  void updateSimScreen(int league, bool refresh, bool toTransferCentre, bool animationOnly);
  void updateSimScreen(int league, bool refresh, bool toTransferCentre);
  void updateSimScreen(int league, bool refresh);
  void openCreditsScreen();
  void openStartScreen(bool atStartup);

  // Links in texts (linkrouter.cpp).
  void openLabelLink(QString link);
  void openLabelLink(QUrl link);

  void UpdateUpperAreaInfo(int a, int b, int c, int d, int e);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void keyReleaseEvent(QKeyEvent* event) override;

 public:
  // Connects the top bar `upperArea` and the manager both ways; once, when the bar is built.
  void ConnectUpperArea();

 private:
  // What an ordinary open slot does when the screen asked for is already current.
  enum class SameId { kReload, kEmitActive, kNothing };
  // What the ordinary switch found: no screen to replace (or the turn is pending), the screen
  // already current (its same-id action done), or a new screen built, wired and shown.
  enum class Switch { kNoScreen, kSameScreen, kNewScreen };
  // The ordinary switch to the screen of `id`. `fresh` builds it with the slot's arguments (the
  // catalogue's default builder when empty); from history the catalogue's history builder reads
  // the entry at the history position.
  Switch OpenScreen(ScreenId id, bool fromHistory, SameId same,
                    const std::function<ScreenBase*(QWidget*)>& fresh = std::function<ScreenBase*(QWidget*)>());
  // The history screens' switch: sub-button `sub` marked, and with `reloadAfterSwitch` one more
  // reload of a new screen.
  Switch OpenHistoryScreen(ScreenId id, bool fromHistory, int sub, bool reloadAfterSwitch,
                           const std::function<ScreenBase*(QWidget*)>& fresh = std::function<ScreenBase*(QWidget*)>());
  // The same for a season screen; returns the season the top bar shows (the restored one for a
  // request from the history with season -1).
  int OpenSeasonScreen(ScreenId id, bool fromHistory, int season, int sub, bool reloadAfterSwitch,
                       const std::function<ScreenBase*(QWidget*)>& fresh, int (*restoredSeason)(ScreenBase*));
  // Closes the current screen, builds the screen of `id` as OpenScreen says, wires it and makes
  // it current; null for an id the catalogue lacks.
  ScreenBase* BuildFromCatalogue(ScreenId id, bool fromHistory, const std::function<ScreenBase*(QWidget*)>& fresh);
  // Closes the current screen (and the start screen) and forgets it.
  void CloseCurrentScreen();
  // Makes `screen` the current screen, shows it and raises the open dialogs above it.
  void ShowAsCurrent(ScreenBase* screen);
  // Shows the top bar with its room reserved, or hides it and gives its room to the screens;
  // nothing without a top bar. The content area is recomputed by the caller.
  void ReserveUpperArea(bool shown);
  // The in-game screens exist only beside a live game: without one the current screen stays.
  void OpenInGameScreen(const std::function<ScreenBase*(QWidget*)>& build, void (*wire)(BaseScreen&, ScreenBase*));
  // Closes the live game screen, gives the keyboard back to the manager and forgets the screen.
  void CloseLiveGameScreen();
  // True while the live game screen exists but is hidden behind an in-game screen.
  bool LiveGameHidden() const;
  // True while the live game screen exists, shown or hidden.
  bool LiveGameOpen() const;
  // The keys of a shown live game while the shortcuts are blocked: the space key steps its
  // play-by-play. True when the key was handled.
  bool HandleLiveGameKey(int key);
  // Builds the start screen with its connections; `fromGame` adds the way back to the game.
  void BuildStartScreen(bool fromGame);
  // Closes the start screen and forgets it.
  void CloseStartScreen();

  // Top-bar calls of the switch table.
  void Info(int nation, int league, int team, int player, int staff, int mode = -1, bool retired = false,
            bool newsNetwork = false, int season = -1);
  void InfoLeague();
  void InfoTeam();
  void InfoManager();
  void Sub(int index, bool retired = false);
  // The switch to screen S of a `view`: the S on view turns to `view` and refreshes, a new one keeps
  // the view it was built with; the sub-buttons mark the view shown (screenopen.h).
  template <class S>
  void OpenOnView(bool fromHistory, int view);
  void Menu(ScreenId screenId);
  void TemplateMenuRule();
  void SetSubSeason(int season);
  void ShowPlayerBrowse();

  // Dialogs: every opener registers its dialog here.
  void RegisterDialog(QWidget* dialog);
  void RaiseDialogs();
  // True (after tracing why) when a turn is pending and the opener must not open.
  bool RefusedWhileTurnPending(const char* what) const;

  // Enters the open game: the top bar, the home screen and the league menu. A new game's first
  // home screen brings the assistant's greeting while the setting asks for it.
  void EnterGame(bool newGame);

  QList<QPointer<QWidget>> dialogStack;
  bool greetingDue = false;  // the next home screen is a new game's first
};
