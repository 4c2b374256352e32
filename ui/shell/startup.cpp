// The start-up of the screen manager: folders, trace file, user data, catalogue, pictures,
// button styles, top bar and the start screen.
#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QGraphicsDropShadowEffect>
#include <QMetaMethod>
#include <cstdlib>

#include "ui/screens/game/gamescreen.h"
#include "ui/screens/simulation/progressdialog.h"
#include "ui/screens/start/startscreen.h"
#include "ui/shell/basescreen.h"
#include "ui/shell/programstart.h"
#include "ui/shell/screenstate.h"
#include "ui/shell/userdata.h"
#include "ui/upperarea/upperarea.h"
#include "ui/widgets/decorations/decorations.h"
#include "ui/widgets/helpers/playerpopuplabel.h"
#include "world/helper/foldercopy.h"
#include "world/helper/helper.h"
#include "world/records/base/folders.h"
#include "world/records/base/hints.h"
#include "world/records/base/settings.h"
#include "world/records/base/trace.h"
#include "world/records/database/savedgames.h"

namespace {
// Drops the line unless g_trace_mode is set. The caller builds the QString either way, so only
// cheap text belongs in the calls.
void Trace(const QString& line) {
  if (g_trace_mode) TraceLog(line);
}

// startup() holds the GUI thread, so the progress dialog can't repaint by itself; this handles the
// waiting events at once. Timers and input are delivered too, so their handlers can run in the
// middle of startup().
void LetEventsRun() { QCoreApplication::processEvents(); }

// Connects sender's signal to receiver's slot (or signal) when both are declared.
bool ConnectBySignature(QObject* sender, const char* signal, QObject* receiver, const char* method) {
  // Looks both ends up by text at run time. The result is false when either end is undeclared, and
  // also when the same pair is already connected, since Qt::UniqueConnection then refuses the
  // second link.
  const QMetaObject* from = sender->metaObject();
  const QMetaObject* to = receiver->metaObject();
  // The normalized form drops spaces and turns const references into plain types, as moc does, so
  // "f(const QString &)" and "f(QString)" give the same key. Type names stay text: a parameter
  // declared as USHORT is found only as USHORT.
  const int s = from->indexOfSignal(QMetaObject::normalizedSignature(signal).constData());
  if (s < 0) return false;
  const QByteArray target = QMetaObject::normalizedSignature(method);
  int m = to->indexOfSlot(target.constData());
  if (m < 0) m = to->indexOfSignal(target.constData());
  if (m < 0) return false;
  return QObject::connect(sender, from->method(s), receiver, to->method(m), Qt::UniqueConnection);
}

// Top-bar signals served by the screen-manager slot of the same name.
const char* const kSameNameLinks[] = {
    "openMessageDialog(QString,QString,QString,QString,QString)",
    "openMessageDialogLong(QString,QString,QString,QString,QString)",
    "openScheduleScreen(bool)",
    "openSearchScreen(bool,USHORT)",
    "openStandingsScreen(bool,int)",
    "openLeagueInfoScreen(bool)",
    "openLeagueSettingsScreen(bool)",
    "openLeagueHomeScreen(bool)",
    "openLeagueStatsScreen(bool,int)",
    "openLeagueEventsScreen(bool)",
    "openTeamHomeScreen(bool)",
    "openSalaryObligationsScreen(bool,bool)",
    "openTeamScheduleScreen(bool)",
    "openPossibleFreeAgentsScreen(bool)",
    "openUnsignedDrafteesScreen(bool)",
    "openActiveScoutingScreen(bool)",
    "openDraftLogScreen(bool)",
    "openDraftScreen(bool)",
    "openNextSeasonScreen(bool)",
    "openPlayerInfoScreen(bool,bool,int)",
    "openPlayerEditScreen(bool,bool,int)",
    "openRosterScreen(bool,int)",
    "openLeagueRosterScreen(bool,int)",
    "openScoutingScreen(bool)",
    "openTeamStaffScreen(bool)",
    "openTradeOfferScreen(bool)",
    "openStaffInfoScreen(bool)",
    "openLineupScreen(bool)",
    "openTacticScreen(bool)",
    "openTacticDepthChartsScreen(bool)",
    "openTacticTemplatesScreen(bool)",
    "openManagerNewsScreen(bool,int)",
    "openJobOffersScreen(bool)",
    "openLeagueNewsScreen(bool)",
    "openLeagueDudScreen(bool)",
    "openTeamNewsScreen(bool)",
    "openFinanceScreen(bool)",
    "openHomeScreen(bool)",
    "openTrainingScreen(bool)",
    "openBoxscoreScreen(bool)",
    "openContractOfferScreen(bool)",
    "openManagerOptionsScreen(bool)",
    "openRosterLimitDialog(int,int)",
    "openTransferSummaryScreen(bool)",
    "openTransferCenterScreen(bool,bool)",
    "openApplyForJobScreen(bool)",
    "openApplyForJobDialog()",
    "openSignStaffDialog()",
    "openTeamTransactionsScreen(bool)",
    "openTeamEditScreen(bool)",
    "openPersonalEditScreen(bool)",
    "openLeagueEditScreen(bool,int)",
    "openGameSettingsScreen(bool,int)",
    "openSaveQuickstartDialog()",
    "openSaveAsDialog()",
    "openCreateTeamFileDialog()",
    "openSelectGmDialog(bool)",
    "openProtectPlayersScreen(bool)",
    "openRemovePlayersScreen(bool)",
    "openHofScreen(bool,int)",
    "openBoardConfidenceScreen(bool)",
    "openMilestoneWatchScreen(bool,int)",
    "openStartScreenFromGame()",
    "openWorldScreen(bool)",
    "openLabelLink(QString)",
    "openSimScreen()",
    "updateMainScreen(bool)",
    "openQuestionDialog(int)",
    "openExpandLeagueDialog(int)",
    "openSimToDateDialog()",
    "openGameScreen()",
    "openGamePreviewScreen()",
    "openAddScoutJobDialog(int)",
    "openStaffFreeAgentsScreen(bool)",
    "openGmLeaderboardsScreen(bool)",
    "openTeamHistoryCareerScreen(bool)",
    "openTeamHistoryLeaderboardsScreen(bool)",
    "openTeamHistoryLeaderboardsCareerScreen(bool,int)",
    "openTeamHistoryLeaderboardsSeasonScreen(bool,int)",
    "openTeamHistorySeasonScreen(bool,int)",
    "openTeamHistorySeasonDraftScreen(bool,int)",
    "openTeamHistoryPlayerindexScreen(bool)",
    "openTeamHistoryStaffindexScreen(bool)",
    "openLeagueHistoryCareerScreen(bool)",
    "openLeagueHistoryPlayerindexScreen(bool)",
    "openLeagueHistoryLeaderboardsScreen(bool)",
    "openLeagueHistoryLeaderboardsCareerScreen(bool,int)",
    "openLeagueHistoryLeaderboardsSeasonScreen(bool,int)",
    "openLeagueHistoryStaffindexScreen(bool)",
    "openLeagueHistoryAwardsScreen(bool)",
    "openLeagueHistorySeasonScreen(bool,int)",
    "openLeagueHistorySeasonDraftScreen(bool,int,int)",
    "openLeagueHistorySeasonStandingsScreen(bool,int)",
};

// Full signatures, parameter lists included, since overloads differ only there. Which object sends
// is not stored; the loop in ConnectUpperArea() that walks the table decides it.
struct Link {
  const char* signal;
  const char* slot;
};

// Top-bar signals served by a screen-manager slot of another name.
const Link kRenamedLinks[] = {
    {"openNewsScreen(bool)", "openManagerNewsScreen(bool)"},
    {"openOfferContractScreen(bool)", "openContractOfferScreen(bool)"},
    {"openOfficeScreen(bool)", "openHomeScreen(bool)"},
    {"openSettingsScreen(bool)", "openGameSettingsScreen(bool)"},
    {"openAddRemoveGmsDialog()", "openAddRemoveGmDialog()"},
    {"openComplexMenu(int)", "openComplexMenuDialog(int)"},
    {"CloseGame()", "openCloseGameDialog()"},
    {"newLeagueSelected()", "updateAfterNewLeagueSelected()"},
    {"newTeamSelected()", "updateAfterNewTeamSelected()"},
    {"OpenProgressBar(int)", "openProgressDialog(int)"},
    {"CloseProgressBar()", "closeProgressDialog()"},
    {"UpdateProgressBar(int,QString)", "updateProgressDialog(int,QString)"},
};

// Screen-manager signals served by a top-bar slot.
const Link kManagerToBarLinks[] = {
    {"ReloadUpperArea()", "UpdateUpperArea()"},
    {"updateUpperArea(int,int,int,int,int)", "UpdateUpperAreaInfo(int,int,int,int,int)"},
    {"BackSlotClicked()", "BackSlot()"},
    {"NextSlotClicked()", "NextSlot()"},
};
}  // namespace

