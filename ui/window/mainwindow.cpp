/*
 * Brings the program up in its main window and takes it down again. Main::init runs the steps in a
 * fixed order: folders, settings, translation, window size, helper, fonts, base screen, simulation
 * and hall of fame, and at last the signal that starts the base screen. The steps share their
 * results through globals such as g_FolderList and g_CSettings, so a step must not move ahead of
 * one it reads from. On a confirmed close, closeEvent calls ReleaseProgramObjects, which deletes
 * those global objects.
 */
#include "ui/window/mainwindow.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFontDatabase>
#include <QScreen>
#include <QTranslator>

#include "faces/facerenderer.h"
#include "sim/calendar/dayadvance.h"
#include "sim/sim.h"
#include "ui/screens/simulation/simscreen.h"
#include "ui/screens/start/startscreen.h"
#include "ui/shell/basescreen.h"
#include "ui/shell/programstart.h"
#include "ui/shell/screenstate.h"
#include "ui/window/screengroups.h"
#include "world/helper/helper.h"
#include "world/leagues/halloffame.h"
#include "world/records/base/datafileproblems.h"
#include "world/records/base/folders.h"
#include "world/records/base/hints.h"
#include "world/records/base/settings.h"
#include "world/records/base/trace.h"
#include "world/records/database/database.h"
#include "world/records/database/savedgames.h"
#include "world/records/store/worldlists.h"
#include "world/teams/teamlogo.h"
#include "world/texts/textlibrary.h"

namespace {
// The test covers the output alone; callers build their text even when tracing is off.
void Trace(const QString& line) {
  if (g_trace_mode) TraceLog(line);
}
}  // namespace

Main::Main() {
  RegisterScreenGroups();
  setAutoFillBackground(true);
  // An empty rectangle for now; FixWindowSize sets the real size once the settings are read.
  setGeometry(0, 0, 0, 0);
  setWindowTitle(QStringLiteral("Velkora 2"));
}

void Main::SetProgramFolders(const QString& appFolder) {
  g_FolderList.clear();
  // Creates every slot up front, since assigning by index to a missing element is not allowed. A
  // folder that is not found keeps its empty string, which later steps test for.
  for (int i = 0; i < VKR_FOLDER_COUNT; ++i) g_FolderList << QString();
  const QString app = QDir(appFolder).absolutePath();
  g_FolderList[VKR_APP] = app;
  Trace(QStringLiteral("Folder list element #%1 (VKR_APP) set to '%2'").arg(0).arg(app));

  QDir data(app);
  // A failed cd leaves the QDir where it was, so the second try starts from the program folder:
  // for /opt/game/bin it looks for /opt/game/bin/data, then /opt/game/data.
  if (data.cd(QStringLiteral("data")) || (data.cdUp() && data.cd(QStringLiteral("data")))) {
    g_FolderList[VKR_APP_DATA] = data.absolutePath();
    Trace(QStringLiteral("Folder list element #%1 (VKR_APP_DATA) set to '%2'").arg(1).arg(data.absolutePath()));
  } else {
    Trace(QStringLiteral("Error: could not open data folder"));
  }

  // The user's root folder stands for the platform's application-data folder of the product.
  const QString root = UserRootFolder();
  QDir prefs;
  // mkpath also succeeds when the folder already exists. On failure the return leaves
  // VKR_PREF_DATA empty.
  if (!prefs.mkpath(root)) {
    Trace(QStringLiteral("Error: could not create APPLICATION_APP_FOLDER_NAME folder"));
    return;
  }
  prefs.setPath(root);
  if (!prefs.mkpath(QStringLiteral("config")) || !prefs.cd(QStringLiteral("config"))) {
    Trace(QStringLiteral("Error: could not create config folder"));
    return;
  }
  g_FolderList[VKR_PREF_DATA] = prefs.absolutePath();
  Trace(QStringLiteral("Folder list element #%1 (VKR_PREF_DATA) set to '%2'").arg(2).arg(prefs.absolutePath()));
}

