#pragma once
#include <QDate>
#include <QFileInfo>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <functional>
#include <vector>

#include "ui/shell/uitypes.h"

class ActionMenuBuilder;
struct ActionContext;
class AwardsLabel;
class ButtonLabel;
class CFaceData;
class CPerson;
class CPersonal;
class CPlayer;
class CTeam;
class QAction;
class QKeyEvent;
class QLabel;
class QMenu;
class QPixmap;
class QPushButton;

// Set at program start; the first ordinary screen change clears it and shows a disabled back
// arrow, so the first page offers no history.
extern bool g_BackDisabledOnce;

// The top bar above every in-game screen: the person or club shown with its picture, name and
// info lines, the calendar strip of the human manager, the loaded game's name, the history and
// quick buttons, the four menu buttons, FINISH TODAY and the context buttons. It is the hub
// through which the bar, its popups and menus and the sub-button bar reach the screen manager.
class UpperArea : public QWidget {
  Q_OBJECT
  friend class ActionMenuBuilder;

 public:
  explicit UpperArea(QWidget* parent);

  // The history arrows' state, read by the screen manager's keys.
  bool IsBackEnabled() const;
  bool IsNextEnabled() const;

  // The loaded game's name, cut to 18 characters and "..." after; `fallback` while no game has
  // been created or loaded.
  static QString LoadedGameText(const QString& fallback);
  // `style` with "[BGCOLOR]" as the team's secondary colour at `alpha` and "[TEXTCOLOR]" as
  // `textColor`, or the team's text colour when that is empty.
  static QString TeamColoredStyle(const QString& style, const CTeam& team, int alpha,
                                  const QString& textColor = QString());

  quint16 activeMenu = 1;                        // highlighted menu button: 0 GAME, 1 TEAM + LEAGUE, 2 MANAGER, 3 PLAY
  quint16 calendarOffset = 2;                    // the third calendar row shows today + (offset - 1); never below 2
  QPointer<QWidget> openPopup;                   // the open top-bar popup; null when none
  QPointer<ButtonLabel> subButtonBar;            // the sub-button bar of the screen group; null when none
  int menuOffsetX = 0;                           // x where the context menus open, in button coordinates
  int pictureMenuOffsetX = 0;                    // the same for PICTURE, which keeps its own
  QString menuButtonStyle;                       // a menu button that is not highlighted
  ScreenId currentScreenId = ScreenId::kRoster;  // the screen the action menu was last built for
  int selectedMessageIndex = -1;                 // the inbox message of that build
  bool tacticTemplateMenuEnabled = false;
  ScreenId pictureMenuScreen = ScreenId::kNoScreen;
  ScreenId templateMenuScreen = ScreenId::kNoScreen;

  // What the last info call showed: 0 nation, 1 league, 2 team, 3 player, 4 staff; -1 none.
  int shownKind = -1;
  int shownIndex = -1;
  int shownSeason = -1;
  bool shownRetired = false;

