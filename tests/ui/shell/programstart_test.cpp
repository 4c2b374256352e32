/*
 * Checks how program arguments set the global switches, how a resolution text becomes a window
 * size, and how the skin folder and its style sheet are found and read. The switch and size tests
 * feed a table of cases to one function and compare the result. The switches are globals shared by
 * the whole test process, so each test that changes them holds a SwitchGuard for as long as it
 * reads them.
 */
#include "ui/shell/programstart.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "world/records/base/trace.h"

namespace {
// Resets on entry as well as on exit, so a case neither inherits switches from earlier code nor
// leaves its own behind, even when an ASSERT returns early.
struct SwitchGuard {
  SwitchGuard() { Reset(); }
  ~SwitchGuard() { Reset(); }
  static void Reset() {
    g_bDebug = false;
    g_trace_mode = false;
    g_DebugFacegen = false;
    g_DeveloperTools = false;
    // The one switch that is on by default; arguments turn it off.
    g_FacegenEnabled = true;
    TraceResetForTests();
  }
};
}  // namespace

// The first argument is skipped as the program path, so the "debugmode" in its folder name sets
// nothing. Leading "-", "--" or "/" and letter case don't matter, but the rest must match whole:
// "debugmode_nofacegen" sets neither switch. Debug mode turns tracing on as well, hence the two
// true values in those rows.
TEST(ProgramSwitches, WholeSwitchesInAnyCaseAfterTheProgramPath) {
  const struct {
    QStringList args;
    bool debug, trace, facegenDebug, devTools, facegen;
  } cases[] = {
      {{"/opt/debugmode/velkora2", "--TraceMode"}, false, true, false, false, true},
      {{"velkora2", "-DEBUGMODE"}, true, true, false, false, true},
      {{"velkora2", "xdebugmodex"}, false, false, false, false, true},
      {{"velkora2", "debugmode_nofacegen"}, false, false, false, false, true},
      {{"velkora2", "debugmode", "nofacegen"}, true, true, false, false, false},
      {{"velkora2", "/DisableFacegen", "enable_developer_tools", "debugfacegen"}, false, false, true, true, false},
      {{"velkora2", "EnableDeveloperTools"}, false, false, false, true, true},
  };
  for (const auto& c : cases) {
    // Made anew for each case: the debug mode set by the second row would otherwise still be on in
    // the third, which expects it off.
    SwitchGuard guard;
    ApplyProgramSwitches(c.args);
    const QString where = c.args.join(QLatin1Char(' '));
    EXPECT_EQ(g_bDebug, c.debug) << where.toStdString();
    EXPECT_EQ(g_trace_mode, c.trace) << where.toStdString();
    EXPECT_EQ(g_DebugFacegen, c.facegenDebug) << where.toStdString();
    EXPECT_EQ(g_DeveloperTools, c.devTools) << where.toStdString();
    EXPECT_EQ(g_FacegenEnabled, c.facegen) << where.toStdString();
  }
}

TEST(ProgramSwitches, ArgumentsAfterTracingStartsAreTraced) {
  SwitchGuard guard;
  ApplyProgramSwitches({"velkora2", "early", "tracemode", "later"});
  // Arguments are handled in order, so "early" passes before tracing is on. The tab and newline in
  // the pattern make it match a whole last field, not part of a longer word.
  EXPECT_FALSE(TracePendingBuffer().contains(QStringLiteral("\tearly\n")));
  EXPECT_TRUE(TracePendingBuffer().contains(QStringLiteral("\tlater\n")));
}

// The frame is already taken off the size passed in, so "Maximized" returns that size unchanged.
TEST(WindowSize, ResolutionWithinTheUsableDesktop) {
  // A 1366 x 768 desktop less a 2 x 30 pixel frame.
  const QSize usable(1364, 738);
  const QSize wide(1920, 1050);
  const struct {
    const char* resolution;
    QSize desktop;
    QSize size;
  } cases[] = {
      {"1920 * 1080", usable, usable},  // larger than the desktop: the usable size
      {"Maximized", usable, usable},    // the available area less the frame
      {"Maximized", wide, wide},
      {"1280 * 768", usable, usable},  // too high by 30: both sides become the usable size
      {"1600 * 900", wide, QSize(1600, 900)},
      {"nonsense", wide, QSize(1280, 768)},  // unknown: taken as 1280 * 768
      {"", wide, QSize(1280, 768)},
      {"1920*1080", wide, QSize(1280, 768)},  // the table's exact texts only
  };
  for (const auto& c : cases)
    EXPECT_EQ(ChooseWindowSize(QLatin1String(c.resolution), c.desktop), c.size) << c.resolution;
}

TEST(SkinStyle, SkinFolderAndStyleSheet) {
  QTemporaryDir dir;
  const QDir root(dir.path());
  root.mkpath(QStringLiteral("data/skins/default"));
  root.mkpath(QStringLiteral("bin/deep"));
  // The search starts two levels below the root and has to climb to the folder that holds
  // data/skins/default.
  const QString skin = FindDefaultSkinFolder(root.filePath(QStringLiteral("bin/deep")));
  EXPECT_EQ(skin, QDir(root.filePath(QStringLiteral("data/skins/default"))).absolutePath());

  // Starts as true, so the false below proves that the call wrote it.
  bool found = true;
  EXPECT_TRUE(LoadSkinStyleSheet(skin, &found).isEmpty());
  EXPECT_FALSE(found);
  QFile qss(QDir(skin).filePath(QStringLiteral("default.qss")));
  ASSERT_TRUE(qss.open(QIODevice::WriteOnly));
  // The explicit length gets the null byte and the text behind it into the file; without it the
  // array would end at the null. The loaded sheet must stop there and have the skin folder in
  // place of [%skinpath].
  qss.write(QByteArray("QLabel { image: url([%skinpath]/a.png); }\0trailing", 49));
  qss.close();
  const QString sheet = LoadSkinStyleSheet(skin, &found);
  EXPECT_TRUE(found);
  EXPECT_EQ(sheet, QStringLiteral("QLabel { image: url(%1/a.png); }").arg(skin));
}
