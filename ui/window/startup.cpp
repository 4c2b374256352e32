// The start-up of the screen manager: folders, trace file, user data, catalogue, pictures,
// button styles, top bar and the start screen.
#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QGraphicsDropShadowEffect>
#include <cstdlib>

#include "ui/screens/game/gamescreen.h"
#include "ui/screens/start/startscreen.h"
#include "ui/shell/basescreen.h"
#include "ui/shell/programstart.h"
#include "ui/shell/progressdialog.h"
#include "ui/shell/screenstate.h"
#include "ui/shell/userdata.h"
#include "ui/upperarea/upperarea.h"
#include "ui/widgets/decorations/decorations.h"
#include "ui/widgets/labels/playerpopuplabel.h"
#include "world/helper/foldercopy.h"
#include "world/helper/helper.h"
#include "world/records/base/datafileproblems.h"
#include "world/records/base/folders.h"
#include "world/records/base/hints.h"
#include "world/records/base/settings.h"
#include "world/records/base/trace.h"
#include "world/records/database/savedgames.h"

namespace {
void Trace(const QString& line) {
  if (g_trace_mode) TraceLog(line);
}

void LetEventsRun() { QCoreApplication::processEvents(); }

// The end of a start that cannot go on: every window closes without the close-game question.
void StopProgram() {
  g_ExitConfirmed = true;
  QApplication::closeAllWindows();
}
}  // namespace

void BaseScreen::startup() {
  // 1. Nothing is shown yet.
  upperArea = nullptr;
  gameScreen = nullptr;
  currentScreen = nullptr;
  progressDialog = nullptr;
  currentDialog = nullptr;
  std::srand(static_cast<unsigned>(QDateTime::currentSecsSinceEpoch()));
  Trace(QStringLiteral("Startup - Start game-start process!"));

  // 2-3. Hints, geometry, background. What is wrong with a data file read from here on is noted
  // and shown once the start screen is open.
  QString why;
  LoadHints(g_FolderList.value(VKR_APP_DATA), &why);
  NoteDataFileProblem(why);
  setGeometry(0, 0, g_ScreenWidth, g_ScreenHeight);
  g_ContentLeft = 0;
  g_ContentTop = 0;
  g_ContentWidth = g_ScreenWidth;
  g_ContentHeight = g_ScreenHeight;
  if (!background) {
    background = new QLabel(this);
    background->setObjectName(QStringLiteral("background"));
  }
  background->setGeometry(0, 0, g_ScreenWidth, g_ScreenHeight);
  background->lower();
  background->show();

  // Without its data folder the program has no text templates, injury list or skin to run a
  // game with: it says so and ends when the message is answered.
  if (g_FolderList.value(VKR_APP_DATA).isEmpty()) {
    Trace(QStringLiteral("Startup - no data folder, the program stops"));
    openMessageDialog(tr("Data files"), tr("data: missing, the program cannot run without its data folder"), tr("OK"),
                      QString(), QString());
    TakeDataFileProblems();  // the message above says all
    // The dialog stack drops its own links to a closed dialog; this one stays.
    if (currentDialog) connect(currentDialog, &QObject::destroyed, QCoreApplication::instance(), [] { StopProgram(); });
    return;
  }

  // 4-7. The user's folders.
  QStringList folderProblems;
  SettleUserFolders(&folderProblems);
  for (const QString& problem : qAsConst(folderProblems)) NoteDataFileProblem(problem);

  // 8. The trace file (it traces the switch that asked for it); lines traced so far go first.
  OpenTraceFile(g_FolderList.value(VKR_CUST_DATA));

  // 9-10. Installation of the user data.
  const QDateTime foldersTime = FoldersFileTime();
  g_InstallUserData = UserDataNeedsInstall(g_InstallUserData, foldersTime);
  bool recorded = !g_InstallUserData;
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
  LoadSimAnimationFrames(&why);
  NoteDataFileProblem(why);
  if (!g_SavedGames) g_SavedGames = new QList<CSavedGameEntry*>();
  RemoveStaleCatalogueTemps(g_FolderList.value(VKR_SAVEDGAMES));
  ReadSavedGamesCatalogue(g_FolderList.value(VKR_SAVEDGAMES), &why);
  NoteDataFileProblem(why);
  ScanSavedGames(g_FolderList.value(VKR_SAVEDGAMES));
  updateProgressDialog(2, tr("Startup ..."));
  LetEventsRun();

  // 15-16. Default pictures and portraits.
  QStringList pictureProblems;
  LoadStartupDefaultPictures(&pictureProblems);
  for (const QString& problem : qAsConst(pictureProblems)) NoteDataFileProblem(problem);
  if (!g_FacegenEnabled) Trace(QStringLiteral("Startup - Facegen DISABLED via command line"));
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
  ReadButtonStyles(FindDefaultSkinFolder(g_FolderList.value(VKR_APP)), g_CSettings, &why);
  NoteDataFileProblem(why);
  updateProgressDialog(4, tr("Startup ..."));
  LetEventsRun();

  // 20. Top bar and player pop-up.
  if (g_UpperAreaHeight != 0) {
    upperArea = new UpperArea(this);
    upperArea->setAttribute(Qt::WA_DeleteOnClose);
    upperArea->setGeometry(0, 0, g_ScreenWidth, g_UpperAreaHeight);
    ConnectUpperArea();
    playerPopup = new PlayerPopupLabel(this);
    playerPopup->setGraphicsEffect(CreateDropShadowEffect());
    playerPopup->hide();
  }

  // 21. The start screen.
  Trace(QStringLiteral("Startup - Start finished, load Startscreen!"));
  closeProgressDialog();
  openStartScreen(true);

  // What was wrong with the data files of the start, once, over the start screen.
  const QStringList problems = TakeDataFileProblems();
  if (!problems.isEmpty())
    openMessageDialog(tr("Data files"), problems.join(QLatin1Char('\n')), tr("OK"), QString(), QString());
}