  // Children, in the order they are built.
  QLabel* bigPicture = nullptr;  // team or league logo, the news network's logo
  QLabel* smallLogo = nullptr;   // the team logo beside a person
  QLabel* photo = nullptr;
  QPushButton* browseBack = nullptr;  // the player-browse arrows, hidden until a profile shows
  QPushButton* browseNext = nullptr;
  QLabel* nameLine = nullptr;
  AwardsLabel* awardsLabel = nullptr;
  QLabel* titleLabel = nullptr;  // the info line under the name
  QLabel* loadedGameLabel = nullptr;
  QLabel* calendarLeague = nullptr;
  QLabel* calendarDate = nullptr;
  QLabel* calendarTeam = nullptr;
  QLabel* calendarStanding = nullptr;
  QLabel* gameLabels[3] = {};  // by row: 0 today, 1 yesterday, 2 the chosen day
  QLabel* chosenDayCaption = nullptr;
  QPushButton* calendarBack = nullptr;
  QPushButton* calendarNext = nullptr;
  QLabel* quickPanel = nullptr;
  QPushButton* historyBack = nullptr;
  QPushButton* historyNext = nullptr;
  QPushButton* homeButton = nullptr;
  QPushButton* newsButton = nullptr;
  QLabel* newsCount = nullptr;
  QPushButton* searchButton = nullptr;
  QPushButton* bookmarksButton = nullptr;
  QPushButton* gameButton = nullptr;
  QPushButton* leagueButton = nullptr;
  QPushButton* managerButton = nullptr;
  QPushButton* playButton = nullptr;
  QPushButton* finishTodayButton = nullptr;
  QPushButton* actionButton = nullptr;
  QMenu* actionMenu = nullptr;
  QPushButton* pictureButton = nullptr;
  QMenu* pictureMenu = nullptr;
  QPushButton* templateButton = nullptr;
  QMenu* templateMenu = nullptr;

