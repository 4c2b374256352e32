/*
 * Starts the whole program inside the test process, on temporary folders, and checks the trace,
 * the files, the dialogs and the globals that each start leaves behind. The fixture builds a small
 * program folder and points the user root variable at an empty one. Start tears down the previous
 * run, creates and initialises a new main window and hands back the trace text. Because the
 * folders outlive a run, a second Start in the same test sees what the first installed and what
 * the test changed in between. The last two tests need no window: they call the folder settling
 * and the button style reader directly, the first of them on a folder list filled by hand.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTextDocumentFragment>
#include <QTextStream>

#include "faces/facegen_data.h"
#include "faces/facerenderer.h"
#include "support/qt_print.h"
#include "support/test_paths.h"
#include "ui/screens/start/startscreen.h"
#include "ui/shell/basescreen.h"
#include "ui/shell/programstart.h"
#include "ui/shell/progressdialog.h"
#include "ui/shell/screenstate.h"
#include "ui/shell/userdata.h"
#include "ui/upperarea/upperarea.h"
#include "ui/window/mainwindow.h"
#include "world/helper/appconfig.h"
#include "world/helper/foldercopy.h"
#include "world/records/base/datafileproblems.h"
#include "world/records/base/folders.h"
#include "world/records/base/settings.h"
#include "world/records/base/trace.h"

namespace {
// A file that cannot be opened reads as an empty string, so a missing file and an empty one look
// the same; tests that care use QFile::exists. Text mode turns "\r\n" into "\n", which lets the
// expected strings end in a plain "\n".
QString ReadText(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) return QString();
  return QString::fromUtf8(file.readAll());
}

// Creates the parent folders first and replaces any earlier content. ASSERT_TRUE leaves only this
// helper, which is why it returns void; the calling test is marked as failed but runs on.
void WriteText(const QString& path, const QByteArray& text) {
  QDir().mkpath(QFileInfo(path).absolutePath());
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
  file.write(text);
}

// A program folder with its "default_data" and an empty user tree (VKR_HOME) of its own.
class ProgramStart : public ::testing::Test {
 protected:
  // The user root variable is set before any window exists, so that a start works in the temporary
  // tree and not in the real user's folders. The default files are tiny but have known contents,
  // which the install checks compare against.
  void SetUp() override {
    savedHome = qgetenv(kUserRootVariable);
    qputenv(kUserRootVariable, home.path().toUtf8());
    app = QDir(program.path());
    WriteText(app.filePath(QStringLiteral("default_data/database/names.txt")), "names\n");
    WriteText(app.filePath(QStringLiteral("default_data/text/english.xml")), "<texts/>\n");
    WriteText(app.filePath(QStringLiteral("default_data/misc/readme.txt")), "misc\n");
    app.mkpath(QStringLiteral("data"));
    WriteText(app.filePath(QStringLiteral("default_folders.ini")), "\n");
    user = QDir(home.path());
  }
  // Stop comes first, while the temporary folders still exist: they are members and are removed
  // only when the fixture itself is destroyed.
  void TearDown() override {
    Stop();
    qputenv(kUserRootVariable, savedHome);
    g_trace_mode = false;
    g_bDebug = false;
  }

  // One program start, with tracing on unless asked otherwise; returns the trace file's text.
  QString Start(bool trace = true) {
    // Ends the previous run, so Start can be called repeatedly in one test; the first call finds a
    // null window, which Stop accepts.
    Stop();
    g_trace_mode = trace;
    window = new Main();
    window->show();
    window->init(program.path());
    return ReadText(user.filePath(QStringLiteral("debug/vkr_trace.txt")));
  }
  // The window is deleted before the program objects are released, and set to null so that
  // TearDown may call this again. The flags are globals that would carry into the next start: with
  // g_ExitConfirmed still true, for example, a close request would be accepted without asking.
  void Stop() {
    delete window;
    window = nullptr;
    ReleaseProgramObjects();
    TraceResetForTests();
    g_InstallUserData = false;
    g_ExitConfirmed = false;
  }

  QByteArray savedHome;
  QTemporaryDir home;
  QTemporaryDir program;
  QDir app;
  QDir user;
  Main* window = nullptr;
};

int Count(const QString& text, const QString& part) { return text.count(part); }
}  // namespace

TEST_F(ProgramStart, FirstStartTracesInOrderInstallsAndShowsTheStartScreen) {
  const QString trace = Start();
  const QStringList lines = trace.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
  ASSERT_FALSE(lines.isEmpty());
  // Date, time and a tab, as in "2024-01-31 09:05:00" followed by the message. The searches below
  // begin with that tab, so they match a message from its first character.
  const QRegularExpression stamp(QStringLiteral("^\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d\\t"));
  for (const QString& line : lines) EXPECT_TRUE(stamp.match(line).hasMatch()) << line.toStdString();
  // indexOf gives -1 for a missing text. Requiring the first position to be at least 0 and each
  // later one to be greater than the one before therefore proves both presence and order.
  const int created = trace.indexOf(QStringLiteral("\tStartup - settings.dat not found, successfully created it\n"));
  const int begun = trace.indexOf(QStringLiteral("\tStartup - Start game-start process!\n"));
  const int flag = trace.indexOf(QStringLiteral("\tg_trace_mode flag is set.\n"));
  const int finished = trace.indexOf(QStringLiteral("\tStartup - Start finished, load Startscreen!\n"));
  EXPECT_GE(created, 0);
  EXPECT_GT(begun, created);
  EXPECT_GT(flag, begun);
  EXPECT_GT(finished, flag);
  EXPECT_EQ(Count(trace, QStringLiteral("g_trace_mode flag is set.")), 1);

  EXPECT_TRUE(QFile::exists(user.filePath(QStringLiteral("config/settings.dat"))));
  EXPECT_EQ(ReadText(user.filePath(QStringLiteral("database/names.txt"))), QStringLiteral("names\n"));
  EXPECT_TRUE(QFile::exists(user.filePath(QStringLiteral("text/english.xml"))));
  QString version;
  EXPECT_TRUE(ReadConfigValue(QDir(user.filePath(QStringLiteral("config"))), QStringLiteral("app.cfg"),
                              QStringLiteral("last_install_version"), &version));
  EXPECT_EQ(version, GetVersionString());
  EXPECT_EQ(g_FolderList.value(VKR_SAVEDGAMES), user.filePath(QStringLiteral("saved_games")));

  ASSERT_NE(window->screenManager(), nullptr);
  EXPECT_EQ(window->centralWidget(), window->screenManager());
  EXPECT_EQ(window->minimumSize(), window->maximumSize());
  EXPECT_EQ(window->size(), QSize(g_ScreenWidth, g_ScreenHeight));
  ASSERT_TRUE(window->screenManager()->startScreen);
  EXPECT_TRUE(window->screenManager()->startScreen->isVisible());
  EXPECT_TRUE(window->screenManager()->upperArea);
  EXPECT_FALSE(window->screenManager()->progressDialog);
}

// The trace is expected to hold the latest start alone: the count goes 0, 1, 0 over the last three
// starts, which an ever-growing file could not give.
TEST_F(ProgramStart, ASecondStartCopiesNothingAndAChangedFoldersFileReinstallsOnce) {
  Start();
  // The user edits one file and loses another.
  WriteText(user.filePath(QStringLiteral("database/names.txt")), "my names\n");
  // The deleted file is the probe for copying: it stays away as long as nothing is installed and
  // comes back when an install runs.
  QFile::remove(user.filePath(QStringLiteral("misc/readme.txt")));

  QString trace = Start();
  EXPECT_EQ(Count(trace, QStringLiteral("Start copying files")), 0) << trace.toStdString();
  EXPECT_FALSE(QFile::exists(user.filePath(QStringLiteral("misc/readme.txt"))));

  // The time is moved an hour into the past, so a reinstall here shows that a differing time is
  // enough; the file need not be newer. The file has to be open for setFileTime, and ReadWrite
  // leaves its content alone.
  QFile folders(app.filePath(QStringLiteral("default_folders.ini")));
  ASSERT_TRUE(folders.open(QIODevice::ReadWrite));
  ASSERT_TRUE(folders.setFileTime(QDateTime::currentDateTime().addSecs(-3600), QFileDevice::FileModificationTime));
  folders.close();
  trace = Start();
  EXPECT_EQ(Count(trace, QStringLiteral("Start copying files")), 1) << trace.toStdString();
  // The reinstall fills the gap but keeps the user's edited names.txt.
  EXPECT_TRUE(QFile::exists(user.filePath(QStringLiteral("misc/readme.txt"))));
  EXPECT_EQ(ReadText(user.filePath(QStringLiteral("database/names.txt"))), QStringLiteral("my names\n"));

  // The changed time now counts as known, so the same file does not trigger a second install.
  trace = Start();
  EXPECT_EQ(Count(trace, QStringLiteral("Start copying files")), 0) << trace.toStdString();
}

// The face data goes into default_data before the start, because the install is what carries it to
// the user tree where the renderer's folder is then looked for.
TEST_F(ProgramStart, TheFaceRendererStartsFromTheInstalledFaceDataUnlessSwitchedOff) {
  ASSERT_TRUE(CopyFaceData(app.filePath(QStringLiteral("default_data"))));
  g_FacegenEnabled = true;  // as the switches leave it
  QString trace = Start();
  for (const char* line : {"Startup - Successfully loaded model lists", "Startup - Successfully loaded beards",
                           "Startup - Successfully loaded hairs", "Startup - Successfully initialized Facegen"})
    EXPECT_TRUE(trace.contains(QLatin1String(line))) << line;
  EXPECT_TRUE(g_FaceRenderer);
  EXPECT_EQ(g_PortraitRenderer, g_FaceRenderer);
  EXPECT_TRUE(QDir(user.filePath(QStringLiteral("facegen/3d"))).exists());

  g_FacegenEnabled = false;
  trace = Start();
  // Neither Stop nor TearDown resets this switch, so it is put back here for the tests that
  // follow.
  g_FacegenEnabled = true;
  EXPECT_TRUE(trace.contains(QStringLiteral("Startup - Facegen not loaded")));
  EXPECT_FALSE(trace.contains(QStringLiteral("Startup - Successfully loaded model lists")));
  EXPECT_EQ(g_FaceRenderer, nullptr);
}

TEST_F(ProgramStart, TheCloseRequestAsksFirst) {
  Start();
  // A QCloseEvent begins as accepted, so finding it not accepted shows that the window refused it.
  // sendEvent delivers it at once, without an event loop.
  QCloseEvent request;
  QApplication::sendEvent(window, &request);
  EXPECT_FALSE(request.isAccepted());
  EXPECT_TRUE(window->screenManager()->currentDialog);
  // Takes the place of the user's yes in the dialog; the next request then goes through and the
  // settings are released.
  g_ExitConfirmed = true;
  QCloseEvent confirmed;
  QApplication::sendEvent(window, &confirmed);
  EXPECT_TRUE(confirmed.isAccepted());
  EXPECT_EQ(g_CSettings, nullptr);
  // The closing window's statistics, the simulation screen's refresh counts among them.
  const QString trace = ReadText(user.filePath(QStringLiteral("debug/vkr_trace.txt"))) + TracePendingBuffer();
  EXPECT_TRUE(trace.contains(
      QRegularExpression(QStringLiteral("\\tUpdateSimScreen: animation only=\\d+, standings=\\d+, else=\\d+\\n"))))
      << qPrintable(trace.right(400));
}

// A program folder whose data folder and default pictures are those the build ships, started
// without tracing (so without the slow-mode notice).
class WholeProgramStart : public ProgramStart {
 protected:
  void SetUp() override {
    // The base set-up has to run first: it sets app, which the copies below are addressed by, and
    // writes the small default files they add to.
    ProgramStart::SetUp();
    ASSERT_TRUE(CopyFolderContents(QDir(BuildDataDir()), QDir(app.filePath(QStringLiteral("data"))), nullptr, nullptr,
                                   nullptr, nullptr, false));
    const QDir shippedMisc(QDir(BuildDataDir()).filePath(QStringLiteral("../default_data/misc")));
    ASSERT_TRUE(CopyFolderContents(shippedMisc, QDir(app.filePath(QStringLiteral("default_data/misc"))), nullptr,
                                   nullptr, nullptr, nullptr, false));
    ClearDataFileProblems();
  }
  // The open dialogs of the started window as "title|text", the text as it reads.
  QStringList Dialogs() const {
    QStringList shown;
    for (QWidget* dialog : window->screenManager()->OpenDialogs()) {
      auto* header = dialog->findChild<QLabel*>(QStringLiteral("dialog_header"));
      auto* text = dialog->findChild<QLabel*>(QStringLiteral("dialog_text"));
      QString body = text ? text->text() : QString();
      // Long messages are rich text; converting them gives line breaks as "\n", so one expected
      // string serves both kinds of dialog. A result reads like "Data files|hints.txt: missing".
      if (text && text->textFormat() != Qt::PlainText) body = QTextDocumentFragment::fromHtml(body).toPlainText();
      shown << QStringLiteral("%1|%2").arg(header ? header->text() : QString(), body);
    }
    return shown;
  }
};

TEST_F(WholeProgramStart, EachDamagedStartFileIsNamedInOneMessageOverTheStartScreen) {
  // The undamaged start is the baseline, and it also installs the user files that some rows below
  // damage.
  Start(false);
  EXPECT_TRUE(Dialogs().isEmpty()) << qPrintable(Dialogs().join(QLatin1Char('\n')));
  const QString data = app.filePath(QStringLiteral("data"));
  // The first row gives its length, 5, because the text contains a zero byte: three letters, the
  // zero and 0xff. Without the length the array would end after "tip".
  const struct {
    QString path;  // the file damaged (an empty text removes it)
    QByteArray bytes;
    const char* message;
  } cases[] = {
      {data + QStringLiteral("/misc/hints.txt"), QByteArray("tip\0\xff", 5), "hints.txt: not a text file"},
      {data + QStringLiteral("/skins/default/sub_buttons.txt"), QByteArray(), "sub_buttons.txt: missing"},
      {data + QStringLiteral("/skins/default/sim_animation/005.png"), "not a picture",
       "sim_animation: 005.png missing or not pictures"},
      {data + QStringLiteral("/fonts/broken.ttf"), "not a font", "broken.ttf: not a font file"},
      {user.filePath(QStringLiteral("misc/default_personnel.png")), QByteArray(),
       "default_personnel.png: missing or not a picture"},
      {user.filePath(QStringLiteral("saved_games/saved_games.dat")), "\x7f\x01",
       "saved_games.dat: damaged, the list is read again from the game folders"},
      {user.filePath(QStringLiteral("config/settings.dat")), "\x01\x02\x03",
       "settings.dat: damaged or incomplete, the settings not read take their defaults"},
  };
  for (const auto& c : cases) {
    QFile file(c.path);
    // Remembered because some rows may create a file that was not there; mending then means
    // removing it, not writing back an empty one.
    const bool existed = file.exists();
    QByteArray before;
    if (existed && file.open(QIODevice::ReadOnly)) before = file.readAll();
    file.close();
    // A row with empty bytes needs its file to exist already, otherwise the removal fails and ends
    // the test.
    if (c.bytes.isEmpty())
      ASSERT_TRUE(QFile::remove(c.path)) << qPrintable(c.path);
    else
      WriteText(c.path, c.bytes);
    Start(false);
    // Comparing the whole list also catches a second dialog or an extra line in the message.
    EXPECT_EQ(Dialogs(), QStringList{QStringLiteral("Data files|%1").arg(QLatin1String(c.message))});
    EXPECT_TRUE(window->screenManager()->startScreen && window->screenManager()->startScreen->isVisible());
    // The file mended, the next start has nothing to say.
    if (existed)
      WriteText(c.path, before);
    else
      QFile::remove(c.path);
    Start(false);
    EXPECT_TRUE(Dialogs().isEmpty()) << c.message << ": " << qPrintable(Dialogs().join(QLatin1Char('\n')));
  }

  // Two damaged files share the one message, a line each.
  QFile::remove(data + QStringLiteral("/misc/hints.txt"));
  QFile::remove(data + QStringLiteral("/skins/default/sub_buttons.txt"));
  Start(false);
  EXPECT_EQ(Dialogs(), QStringList{QStringLiteral("Data files|hints.txt: missing\nsub_buttons.txt: missing")});
}

// Tracing is on here, yet exactly one dialog is expected: the missing folder stops the start
// before the start screen and the top bar are made.
TEST_F(ProgramStart, WithoutItsDataFolderTheProgramSaysSoAndEndsOnOK) {
  ASSERT_TRUE(QDir(app.filePath(QStringLiteral("data"))).removeRecursively());
  Start();
  BaseScreen* manager = window->screenManager();
  ASSERT_EQ(manager->OpenDialogs().size(), 1);
  auto* text = manager->OpenDialogs().last()->findChild<QLabel*>(QStringLiteral("dialog_text"));
  ASSERT_NE(text, nullptr);
  EXPECT_EQ(QTextDocumentFragment::fromHtml(text->text()).toPlainText(),
            QStringLiteral("data: missing, the program cannot run without its data folder"));
  EXPECT_FALSE(manager->startScreen);
  EXPECT_FALSE(manager->upperArea);
  EXPECT_TRUE(window->isVisible());
  manager->closeDialog();
  // No event loop runs here, so the closed dialog's deferred deletion is sent by hand before the
  // exit is checked.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(g_ExitConfirmed);
  EXPECT_FALSE(window->isVisible());
  EXPECT_EQ(g_CSettings, nullptr);  // released as at every close
}

TEST(UserFolders, PathsConfigWinsAndProtectedFoldersAreRefused) {
  QTemporaryDir app, prefs, userDir, custDir;
  const QStringList saved = g_FolderList;
  // The positions have to agree with the VKR_ indices used below. The empty entries at the end are
  // for SettleUserFolders to fill.
  g_FolderList = QStringList() << app.path() << QDir(app.path()).filePath(QStringLiteral("data")) << prefs.path()
                               << QString() << QString() << QString();
  QDir(app.path()).mkpath(QStringLiteral("data"));
  // A key stands on one line and its value on the next. Both folders hold a paths.cfg, and the one
  // in the program folder has to win over this one.
  WriteText(QDir(prefs.path()).filePath(QStringLiteral("paths.cfg")), "path_user_data\n/nowhere\n");
  WriteText(QDir(app.path()).filePath(QStringLiteral("paths.cfg")),
            QStringLiteral("path_user_data\n%1\n").arg(userDir.path()).toUtf8());
  // Present from the start, yet it has no effect while a paths.cfg names the user folder; it comes
  // into play once both of those are removed further down.
  WriteText(QDir(app.path()).filePath(QStringLiteral("custom_folders.ini")), "\n");
  SettleUserFolders();
  // The settled path is canonical, so the expected one is too; a temporary folder may be reached
  // through a symbolic link.
  EXPECT_EQ(g_FolderList[VKR_USER_DATA], QFileInfo(userDir.path()).canonicalFilePath());
  EXPECT_EQ(g_FolderList[VKR_CUST_DATA], QString());  // no path_cust_data: stays empty
  EXPECT_EQ(g_FolderList[VKR_SAVEDGAMES], QDir(g_FolderList[VKR_USER_DATA]).filePath(QStringLiteral("saved_games")));

  // A paths.cfg aimed at the program's own data folder or at the home folder is refused.
  g_FolderList[VKR_USER_DATA].clear();
  g_FolderList[VKR_CUST_DATA].clear();
  WriteText(QDir(app.path()).filePath(QStringLiteral("paths.cfg")),
            QStringLiteral("path_user_data\n%1\npath_cust_data\n%2\n")
                .arg(g_FolderList[VKR_APP_DATA], QDir::homePath())
                .toUtf8());
  QStringList problems;
  SettleUserFolders(&problems);
  EXPECT_EQ(g_FolderList[VKR_USER_DATA], QString());
  EXPECT_EQ(g_FolderList[VKR_CUST_DATA], QString());
  EXPECT_EQ(problems, (QStringList{QStringLiteral("paths.cfg: path_user_data names no usable folder"),
                                   QStringLiteral("paths.cfg: path_cust_data names no usable folder")}));
  for (const QString& bad : {QDir::rootPath(), QDir::homePath(), QStringLiteral("/usr/share"),
                             QDir(app.path()).filePath(QStringLiteral("data")), app.path()})
    EXPECT_TRUE(IsProtectedFolder(bad)) << bad.toStdString();
  EXPECT_FALSE(IsProtectedFolder(custDir.path()));

  // custom_folders.ini makes the data folder the user data: nothing is copied over it.
  QFile::remove(QDir(app.path()).filePath(QStringLiteral("paths.cfg")));
  QFile::remove(QDir(prefs.path()).filePath(QStringLiteral("paths.cfg")));
  // Something an install would copy, so that its absence at the end proves that InstallUserData
  // refused before writing.
  WriteText(QDir(app.path()).filePath(QStringLiteral("default_data/database/x.txt")), "x\n");
  SettleUserFolders();
  EXPECT_EQ(g_FolderList[VKR_USER_DATA], g_FolderList[VKR_APP_DATA]);
  QString problem;
  EXPECT_FALSE(InstallUserData(&problem));
  EXPECT_FALSE(problem.isEmpty());
  EXPECT_FALSE(QFile::exists(QDir(g_FolderList[VKR_APP_DATA]).filePath(QStringLiteral("database/x.txt"))));
  // The list is global. No ASSERT stands in this body itself, so the restore is reached even after
  // a failed check.
  g_FolderList = saved;
}

// Two keys share a beginning, style_goal_marker and style_goal_marker_text, and must not take each
// other's value. The skin path is filled in for style_normal but left as written in style_pbp, and
// of two lines with the same key the later one counts.
TEST(ButtonStyles, KeysAndSkinPaths) {
  QTemporaryDir skin;
  WriteText(QDir(skin.path()).filePath(QStringLiteral("sub_buttons.txt")),
            "style_normal = QPushButton { image: url([%SKINPATH]/b.png); }\n"
            "style_goal_marker_text = color: red;\n"
            "style_goal_marker = color: blue;\n"
            "style_pbp = url([%SKINPATH]/p.png)\n"
            "style_active = first\n"
            "style_active = second\n");
  CSettings settings;
  ReadButtonStyles(skin.path(), &settings);
  EXPECT_EQ(settings.style_normal, QStringLiteral("QPushButton { image: url(%1/b.png); }").arg(skin.path()));
  EXPECT_EQ(settings.style_goal_marker_text, QStringLiteral("color: red;"));
  EXPECT_EQ(settings.style_goal_marker, QStringLiteral("color: blue;"));
  EXPECT_EQ(settings.style_pbp, QStringLiteral("url([%SKINPATH]/p.png)"));
  EXPECT_EQ(settings.style_active, QStringLiteral("second"));
}