void Main::InstallTranslation() {
  // Needs the settings loaded first; language 0 keeps the texts built into the program.
  if (!g_CSettings || g_CSettings->language == 0) return;
  QDir languages(g_FolderList.value(VKR_APP_DATA));
  if (g_FolderList.value(VKR_APP_DATA).isEmpty() || !languages.cd(QStringLiteral("languages"))) return;
  // The window is the parent and deletes the translator with itself.
  translator = new QTranslator(this);
  const QString sub = g_CSettings->language == 1   ? QStringLiteral("vkr_de")
                      : g_CSettings->language == 2 ? QStringLiteral("vkr_fr")
                                                   : QString();
  const bool loaded = !sub.isEmpty() && languages.exists(sub) && translator->load(languages.absoluteFilePath(sub));
  if (!loaded && !sub.isEmpty())
    NoteDataFileProblem(sub + QStringLiteral(".qm: missing or damaged, texts are in English"));
  QCoreApplication::installTranslator(translator);
}

void Main::FixWindowSize(const QRect& available) {
  Trace(QStringLiteral("Available Screen Size: %1 Width, %2 Height").arg(available.width()).arg(available.height()));
  // The frame is the difference between the outer and inner rectangles. An available area of 1920
  // x 1040 with a frame of 16 x 39 leaves 1904 x 1001 for the contents.
  const int frameWidth = qMax(0, frameGeometry().width() - geometry().width());
  const int frameHeight = qMax(0, frameGeometry().height() - geometry().height());
  const QSize usable(available.width() - frameWidth, available.height() - frameHeight);
  const QString resolution = g_CSettings ? g_CSettings->window_size : QString();
  const QSize size = ChooseWindowSize(resolution, usable);
  // Equal minimum and maximum keep the user from resizing the window.
  setMinimumSize(size);
  setMaximumSize(size);
  resize(size);
  move(frameWidth / 2, frameHeight - frameWidth / 2);
  // Centres within the available area; adding its origin allows for a task bar at the left or top.
  // A width of 1280 in 1920 starts 320 from the left edge.
  move(available.x() + (available.width() - size.width()) / 2,
       available.y() + (available.height() - size.height()) / 2);
  if (g_CSettings && !g_CSettings->windowed) {
    // The fixed size has to be lifted first, or it would hold the window back from filling the
    // screen.
    setMinimumSize(0, 0);
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    showFullScreen();
    // Lets the pending resize take effect, so that width() and height() below give the full-screen
    // size.
    QCoreApplication::processEvents();
    g_ScreenWidth = quint16(width());
    g_ScreenHeight = quint16(height());
  } else {
    g_ScreenWidth = quint16(size.width());
    g_ScreenHeight = quint16(size.height());
  }
}

void Main::LoadFonts() {
  QDir fonts(g_FolderList.value(VKR_APP_DATA));
  // The empty test matters because a QDir with an empty path means the working directory, where a
  // folder named fonts could be picked up instead.
  if (g_FolderList.value(VKR_APP_DATA).isEmpty() || !fonts.cd(QStringLiteral("fonts"))) {
    Trace(QStringLiteral("Error: Could not open fonts folder!"));
    return;
  }
  for (const QFileInfo& file : fonts.entryInfoList(QDir::Files)) {
    // Qt returns -1 for a file it cannot load; the loop notes it and goes on with the next one.
    if (QFontDatabase::addApplicationFont(file.absoluteFilePath()) >= 0) {
      Trace(QStringLiteral("Successfully loaded font file %1").arg(file.absoluteFilePath()));
    } else {
      Trace(QStringLiteral("Error: Could not load font file %1").arg(file.absoluteFilePath()));
      NoteDataFileProblem(file.fileName() + QStringLiteral(": not a font file"));
    }
  }
}