 signals:
  // Screens. The first bool is the from-history flag.
  void openScheduleScreen(bool fromHistory);
  void openSearchScreen(bool fromHistory, USHORT mode);
  void openStandingsScreen(bool fromHistory, int view = -1);
  void openLeagueInfoScreen(bool fromHistory);
  void openLeagueDudScreen(bool fromHistory);
  void openGameStatsScreen(bool fromHistory);
  void openLeagueSettingsScreen(bool fromHistory);
  void openWorldScreen(bool fromHistory);
  void openDraftScreen(bool fromHistory);
  void openNextSeasonScreen(bool fromHistory);
  void openPlayerInfoScreen(bool fromHistory, bool retired = false, int page = -1);
  void openStaffInfoScreen(bool fromHistory);
  void openPlayerSeasonStatsScreen(bool fromHistory, bool retired = false);
  void openPlayerCareerStatsScreen(bool fromHistory, bool retired = false, int page = -1);
  void openPlayerContractScreen(bool fromHistory, bool retired = false);
  void openPlayerScoutingScreen(bool fromHistory, bool retired = false);
  void openPlayerRatingsScreen(bool fromHistory, bool retired = false);
  void openPlayerHistoryScreen(bool fromHistory, bool retired = false, int page = -1);
  void openPlayerEditScreen(bool fromHistory = false, bool retired = false, int page = -1);
  void openFinanceScreen(bool fromHistory);
  void openOfficeScreen(bool fromHistory);
  void openRosterScreen(bool fromHistory, int mode = -1);
  void openLineupScreen(bool fromHistory);
  void openTacticScreen(bool fromHistory);
  void openTacticTemplatesScreen(bool fromHistory);
  void openTacticDepthChartsScreen(bool fromHistory);
  void openGameTacticScreen(bool fromHistory);
  void openBoardConfidenceScreen(bool fromHistory);
  void openTradeOfferScreen(bool fromHistory);
  void openManagerOptionsScreen(bool fromHistory);
  void openHomeScreen(bool fromHistory = false);
  void openJobOffersScreen(bool fromHistory = false);
  void openSettingsScreen(bool fromHistory = false);
  void openHofScreen(bool fromHistory = false, int view = -1);
  void openProtectPlayersScreen(bool fromHistory = false);
  void openRemovePlayersScreen(bool fromHistory = false);
  void openLeagueHomeScreen(bool fromHistory = false);
  void openTeamHomeScreen(bool fromHistory = false);
  void openLeagueNewsScreen(bool fromHistory = false);
  void openTeamNewsScreen(bool fromHistory = false);
  void openLeagueRosterScreen(bool fromHistory = false, int mode = -1);
  void openSalaryObligationsScreen(bool fromHistory = false, bool salaryView = false);
  void openTeamScheduleScreen(bool fromHistory = false);
  void openPossibleFreeAgentsScreen(bool fromHistory = false);
  void openLeagueStatsScreen(bool fromHistory = false, int view = -1);
  void openLeagueEventsScreen(bool fromHistory = false);
  void openTransferCenterScreen(bool fromHistory = false, bool refreshTables = false);
  void openTransferSummaryScreen(bool fromHistory);
  void openTeamTransactionsScreen(bool fromHistory = false);
  void openLeagueEditScreen(bool fromHistory = false, int page = -1);
  void openOfferContractScreen(bool fromHistory = false);
  void openGameSettingsScreen(bool fromHistory = false, int page = -1);
  void openStartScreenFromGame();
  void openGameScreen();
  void openGamePreviewScreen();
  void openBoxscoreScreen(bool fromHistory = false);
  void openUnsignedDrafteesScreen(bool fromHistory = false);
  void openDraftLogScreen(bool fromHistory = false);
  void openManagerNewsScreen(bool fromHistory = false, int message = -1);
  void openTrainingScreen(bool fromHistory);
  void openScoutingScreen(bool fromHistory = false);
  void openTeamStaffScreen(bool fromHistory);
  void openStaffFreeAgentsScreen(bool fromHistory);
  void openActiveScoutingScreen(bool fromHistory);
  void openContractOfferScreen(bool fromHistory);
  void openApplyForJobScreen(bool fromHistory = false);
  void openHistoryTeamScreen(bool fromHistory);
  void openHistoryLeagueScreen(bool fromHistory);
  void openHistoryPlayerScreen(bool fromHistory);
  void openMilestoneWatchScreen(bool fromHistory, int view);
  void openTeamEditScreen(bool fromHistory = false);
  void openPersonalEditScreen(bool fromHistory = false);
  void openSimScreen();
  void openGmLeaderboardsScreen(bool fromHistory = false);
  void openLeagueHistoryPlayerindexScreen(bool fromHistory = false);
  void openLeagueHistoryStaffindexScreen(bool fromHistory = false);
  void openLeagueHistoryLeaderboardsScreen(bool fromHistory = false);
  void openLeagueHistoryLeaderboardsCareerScreen(bool fromHistory = false, int stat = -1);
  void openLeagueHistoryLeaderboardsSeasonScreen(bool fromHistory = false, int stat = -1);
  void openLeagueHistoryAwardsScreen(bool fromHistory = false);
  void openLeagueHistoryCareerScreen(bool fromHistory = false);
  void openLeagueHistorySeasonScreen(bool fromHistory = false, int season = -1);
  void openLeagueHistorySeasonDraftScreen(bool fromHistory = false, int season = -1, int draft = -1);
  void openLeagueHistorySeasonStandingsScreen(bool fromHistory = false, int season = -1);
  void openTeamHistoryCareerScreen(bool fromHistory = false);
  void openTeamHistoryPlayerindexScreen(bool fromHistory = false);
  void openTeamHistoryStaffindexScreen(bool fromHistory = false);
  void openTeamHistoryLeaderboardsScreen(bool fromHistory = false);
  void openTeamHistoryLeaderboardsCareerScreen(bool fromHistory = false, int stat = -1);
  void openTeamHistoryLeaderboardsSeasonScreen(bool fromHistory = false, int stat = -1);
  void openTeamHistorySeasonScreen(bool fromHistory = false, int season = -1);
  void openTeamHistorySeasonDraftScreen(bool fromHistory = false, int season = -1);
  // The inbox, as the screen manager's news button opens it.
  void openNewsScreen(bool fromHistory);

  // Dialogs and the game.
  void openMessageDialog(QString, QString, QString, QString, QString);
  void openMessageDialogLong(QString, QString, QString, QString, QString);
  void openSaveAsDialog();
  void openSelectGmDialog(bool required);
  void openSaveQuickstartDialog();
  void CloseGame();
  void openCreateTeamFileDialog();
  void openAddRemoveGmsDialog();
  void openSimToDateDialog();
  void openQuestionDialog(int id);
  void openSimBreakDialog();
  void openApplyForJobDialog();
  void openSignStaffDialog();
  void openRosterLimitDialog(int code, int team);
  void openExpandLeagueDialog(int league);
  void openAddScoutJobDialog(int staff);
  void openComplexMenu(int page);
  void openLabelLink(QString link);

