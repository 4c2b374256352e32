#pragma once
#include <QSize>
#include <QString>
#include <QStringList>

// Program-wide switches of the program start (g_bDebug and g_trace_mode live with the trace,
// the window size with the screen state, ui/shell/screenstate.h).
extern bool g_DebugFacegen;     // the portrait renderer writes its debug images (faces/facerenderer.cpp)
extern bool g_DeveloperTools;   // developer-only controls appear
extern bool g_FacegenEnabled;   // portraits are rendered
extern bool g_InstallUserData;  // the start-up installs the user data from "default_data"
extern bool g_ExitConfirmed;    // the close-game dialog confirmed the exit

// Sets the switches from the process arguments. The program path (the first argument) is not
// a switch; every other argument is matched whole, without regard to case and leading dashes
// or slashes: "debugmode", "tracemode", "debugfacegen", "enable_developer_tools" /
// "enabledevelopertools", "nofacegen" / "disablefacegen". Once tracing is on, each further
// argument is traced.
void ApplyProgramSwitches(const QStringList& arguments);

// The default skin folder: "data" in appFolder or its nearest ancestor, then "skins", then
// "default" (a missing step leaves the position where it is).
QString FindDefaultSkinFolder(const QString& appFolder);

// The application style sheet from "default.qss" in skinFolder, up to its first zero byte,
// with every "[%SKINPATH]" replaced by the folder's path. Empty when the file is missing.
QString LoadSkinStyleSheet(const QString& skinFolder, bool* found);

// The size a "W * H" resolution text asks for; "Maximized" and texts outside the table give
// an invalid size.
QSize ResolutionSize(const QString& resolution);

// The window size for a resolution text within the usable desktop size: "Maximized" gives the
// usable size, a known size that does not fit gives the usable size, an unknown text is taken
// as "1280 * 768".
QSize ChooseWindowSize(const QString& resolution, const QSize& usable);

constexpr const char* kDefaultResolution = "1280 * 768";
