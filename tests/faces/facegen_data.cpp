/*
 * Supplies tests with generated face data, switches the program's global folders and trace to it
 * for a while, and finds a way to run tests that need OpenGL. The data is written once per
 * process; a test uses that shared folder or, to change files, a copy. A FaceDataScope must be
 * alive before the renderer starts, and its destructor stops the renderer before the old folders
 * return.
 */
#include "facegen_data.h"

#include <dlfcn.h>
#include <gtest/gtest.h>
#include <link.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QGuiApplication>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include "faces/facedatawriter.h"
#include "faces/facerenderer.h"
#include "support/test_paths.h"
#include "world/records/base/folders.h"
#include "world/records/base/trace.h"

namespace {

// Mesa's drivers keep a window's buffers until the display closes, after which they unload: the
// leak checker at exit then sees those buffers without a module to match. Pinned, the driver stays
// mapped and its buffers are matched by the driver's name (tests/lsan.supp).
void PinGlDrivers() {
  dl_iterate_phdr(
      [](dl_phdr_info* info, size_t, void*) {
        // RTLD_NOLOAD loads nothing new: on a module already mapped, the call only adds
        // RTLD_NODELETE, so later closes no longer unmap it. The name can be null.
        if (info->dlpi_name && strstr(info->dlpi_name, "_dri.so"))
          dlopen(info->dlpi_name, RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
        // Zero lets the walk go on to the next module.
        return 0;
      },
      nullptr);
}

}  // namespace

QString GeneratedFaceDataRoot() {
  // Written on the first call only, and removed when the program ends. The folder must be declared
  // before the flag, whose initialiser uses its path. An empty result means that writing failed.
  static QTemporaryDir dir;
  static const bool written = WriteFaceKitData(dir.filePath(QStringLiteral("facegen")), nullptr);
  return written ? dir.path() : QString();
}

bool CopyFaceData(const QString& target) {
  const QDir source(GeneratedFaceDataRoot());
  QDirIterator it(source.path(), QDir::Files, QDirIterator::Subdirectories);
  while (it.hasNext()) {
    const QString from = it.next();
    const QString to = QDir(target).filePath(source.relativeFilePath(from));
    // QFile::copy neither creates folders nor overwrites, so the path is made first and the target
    // must not hold these files yet. The first failure stops the copying and leaves what was
    // already copied.
    if (!QDir().mkpath(QFileInfo(to).path()) || !QFile::copy(from, to)) return false;
  }
  return true;
}

// The old values are read with value(), which gives an empty string past the end of a short list.
// The list is then grown, since writing by index needs the entry to exist.
FaceDataScope::FaceDataScope(const QString& root)
    : m_folder(g_FolderList.value(VKR_CUST_DATA)),
      m_userData(g_FolderList.value(VKR_USER_DATA)),
      m_appData(g_FolderList.value(VKR_APP_DATA)),
      m_trace(g_trace_mode) {
  while (g_FolderList.size() < VKR_FOLDER_COUNT) g_FolderList << QString();
  g_FolderList[VKR_CUST_DATA] = root;
  g_FolderList[VKR_USER_DATA] = root;
  g_FolderList[VKR_APP_DATA] = BuildDataDir();
  g_trace_mode = true;
  TraceResetForTests();
}

FaceDataScope::~FaceDataScope() {
  // The renderer stops while its folders are still set. The drivers are pinned next, while those
  // the test loaded are still mapped.
  StopFaceRenderer();
  PinGlDrivers();
  g_FolderList[VKR_CUST_DATA] = m_folder;
  g_FolderList[VKR_USER_DATA] = m_userData;
  g_FolderList[VKR_APP_DATA] = m_appData;
  g_trace_mode = m_trace;
  TraceResetForTests();
}

// Cuts each line up to and including its first tab: "a\tb" gives "b". A line without a tab comes
// out empty.
QStringList FaceDataScope::Lines() const {
  QStringList lines;
  for (const QString& line : TracePendingBuffer().split(QLatin1Char('\n'), Qt::SkipEmptyParts))
    lines << line.section(QLatin1Char('\t'), 1);
  return lines;
}

bool OpenGlHere() { return QGuiApplication::platformName() != QLatin1String("offscreen"); }

// The child runs on the xcb platform, so the same call there returns kHere and does not start
// another child. It must be called inside a running test, whose name becomes the filter.
DisplayRun RunUnderDisplay() {
  if (OpenGlHere()) return DisplayRun::kHere;
  const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
  const QString filter =
      QStringLiteral("--gtest_filter=%1.%2").arg(QLatin1String(test->test_suite_name()), QLatin1String(test->name()));
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
  // The child runs this one test, whatever shard the parent is.
  env.remove(QStringLiteral("GTEST_SHARD_INDEX"));
  env.remove(QStringLiteral("GTEST_TOTAL_SHARDS"));
  QProcess child;
  child.setProcessEnvironment(env);
  child.setProcessChannelMode(QProcess::MergedChannels);
  const QString self = QCoreApplication::applicationFilePath();
  const QString xvfb = QStandardPaths::findExecutable(QStringLiteral("xvfb-run"));
  // Xvfb is preferred even when a DISPLAY exists; -a picks a free server number, so several tests
  // can run at once.
  if (!xvfb.isEmpty())
    child.start(xvfb,
                {QStringLiteral("-a"), QStringLiteral("-s"), QStringLiteral("-screen 0 1280x1024x24"), self, filter});
  else if (!qEnvironmentVariableIsEmpty("DISPLAY"))
    child.start(self, {filter});
  else
    return DisplayRun::kNoDisplay;
  EXPECT_TRUE(child.waitForFinished(600000));
  const QString output = QString::fromLocal8Bit(child.readAll());
  EXPECT_EQ(child.exitCode(), 0) << output.toStdString();
  // The exit code alone is not enough: it is also 0 when the filter matches nothing or the test is
  // skipped. A failed child is reported here, and the caller still gets kChildDone.
  EXPECT_TRUE(output.contains(QStringLiteral("[  PASSED  ] 1 test"))) << output.toStdString();
  return DisplayRun::kChildDone;
}