  // The day advance and its progress.
  void progressWorld(int days = 1);
  void OpenProgressBar(int steps);
  void CloseProgressBar();
  void UpdateProgressBar(int step, QString text);

  // Refresh notices.
  void newLeagueSelected();
  void newTeamSelected();
  void updateOfficeScreen();
  void updateMainScreen(bool flag = false);
  void updateSimMenu();
  void ReloadTeamLeaueMenu();
  void updateUpperArea(int nation, int league, int team, int player, int staff);
  void updateSubButtons(int index = -1);
  void updateManagerMenu();
  void ReloadSimMenu();
  void disableSimMenu();
  void enableSimMenu();
  void updateYear(int season);

  // Commands for the current screen.
  void setTeamControlToHuman(bool human);
  void clearLines();
  void askAssistant();
  void setupOrg();
  void openSaveTacticsDialog();
  void openSaveAsTacticsDialog();
  void openNewTacticTemplate();
  void openExportTacticsDialog();
  void openCopyTacticTemplate();
  void importTacticTemplate(QFileInfo file);
  void submitContractOffer();
  void submitContractOfferSheet();
  void matchOfferSheet();
  void askForRespond();
  void meetContractDemand();
  void resetContractOfferChanges();
  void offerTrade();
  void finalizeTrade();
  void finishDraft();
  void kiFinishDraft();
  void finishRoundWithDraftList();
  void continueUntilHuman();
  void forfeitPick();
  void nextPick();
  void useDraftList();
  void clearDraftList();
  void readAllMessages();
  void deleteAllMessages();
  void deleteMessage();
  void kiProtectPlayers();
  void kiAssignScouts();
  void clearScoutJobs();
  void acceptJobOffer();
  void deleteNews();
  void nextNews();
  void prevNews();
  void SelectTacticTemplate(int templateId);

  // Which commands the current screen offers.
  void enableSubmitOffer(bool on);
  void enableSubmitOfferSheet(bool on);
  void enableMatchOffer(bool on);
  void enableAskForResponse(bool on);
  void enableMeedDemand(bool on);
  void enableResetChanges(bool on);
  void enableOfferTrade(bool on);
  void enableFinalizeTrade(bool on);
  void enableForceTrade(bool on);
  void enableFinishDraft(bool on);
  void enableCpuFinishDraft(bool on);
  void enablePickUntilHuman(bool on);
  void enableForfeitPick(bool on);
  void enableNextPick(bool on);
  void enableUseDraftList(bool on);
  void enableFinishRoundWithDraftList(bool on);
  void enableClearDraftList(bool on);
  void enableProtectPlayer(bool on);
  void enableReadAllMessages(bool on);
  void enableDeleteAllMessages(bool on);
  void enableDeleteMessages(bool on);