void Main::init(const QString& appFolder) {
  QScreen* screen = QGuiApplication::primaryScreen();
  // Stands in when no screen is reported.
  const QRect available = screen ? screen->availableGeometry() : QRect(0, 0, 1280, 768);
  // Comes first because the icon, the translation and the fonts are found through the folder list.
  SetProgramFolders(appFolder.isEmpty() ? QCoreApplication::applicationDirPath() : appFolder);
  const QString icon = QDir(g_FolderList.value(VKR_APP_DATA)).filePath(QStringLiteral("misc/vkr.ico"));
  if (!g_FolderList.value(VKR_APP_DATA).isEmpty() && QFile::exists(icon)) setWindowIcon(QIcon(icon));

  QString settingsWhy;
  // A failure sets a flag and does not stop the start.
  if (!InitSettingsAtStartup(&settingsWhy)) g_InstallUserData = true;
  NoteDataFileProblem(settingsWhy);
  InstallTranslation();
  // Reads the window size and the windowed choice from the settings, so it has to follow them.
  FixWindowSize(available);

  SubscribeScreenStateToWorld();
  // Deleting a null pointer does nothing, so this works on the first run and replaces an object
  // left from an earlier one.
  delete g_CHelper;
  g_CHelper = new CHelper();
  g_TextEntryTags = g_trace_mode;
  LoadFonts();

  // Created after the translation and the fonts are installed, so that its widgets can use both
  // from the start.
  baseScreen = new BaseScreen(this);
  connect(this, &Main::CloseGame, baseScreen, &BaseScreen::openCloseGameDialog);
  // The direct connection runs startup inside the emit, so it has returned before init does.
  connect(this, &Main::ini_startup, baseScreen, &BaseScreen::startup, Qt::DirectConnection);
  connect(g_CHelper, &CHelper::OpenProgressBar, baseScreen, &BaseScreen::openProgressDialog);
  connect(g_CHelper, &CHelper::CloseProgressBar, baseScreen, &BaseScreen::closeProgressDialog);
  connect(g_CHelper, &CHelper::UpdateProgressBar, baseScreen, &BaseScreen::updateProgressDialog);

  delete g_CSim;
  g_CSim = new CSim();
  connect(g_CSim, &CSim::OpenProgressBar, baseScreen, &BaseScreen::openProgressDialog);
  connect(g_CSim, &CSim::CloseProgressBar, baseScreen, &BaseScreen::closeProgressDialog);
  connect(g_CSim, &CSim::UpdateProgressBar, baseScreen, &BaseScreen::updateProgressDialog);
  connect(g_CSim, &CSim::openSimScreen, baseScreen, &BaseScreen::openSimScreen);
  // The name is overloaded, so the parameter types must be spelled out to pick the slot.
  connect(g_CSim, &CSim::UpdateSimScreen, baseScreen, qOverload<int, bool, bool, bool>(&BaseScreen::updateSimScreen));
  connect(g_CSim, &CSim::UpdateUpperArea, baseScreen, &BaseScreen::ReloadUpperArea);
  connect(g_CSim, &CSim::UpdateUpperAreaInfo, baseScreen, &BaseScreen::UpdateUpperAreaInfo);
  setCentralWidget(baseScreen);

  delete g_HallOfFame;
  g_HallOfFame = new CHallOfFame();
  // Stays last: startup then finds the connections made and the helper, simulation and hall of
  // fame in place.
  emit ini_startup();
}

// Pointers are set to null after deletion, so a second call finds nothing left to delete.
void ReleaseProgramObjects() {
  ReleaseHelmetDecals();
  StopFaceRenderer();
  if (g_Database) {
    // The game is closed while the helper, the settings and the simulation still exist.
    g_Database->CloseGame(false);
    delete g_Database;
    g_Database = nullptr;
  }
  delete g_CHelper;
  g_CHelper = nullptr;
  delete g_CSettings;
  g_CSettings = nullptr;
  delete g_HallOfFame;
  g_HallOfFame = nullptr;
  delete g_CSim;
  g_CSim = nullptr;
  g_Hints.clear();
  g_CurrentHint.clear();
  if (g_SavedGames) {
    ClearSavedGames(*g_SavedGames);
    delete g_SavedGames;
    g_SavedGames = nullptr;
  }
}

void Main::closeEvent(QCloseEvent* event) {
  // The first attempt asks the base screen for its dialog and refuses the event, which keeps the
  // window open; a later close goes through once g_ExitConfirmed is set.
  if (!g_ExitConfirmed) {
    emit CloseGame();
    event->ignore();
    return;
  }
  if (g_trace_mode) {
    TraceLogoCounters();
    TraceAdvanceWorldDateCalls();
    TraceSimScreenCalls();
  }
  CloseOffScreenRenderingWidget();
  // The window and its base screen outlive these objects, so code that runs in them from here on
  // meets null pointers.
  ReleaseProgramObjects();
  event->accept();
}
