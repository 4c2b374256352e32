#pragma once
#include <QString>

class QFile;
class QTextStream;

// Diagnostic trace. Callers test g_trace_mode before building a message.
extern bool g_trace_mode;
extern bool g_bDebug;
extern QFile g_TraceFile;
extern QTextStream g_TraceStream;

constexpr int kVersionMajor = 2;
constexpr int kVersionMinor = 0;
constexpr int kVersionBuild = 1;

// Appends one time-stamped line; buffered until the stream has a device.
bool TraceLog(const QString& message);
QString GetVersionString();

// Opens "vkr_trace.txt" in the "debug" folder below customDataFolder (truncating it)
// and binds g_TraceStream to it. Logs the start-up lines of the trace switches.
bool OpenTraceFile(const QString& customDataFolder);

// Pending lines not yet written to a file (tests and diagnostics).
const QString& TracePendingBuffer();
void TraceResetForTests();

// Lines kept while no file is open; older lines are dropped beyond this size.
constexpr int kTracePendingLimit = 256 * 1024;