 public slots:
  // Fills the bar for what a screen shows (the first argument is not used): the player at
  // `player` (of the retired list when `retired`), else the team, league or staff member, the
  // game set-up title for `mode` 0 or the news network; an index that names no record leaves
  // the lines as they are. Then the history arrows and UpdateUpperArea.
  void UpdateUpperAreaInfo(int nation, int league, int team, int player, int staff, int mode, bool retired,
                           bool newsNetwork, int season);
  void UpdateUpperAreaInfo(int nation, int league, int team, int player, int staff, int mode, bool retired,
                           bool newsNetwork);
  void UpdateUpperAreaInfo(int nation, int league, int team, int player, int staff, int mode, bool retired);
  void UpdateUpperAreaInfo(int nation, int league, int team, int player, int staff, int mode);
  void UpdateUpperAreaInfo(int nation, int league, int team, int player, int staff);
  // The calendar strip, the loaded game's name and the colours of the selected team.
  void UpdateUpperArea();
  // After a game was created or loaded: the manager's team and league become the selection and
  // the buttons take its colours. The arguments are not used; always true.
  bool SetUpperArea(ScreenId screen, int value);
  // The manager's game on `date` in game label `row` (0 today, 1 yesterday, 2 the chosen day).
  void updateGameLabel(QDate date, USHORT row);
  // Around a multi-day advance: every control of the bar, then the play menu's.
  void EnableButtons();
  void DisableButtons();
  void updateUpperAreaNewsIcon();
  void updateTeamLeagueMenu();
  // Move the chosen calendar day one day on or back (never before tomorrow).
  void calendarBackSlot();
  void calendarNextSlot();

  // The day advance (dayadvance.cpp).
  // Today's game of the manager's club for live play when it may start, else one day on.
  void FinishTodaySlot();
  // Advances the world day by day to the target `code` names (-1 one day, -2 next Monday, -3 the
  // 1st of next month, -4 1 January, -5 the stored date, -6 the club's next game, or a league
  // event kind), stopping where a human decision is needed.
  void ProgressWorld(int code = -1);
  // History and player browse arrows (history.cpp).
  void BackSlot();
  void NextSlot();
  void playerBackSlot();
  void playerNextSlot();
  void updateSubBackAndForthSlot(bool on);
  // Popups (popups.cpp) and context menus (actionmenu.cpp).
  // The staff profile's hire and release entries of the ACTION menu.
  void HireScout();
  void HireCoach();
  void HireAssistantCoach();
  void ReleaseScout();
  void ReleaseAssistantCoach();
  // The player profile's quick actions on the selected player (profileactions.cpp). Changes go
  // through the world's player and team edits; moves that need a confirmation open the
  // roster-limit dialog. The submenu slots take the chosen entry's data.
  void ScratchPlayerSlot();
  void DressPlayerSlot();  // refused at the dressed (10) or dressed-foreigner (11) limit
  void ReleasePlayerSlot();
  void AppointCaptainSlot();
  void AppointAssistantOneSlot();
  void AppointAssistantTwoSlot();
  void PlaceOnTradeList();
  void RemoveFromTradeList();
  void MakeTradeEligible();
  void ChangeNumber(QAction* action);
  void setPosition(QAction* action);
  void setRole(QAction* action);
  void setSupRole(QAction* action);
  void setScout(QAction* action);  // the data: the scout's id
  void OpenGameMenu();
  void OpenLeagueMenu();
  void OpenManagerMenu();
  void OpenSimMenu();
  void openActionMenu();
  void openPictureMenu();
  void openTacticTemplateMenu();
  void setAction(QAction* action);
  void SetTacticTemplateSlot(QAction* action);
  void updateActionMenu(ScreenId screenId, qint32 value);
  void updateActionMenu(ScreenId screenId);
  void updatePictureMenu(ScreenId screenId, int value);
  // PICTURE: the portrait of the profile's player (screen 13) or staff member (screen 29).
  void RegenerateSamePicture();
  void NewFictionalPicture();
  void ImportPhotoFitFile();
  void ImportPhotoFile();
  void AutoReloadPicture();
  void setBeardStyle(QAction* action);
  void setHairColor(QAction* action);
  void setBeardColor(QAction* action);
  void setFacialType(QAction* action);
  void setEyeColor(QAction* action);
  void IncreaseAge();
  void IncreaseWeight();
  void ShowInfo();
  void update_person_picture(CPlayer* player);
  void update_person_picture(CPersonal* person);
  void updateTacticTemplateMenu(ScreenId screenId, int value);
  void enableTacticTemplateMenuSlot();
  void disableTacticTemplateMenuSlot();

