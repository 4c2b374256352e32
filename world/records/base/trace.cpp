/*
 * Writes time-stamped lines to a trace file, or holds them in memory while the global stream has
 * no device. TraceLog picks the path on each call, and the first call after OpenTraceFile binds
 * the stream writes the held lines ahead of its own. The trace switches must be set before
 * OpenTraceFile, which returns early if both are off.
 */
#include "world/records/base/trace.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QTextStream>

bool g_trace_mode = false;
bool g_bDebug = false;
QFile g_TraceFile;
// Defined after g_TraceFile, so at exit it is destroyed before the file it writes to.
QTextStream g_TraceStream;

namespace {
QString& Pending() {
  static QString buffer;
  return buffer;
}

QString TimeStamp() { return QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd hh:mm:ss")); }
}  // namespace

bool TraceLog(const QString& message) {
  const QString stamp = TimeStamp();
  QString& pending = Pending();
  if (g_TraceStream.device()) {
    if (!pending.isEmpty()) {
      g_TraceStream << pending;
      pending.clear();
    }
    g_TraceStream << stamp << '\t' << message << Qt::endl;
  } else {
    pending += stamp;
    pending += QLatin1Char('\t');
    pending += message;
    pending += QLatin1Char('\n');
    // A run whose trace file never opens must not grow without bound: keep the newest lines.
    if (pending.size() > kTracePendingLimit) {
      // Cutting starts at the first line end within the newest 131072 characters, so what stays
      // begins with a whole line.
      int cut = pending.indexOf(QLatin1Char('\n'), pending.size() - kTracePendingLimit / 2);
      pending.remove(0, cut < 0 ? pending.size() : cut + 1);
    }
  }
  return true;
}

QString GetVersionString() {
  return QStringLiteral("%1.%2 Build %3").arg(kVersionMajor).arg(kVersionMinor).arg(kVersionBuild);
}

bool OpenTraceFile(const QString& customDataFolder) {
  if (!g_bDebug && !g_trace_mode) return false;
  // These start-up lines are logged before the file is bound, so on a first open they wait in the
  // pending buffer.
  if (g_bDebug && g_trace_mode)
    TraceLog(QStringLiteral("g_bDebug flag is set."));
  else if (g_trace_mode)
    TraceLog(QStringLiteral("g_trace_mode flag is set."));
  QDir dir(customDataFolder);
  if (customDataFolder.isEmpty() || !dir.exists() || !dir.mkpath(QStringLiteral("debug")) ||
      !dir.cd(QStringLiteral("debug"))) {
    if (g_trace_mode) TraceLog(QStringLiteral("Error: could not open debug output folder!"));
    return false;
  }
  if (g_TraceFile.isOpen()) g_TraceFile.close();
  g_TraceFile.setFileName(dir.filePath(QStringLiteral("vkr_trace.txt")));
  if (!g_TraceFile.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text)) {
    if (g_trace_mode) TraceLog(QStringLiteral("Error: could not open debug output file!"));
    return false;
  }
  g_TraceStream.setDevice(&g_TraceFile);
  return true;
}

const QString& TracePendingBuffer() { return Pending(); }

void TraceResetForTests() {
  // Detaching first flushes the stream while its file is still open.
  g_TraceStream.setDevice(nullptr);
  if (g_TraceFile.isOpen()) g_TraceFile.close();
  Pending().clear();
}
