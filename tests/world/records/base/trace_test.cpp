/*
 * Checks that trace lines wait in a bounded buffer until a file is opened, then reach it in the
 * order they were logged. The buffer and the two flags are global, so each test holds a
 * TraceGuard.
 */
#include "world/records/base/trace.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include "support/qt_print.h"

namespace {
// Clears the buffer at both ends; the destructor also runs when a failed ASSERT leaves the test
// early.
struct TraceGuard {
  TraceGuard() { TraceResetForTests(); }
  ~TraceGuard() {
    TraceResetForTests();
    g_trace_mode = false;
    g_bDebug = false;
  }
};
}  // namespace

TEST(Trace, LinesBeforeTheFileOpensComeFirst) {
  TraceGuard guard;
  QTemporaryDir dir;
  g_trace_mode = true;
  TraceLog(QStringLiteral("early one"));
  // A line break inside a message is kept, and its second part gets no time stamp of its own.
  TraceLog(QStringLiteral("two\nlines"));
  EXPECT_TRUE(TracePendingBuffer().endsWith(QStringLiteral("\ttwo\nlines\n")));
  ASSERT_TRUE(OpenTraceFile(dir.path()));
  // Opening logs the flag line into the buffer; nothing is written until the next line.
  TraceLog(QStringLiteral("after open"));
  EXPECT_TRUE(TracePendingBuffer().isEmpty());

  QFile f(QDir(dir.path()).filePath(QStringLiteral("debug/vkr_trace.txt")));
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  const QStringList lines = QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'));
  // Guards the indexing below, which goes up to lines[4].
  ASSERT_GE(lines.size(), 5);
  const QRegularExpression stamp(QStringLiteral("^\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d\\t"));
  EXPECT_TRUE(stamp.match(lines[0]).hasMatch());
  EXPECT_TRUE(lines[0].endsWith(QStringLiteral("\tearly one")));
  EXPECT_TRUE(lines[1].endsWith(QStringLiteral("\ttwo")));
  EXPECT_EQ(lines[2], QStringLiteral("lines"));
  EXPECT_TRUE(lines[3].endsWith(QStringLiteral("\tg_trace_mode flag is set.")));
  EXPECT_TRUE(lines[4].endsWith(QStringLiteral("\tafter open")));
}

TEST(Trace, NoFileWithoutTheSwitches) {
  TraceGuard guard;
  QTemporaryDir dir;
  // Relies on both flags being off; even the folder must not be created.
  EXPECT_FALSE(OpenTraceFile(dir.path()));
  EXPECT_FALSE(QDir(dir.path()).exists(QStringLiteral("debug")));
  g_bDebug = true;
  g_trace_mode = true;
  ASSERT_TRUE(OpenTraceFile(dir.path()));
  TraceLog(QStringLiteral("x"));
  QFile f(QDir(dir.path()).filePath(QStringLiteral("debug/vkr_trace.txt")));
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  EXPECT_TRUE(QString::fromUtf8(f.readAll()).contains(QStringLiteral("\tg_bDebug flag is set.\n")));
}

TEST(Trace, PendingBufferIsBounded) {
  TraceGuard guard;
  // With a 19-character stamp, a tab and a line end, each entry is 1021 characters, so the loop
  // logs 1,021,000. The newest entry must survive whole, and a first tab at 19 shows that the
  // oldest one kept was not cut.
  const QString line(1000, QLatin1Char('x'));
  for (int i = 0; i < 1000; ++i) TraceLog(line);
  EXPECT_LE(TracePendingBuffer().size(), kTracePendingLimit);
  EXPECT_TRUE(TracePendingBuffer().endsWith(line + QLatin1Char('\n')));
  // What is kept starts at a line boundary.
  EXPECT_EQ(TracePendingBuffer().indexOf(QLatin1Char('\t')), 19);
}