  // Forwarding slots: each closes the open sub-button bar and asks the screen manager for a fresh
  // or restored screen.
  void openRosterScreenSlot(bool fromHistory, int mode = -1);
  void openStandingsScreenSlot(bool fromHistory, int view);
  void openLeagueStatsScreenSlot(bool fromHistory, int view);
  void openTransferCenterScreenSlot(bool fromHistory, bool refreshTables);
  void openTransferSummaryScreenSlot(bool fromHistory);
  void openSalaryObligationsScreenSlot(bool fromHistory, bool salaryView);
  void openSearchScreenSlot(bool fromHistory = false, USHORT mode = 0);
  void openLeagueRosterScreenSlot(bool fromHistory, int mode);
  void openMilestoneWatchScreenSlot(bool fromHistory, int view);
  void openLeagueEditScreenSlot(bool fromHistory, int page);
  void openHofScreenSlot(bool fromHistory, int view);
  void openPlayerInfoScreenSlot(bool fromHistory, bool retired = false, int page = -1);
  void openStaffInfoScreenSlot(bool fromHistory);
  void openLeagueHistoryCareerScreenSlot(bool fromHistory = false);
  void openLeagueHistoryPlayerindexScreenSlot(bool fromHistory = false);
  void openLeagueHistoryStaffindexScreenSlot(bool fromHistory = false);
  void openLeagueHistoryLeaderboardsScreenSlot(bool fromHistory = false);
  void openLeagueHistoryLeaderboardsSeasonScreenSlot(bool fromHistory = false, int stat = -1);
  void openLeagueHistoryLeaderboardsCareerScreenSlot(bool fromHistory = false, int stat = -1);
  void openLeagueHistoryAwardsScreenSlot(bool fromHistory = false);
  void openLeagueHistorySeasonScreenSlot(bool fromHistory = false, int season = -1);
  void openLeagueHistorySeasonDraftScreenSlot(bool fromHistory = false, int season = -1, int draft = -1);
  void openLeagueHistorySeasonStandingsScreenSlot(bool fromHistory = false, int season = -1);
  void openTeamHistorySeasonScreenSlot(bool fromHistory = false, int season = -1);
  void openTeamHistorySeasonDraftScreenSlot(bool fromHistory = false, int season = -1);
  void openTeamHistoryCareerScreenSlot(bool fromHistory = false);
  void openTeamHistoryLeaderboardsScreenSlot(bool fromHistory = false);
  void openTeamHistoryLeaderboardsSeasonScreenSlot(bool fromHistory = false, int stat = -1);
  void openTeamHistoryLeaderboardsCareerScreenSlot(bool fromHistory = false, int stat = -1);
  void openTeamHistoryPlayerindexScreenSlot(bool fromHistory = false);
  void openTeamHistoryStaffindexScreenSlot(bool fromHistory = false);
  void openTeamStaffScreenSlot(bool fromHistory);
  void openStaffFreeAgentsScreenSlot(bool fromHistory);
  void openGameSettingsScreenSlot(bool fromHistory, int page);
  void openScoutingScreenSlot(bool fromHistory);
  void openActiveScoutingScreenSlot(bool fromHistory);
  void openTacticsScreenSlot(bool fromHistory = false);
  void openTacticTemplatesScreenSlot(bool fromHistory = false);
  void openTacticDepthChartsScreenSlot(bool fromHistory = false);
  void openHomeScreenSlot(bool fromHistory = false);
  void openTeamHomeScreenSlot(bool fromHistory = false);
  void openLeagueHomeScreenSlot(bool fromHistory = false);
  void openBoxscoreScreenSlot(bool fromHistory = false);
  void openManagerNewsScreenSlot(bool fromHistory = false);
  void openManagerOptionsScreenSlot(bool fromHistory);
  void openBoardConfidenceScreenSlot(bool fromHistory);
  void openJobOffersScreenSlot(bool fromHistory);
  void openWorldScreenSlot(bool fromHistory);
  void openGmLeaderboardsScreenSlot(bool fromHistory);
  void openContractOfferScreenSlot(bool fromHistory);
  void openTradeOfferScreenSlot(bool fromHistory);
  void openFinanceScreenSlot(bool fromHistory);
  void openTeamTransactionsScreenSlot(bool fromHistory);
  void openTeamScheduleScreenSlot(bool fromHistory);
  void openLinupScreenSlot(bool fromHistory);
  void openTeamEditScreenSlot(bool fromHistory);
  void openPossibleFreeAgentsScreenSlot(bool fromHistory);
  void openUnsignedDrafteesScreenSlot(bool fromHistory);
  void openProtectPlayersScreenSlot(bool fromHistory);
  void openRemovePlayersScreenSlot(bool fromHistory);
  void openDraftScreenSlot(bool fromHistory);
  void openDraftLogScreenSlot(bool fromHistory);
  void openNextSeasonScreenSlot(bool fromHistory);
  void openLeagueInfoScreenSlot(bool fromHistory);
  void openLeagueEventsScreenSlot(bool fromHistory);
  void openLeagueScheduleScreenSlot(bool fromHistory);
  void openLeagueSettingsScreenSlot(bool fromHistory);
  void openSimScreenSlot();
  void openTransferCenterSreenSlot();
  void openSelectGmDialogSlot(bool required);
  void openAddRemoveGmsDialogSlot();
  void openCreateTeamFileDialogSlot();
  void openSaveAsDialogSlot();
  void openSaveQuickstartDialogSlot();
  void openStartScreenFromGameSlot();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void keyReleaseEvent(QKeyEvent* event) override;

