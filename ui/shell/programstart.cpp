/*
 * Holds process-wide switches and sets them from the command line, finds the skin folder on disk,
 * loads its style sheet and turns a resolution text into a window size. The switch parser only
 * moves switches away from their defaults, so a later argument cannot undo an earlier one.
 * ChooseWindowSize builds on ResolutionSize and handles its invalid result.
 */
#include "ui/shell/programstart.h"

#include <QDir>
#include <QFile>

#include "world/records/base/trace.h"

bool g_DeveloperTools = false;
bool g_FacegenEnabled = true;
bool g_InstallUserData = false;
bool g_ExitConfirmed = false;

namespace {
constexpr qint64 kMaxStyleSheetBytes = 4 * 1024 * 1024;

// "--DebugMode" and "/debugmode" both become "debugmode"; dashes inside the name stay.
QString SwitchName(const QString& argument) {
  QString name = argument.trimmed().toLower();
  int start = 0;
  while (start < name.size() && (name.at(start) == QLatin1Char('-') || name.at(start) == QLatin1Char('/'))) ++start;
  return name.mid(start);
}
}  // namespace

void ApplyProgramSwitches(const QStringList& arguments) {
  for (int i = 1; i < arguments.size(); ++i) {
    const QString& argument = arguments.at(i);
    // Tested before the name is matched, so the argument that turns tracing on is not itself
    // traced.
    if (g_trace_mode) TraceLog(QString::fromLocal8Bit(argument.toLocal8Bit()));
    const QString name = SwitchName(argument);
    if (name == QLatin1String("debugmode")) {
      g_bDebug = true;
      g_trace_mode = true;
    } else if (name == QLatin1String("tracemode")) {
      g_trace_mode = true;
    } else if (name == QLatin1String("debugfacegen")) {
      g_DebugFacegen = true;
    } else if (name == QLatin1String("enable_developer_tools") || name == QLatin1String("enabledevelopertools")) {
      g_DeveloperTools = true;
    } else if (name == QLatin1String("nofacegen") || name == QLatin1String("disablefacegen")) {
      g_FacegenEnabled = false;
    }
  }
}

QString FindDefaultSkinFolder(const QString& appFolder) {
  QDir dir(appFolder);
  bool found = false;
  // Climbs one folder at a time; cdUp fails at the root, which ends the search.
  do {
    if (dir.exists(QStringLiteral("data"))) {
      found = dir.cd(QStringLiteral("data"));
      break;
    }
  } while (dir.cdUp());
  // The climb has left dir at the root, or at a "data" that cannot be entered, so it starts again
  // from appFolder.
  if (!found) dir = QDir(appFolder);
  dir.cd(QStringLiteral("skins"));
  dir.cd(QStringLiteral("default"));
  return dir.absolutePath();
}

QString LoadSkinStyleSheet(const QString& skinFolder, bool* found) {
  QFile file(QDir(skinFolder).filePath(QStringLiteral("default.qss")));
  // The size is checked before opening, so an oversized file is never read and counts as not
  // found.
  const bool open = file.exists() && file.size() <= kMaxStyleSheetBytes && file.open(QIODevice::ReadOnly);
  if (found) *found = open;
  if (!open) return QString();
  QByteArray bytes = file.readAll();
  const int zero = bytes.indexOf('\0');
  if (zero >= 0) bytes.truncate(zero);
  QString sheet = QString::fromLatin1(bytes);
  sheet.replace(QStringLiteral("[%SKINPATH]"), QDir(skinFolder).absolutePath(), Qt::CaseInsensitive);
  return sheet;
}

QSize ResolutionSize(const QString& resolution) {
  static const char* const kSizes[] = {"1024 * 768",  "1280 * 1024", "1600 * 1200", "1152 * 864",  "1280 * 768",
                                       "1280 * 800",  "1360 * 768",  "1440 * 900",  "1680 * 1050", "1920 * 1200",
                                       "2560 * 1600", "1920 * 1080", "1600 * 900"};
  for (const char* text : kSizes) {
    // The text must match exactly: "1280*768" without the spaces is not found.
    if (resolution != QLatin1String(text)) continue;
    const QStringList parts = resolution.split(QStringLiteral(" * "));
    return QSize(parts.at(0).toInt(), parts.at(1).toInt());
  }
  return QSize();
}

QSize ChooseWindowSize(const QString& resolution, const QSize& usable) {
  QSize size;
  if (resolution == QLatin1String("Maximized")) {
    size = usable;
  } else {
    size = ResolutionSize(resolution);
    if (!size.isValid()) size = ResolutionSize(QLatin1String(kDefaultResolution));
  }
  // If either side is too large, both are replaced: "1280 * 1024" on a usable 1920 by 1000 gives
  // 1920 by 1000.
  if (size.width() > usable.width() || size.height() > usable.height()) size = usable;
  return size;
}