// The first two tables have the bar as sender, the last one the manager. The results of the single
// links are not looked at, so an entry whose text matches no declaration is passed over; when a
// slot's parameters change, its table line has to change with it.
void BaseScreen::ConnectUpperArea() {
  if (!upperArea) return;
  for (const char* signature : kSameNameLinks) ConnectBySignature(upperArea, signature, this, signature);
  for (const Link& link : kRenamedLinks) ConnectBySignature(upperArea, link.signal, this, link.slot);
  for (const Link& link : kManagerToBarLinks) ConnectBySignature(this, link.signal, upperArea, link.slot);
  // Sender and receiver are both the bar here, so the link fits none of the tables; the two names
  // differ only in the case of the first letter.
  ConnectBySignature(upperArea, "progressWorld(int)", upperArea, "ProgressWorld(int)");
}

// Works in a fixed order: the user's folders are settled before the trace file is opened and user
// data is installed, pictures and button styles are read before the top bar is built, and the
// start screen opens last. A failed installation doesn't stop it; the text is left in
// startupProblem and the later steps still run.
void BaseScreen::startup() {
  // 1. Nothing is shown yet.
  upperArea = nullptr;
  gameScreen = nullptr;
  currentScreen = nullptr;
  progressDialog = nullptr;
  currentDialog = nullptr;
  // The seed has a resolution of one second, so two starts within the same second get the same
  // std::rand() sequence.
  std::srand(static_cast<unsigned>(QDateTime::currentSecsSinceEpoch()));
  Trace(QStringLiteral("Startup - Start game-start process!"));

  // 2-3. Hints, geometry, background.
  LoadHints(g_FolderList.value(VKR_APP_DATA));
  setGeometry(0, 0, g_ScreenWidth, g_ScreenHeight);
  g_ContentLeft = 0;
  g_ContentTop = 0;
  g_ContentWidth = g_ScreenWidth;
  g_ContentHeight = g_ScreenHeight;
  // background is not among the pointers cleared above, so it must be null or valid on entry; an
  // existing label is reused and only fitted to the screen size again.
  if (!background) {
    background = new QLabel(this);
    background->setObjectName(QStringLiteral("background"));
  }
  background->setGeometry(0, 0, g_ScreenWidth, g_ScreenHeight);
  background->lower();
  background->show();

  // 4-7. The user's folders.
  SettleUserFolders();

  // 8. The trace file (it traces the switch that asked for it); lines traced so far go first.
  OpenTraceFile(g_FolderList.value(VKR_CUST_DATA));

  // 9-10. Installation of the user data.
  const QDateTime foldersTime = FoldersFileTime();
  // foldersTime is read once and serves both this decision and RecordInstalledState() below, so
  // the time stored is the very one compared, even if the file changes during the installation.
  g_InstallUserData = UserDataNeedsInstall(g_InstallUserData, foldersTime);
  // With nothing to install, recorded is true and the state is stored again; a good installation
  // makes it true as well. A failed one, or a needed one without a default_data folder, leaves it
  // false: nothing is stored and g_InstallUserData stays true.
  bool recorded = !g_InstallUserData;
  // QDir of an empty path means the working directory, so an empty VKR_APP entry has to be ruled
  // out on its own; otherwise a default_data folder that happens to lie there would count.
  const bool canInstall = QDir(g_FolderList.value(VKR_APP)).exists(QStringLiteral("default_data")) &&
                          !g_FolderList.value(VKR_APP).isEmpty();
  if (g_InstallUserData && canInstall) {
    const QString source = QDir(g_FolderList.value(VKR_APP)).filePath(QStringLiteral("default_data"));
    int files = 0;
    if (QDir(source).exists()) {
      QDir folder(source);
      int folders = 0;
      CountFolderContents(folder, &files, &folders);
    }
    openProgressDialog(files);
    QString problem;
    recorded = InstallUserData(&problem);
    closeProgressDialog();
    if (!recorded) startupProblem = tr("The game data could not be installed in your user folder:\n%1").arg(problem);
    g_InstallUserData = !recorded;
  }
  // The installed state is stored only when nothing is left to install.
  if (recorded) RecordInstalledState(foldersTime);

  // 11-13. Progress, animation frames, saved-games catalogue.
  openProgressDialog(5);
  LetEventsRun();
  LoadSimAnimationFrames();
  if (!g_SavedGames) g_SavedGames = new QList<CSavedGameEntry*>();
  RemoveStaleCatalogueTemps(g_FolderList.value(VKR_SAVEDGAMES));
  ReadSavedGamesCatalogue(g_FolderList.value(VKR_SAVEDGAMES));
  ScanSavedGames(g_FolderList.value(VKR_SAVEDGAMES));
  // The dialog was opened with 5 and the steps report 2, 3 and 4; it is closed after the top bar
  // is built, not on reaching 5.
  updateProgressDialog(2, tr("Startup ..."));
  LetEventsRun();

  // 15-16. Default pictures and portraits.
  LoadStartupDefaultPictures();
  if (!g_FacegenEnabled) Trace(QStringLiteral("Startup - Facegen DISABLED via command line"));
  // The flag can only be turned off here: false on entry stays false, and null settings or a
  // disabled setting make it false. init_facegen() has the last word, so true after this block
  // means that it succeeded.
  g_FacegenEnabled = g_FacegenEnabled && g_CSettings && g_CSettings->enable_facegen;
  if (g_FacegenEnabled) {
    Trace(QStringLiteral("Startup - Successfully loaded jerseys"));
    g_FacegenEnabled = init_facegen();
    Trace(g_FacegenEnabled ? QStringLiteral("Startup - Successfully initialized Facegen")
                           : QStringLiteral("Startup - ERROR! Could not initialize Facegen"));
  } else {
    Trace(QStringLiteral("Startup - Facegen not loaded"));
  }
  updateProgressDialog(3, tr("Startup ..."));
  LetEventsRun();

  // 18. Button styles of the skin.
  ReadButtonStyles(FindDefaultSkinFolder(g_FolderList.value(VKR_APP)), g_CSettings);
  updateProgressDialog(4, tr("Startup ..."));
  LetEventsRun();

  // 20. Top bar and player pop-up.
  if (g_UpperAreaHeight != 0) {
    // With a bar height of 0 neither the bar nor the pop-up is made, and upperArea keeps the null
    // from step 1.
    upperArea = new UpperArea(this);
    upperArea->setAttribute(Qt::WA_DeleteOnClose);
    upperArea->setGeometry(0, 0, g_ScreenWidth, g_UpperAreaHeight);
    ConnectUpperArea();
    playerPopup = new PlayerPopupLabel(this);
    playerPopup->setGraphicsEffect(CreateDropShadowEffect());
    // Without the explicit hide() the label would appear together with its parent window when that
    // is shown.
    playerPopup->hide();
  }

  // 21. The start screen.
  Trace(QStringLiteral("Startup - Start finished, load Startscreen!"));
  closeProgressDialog();
  openStartScreen(true);
}