 private:
  // The person whose portrait PICTURE changes (player on screen 13, staff on 29), or null;
  // *isPlayer tells which.
  CPerson* PicturePerson(bool* isPlayer) const;
  // Shows the person's picture again and rebuilds the menu.
  void RefreshPicture(CPerson* person, bool isPlayer);
  // A face feature of the menu's person set to the action's value, then rendered.
  void SetFaceFeature(QAction* action, qint32 CFaceData::*field);
  // A label of the bar whose links reach openLabelLink.
  QLabel* AddLinkLabel(QWidget* parent, const char* objectName, int x, int y, int w, int h);
  QLabel* AddPlainLabel(QWidget* parent, const char* objectName, int x, int y, int w, int h, const QString& text);
  QPushButton* AddButton(QWidget* parent, const char* objectName, int x, int y, int w, int h, const QString& tip);
  QPushButton* MenuButtonAt(int index) const;  // 0 GAME .. 3 PLAY; null otherwise
  // The highlighted menu button, the quick panel and FINISH TODAY in the selected team's colours.
  void RestyleByTeam();
  // The quick panel in `team`'s colours when team colours are on, else plain.
  void StyleQuickPanel(const CTeam* team);
  void ClearPictures();
  // The chosen-day caption, the calendar-back arrow and game label 2 for `calendarOffset`.
  void ShowChosenDay();
  // Step 7 of the info refresh: which history arrows a new page offers.
  void UpdateHistoryArrows();
  void SetControlsDisabled(bool disabled);
  void CloseSubButtons();  // upperarea_open.cpp

  // Day advance (dayadvance.cpp).
  bool advanceRunning = false;  // a run is in progress; every request to advance is refused meanwhile
  // Whether a request to advance may start: no run in progress, a world, and in a game of several
  // managers only a commissioner with the turn.
  bool MayAdvanceWorld() const;

  // Checks of the human teams (humanchecks.cpp).
 public:
  // The checks of the clubs of every human manager before a simulated day: the computer repairs
  // what the manager left to it; a decision for the user selects the club, opens the screen to
  // act on, shows the message and sets `notice` and `stop`. Runs once per pass of the advance.
  void CheckHumanTeams(bool& stop, bool& notice);

 private:
  // History and keys (history.cpp).
  // Back (true) or Next: moves the history position, closes the sub-button bar and reopens the
  // page of the entry there, or reports an entry no page answers; then the calendar strip.
  void StepHistory(bool back);

  // Screen-open helpers (upperarea_open.cpp).
  // Replaces the open sub-button bar by a bar of `group` under the top bar, made with `wire`'s
  // connections and shown; the new bar.
  ButtonLabel* ShowSubButtons(int group, void (*wire)(UpperArea&, ButtonLabel&));

  // Popups (popups.cpp).
  // Steps shared by the four menu buttons: `menu` becomes the active one, the open popup is
  // closed (it deletes itself), the other buttons take menuButtonStyle and `menu` the highlight.
  void BeginPopup(quint16 menu);
  // `popup` becomes the open popup, deleted on close, named "UpperAreaMenu", and shown.
  void ShowPopup(QWidget* popup);

  // ACTION menu contents and dispatch (actionmenu.cpp). The screen's catalogue row fills the
  // menu through an ActionMenuBuilder; each entry carries its handler.
  // The menu emptied (its old actions deleted later: one of them may be the sender being served)
  // and enabled, its handlers dropped, the ACTION button shown without tooltip.
  void ClearActionMenu();
  // A coded entry: `text` with `code` as data, switched by the bar's `enabler` signal when given.
  QAction* AddActionEntry(const QString& text, int code, void (UpperArea::*enabler)(bool) = nullptr,
                          bool enabled = true);
  // The menu's fixed width; its right edge then lines up with the ACTION button's.
  void SetActionMenuWidth(int width);
  // Moves to the human team (-9) or one of its farm teams (-6, -7), by the first rule they break.
  void RequestTeamMove(int code);
  // The player profile's entries (profileactions.cpp): a slot entry named after its slot, a coded
  // entry, and a submenu whose choices go to `slot`; all owned by the action menu.
  QAction* AddSlotEntry(const QString& text, const QPixmap& icon, void (UpperArea::*slot)(), const char* name);
  QAction* AddCodedEntry(const QString& text, const QPixmap& icon, int code);
  QMenu* AddActionSubMenu(const QString& title, const QPixmap& icon, void (UpperArea::*slot)(QAction*));
  void AddPlayerEntries(const ActionContext& c);
  void AddScoutChoices(const ActionContext& c);
  void AddOwnPlayerEntries(const ActionContext& c);
  void AddOfferEntry(const ActionContext& c);
  void AddOrganisationEntries(const ActionContext& c);
  void AddPlayerRosterMoves(const ActionContext& c);
  // The captaincy `office` for the selected player.
  void AppointSelectedPlayer(int office);
  // The selected player's edit done: the bar's player info and the screen are refreshed.
  void ShowPlayerEdited(bool info);

  // The handlers of the menu built last, by entry code, and the one that takes the codes no entry
  // carries (null: such codes do nothing).
  std::vector<std::pair<int, std::function<void(UpperArea&)>>> actionHandlers;
  std::function<void(UpperArea&, int)> otherActionCodes;

 public:
  // The commands and blocks that the screens' ACTION menus call (actionmenu.cpp, inboxanswers.cpp).
  // The staff profile's hire and release entries for the selected staff member.
  void AddStaffProfileEntries(ActionMenuBuilder& menu);
  // The player profile's entries for the selected player, by who he is to the manager's club.
  void AddPlayerProfileEntries(ActionMenuBuilder& menu);
  void DispatchPlayerAction(int code);
  void CarryOutSelectedTradeOffer(bool force);
  void ImportTacticTemplateFile();
  // The inbox block of the ACTION menu for the menu's message (-1 or less: none).
  void AddInboxEntries(ActionMenuBuilder& menu);
  void AnswerInboxMessage(int code);
};
