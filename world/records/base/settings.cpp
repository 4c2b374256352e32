/*
 * Holds the program settings in g_CSettings and moves them to and from a bare binary record. The
 * record has no field names, so Read and Write must name the same fields with the same types in
 * the same order. Startup creates the object with defaults, reads the file over them and, if that
 * fails, writes the current values back. Three values live outside the object as globals but
 * travel in the same record, so loading changes them too.
 */
#include "world/records/base/settings.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "world/records/base/folders.h"
#include "world/records/base/trace.h"
#include "world/records/store/recordfile.h"

CSettings* g_CSettings = nullptr;
quint16 g_RenderingModeSetting = 0;
qint32 g_LogoCacheMode = 1;

namespace {
const QString kSettingsFileName = QStringLiteral("settings.dat");

// Reads one item and stores it only when it arrived whole, so a short or damaged file
// never leaves a half-read value behind.
template <class T>
bool Take(QDataStream& in, T& value) {
  // A failed read may still alter its target, so the stream fills a local and the caller's value
  // is touched only after the status check.
  T read{};
  in >> read;
  if (in.status() != QDataStream::Ok) return false;
  value = read;
  return true;
}

// The leading fields: the record also stops when the file ends right after one of them.
template <class T>
bool TakeLeading(QDataStream& in, T& value) {
  // The value is already stored when the end of the file makes this false, so the last field
  // before a break is kept.
  return Take(in, value) && !in.atEnd();
}

// Entries ahead of a failing one keep their newly read values.
template <class T, std::size_t N>
bool TakeArray(QDataStream& in, T (&values)[N]) {
  for (T& value : values)
    if (!Take(in, value)) return false;
  return true;
}

// 0 and 2 pass through; anything else, such as 7 or -1, becomes 1.
qint32 NormalisedLogoCacheMode(qint32 stored) { return stored == 0 || stored == 2 ? stored : 1; }

QString PrefsFolder() { return g_FolderList.value(VKR_PREF_DATA); }

// The file's path as the trace lines show it.
QString ShownPath(const QString& path) {
  return path.isEmpty() ? kSettingsFileName : QFileInfo(path).absoluteFilePath();
}
}  // namespace

// These defaults also serve as the fallback for each field that a short file does not reach.
CSettings::CSettings()
    : current_skin(QStringLiteral("default")),
      windowed(true),
      team_colors(true),
      last_modified(QDate(2014, 3, 4).startOfDay()),
      version_major(0),
      version_minor(0),
      version_build(0),
      metric_system(false),
      shader_mode(0),
      clock_speed(2),
      pbp_speed(2),
      watch_mode(0),
      user_advance(false),
      always_caps(false),
      zoom_out(false),
      enable_facegen(true),
      currency(0),
      date_format(0),
      assistant_gm(true),
      language(0) {
  for (bool& filter : highlight_filters) filter = true;
  for (quint16& panel : home_panels) panel = 0;
  // The list needs its full length before Read, which only overwrites positions that exist and
  // does not append.
  for (int i = 0; i < kPageHelpCount; ++i) page_help.append(true);
}

bool CSettings::Read(QDataStream& in) {
  if (!TakeLeading(in, window_size) || !TakeLeading(in, currency) || !TakeLeading(in, date_format) ||
      !TakeLeading(in, language) || !TakeLeading(in, assistant_gm))
    return false;
  qint32 helpCount = 0;
  if (!TakeLeading(in, helpCount)) return false;
  // The record keeps its own entries; stored flags beyond them are read and dropped.
  for (qint32 i = 0; i < helpCount; ++i) {
    bool show = true;
    // Flags past the 13th are still consumed, otherwise the game name after them would be read
    // from the wrong place.
    if (!Take(in, show)) return false;
    if (i < page_help.size()) page_help[i] = show;
    if (in.atEnd()) return false;
  }
  if (!TakeLeading(in, last_game_name)) return false;

  // From here the file may end only after the last field. Once ok is false the later reads are
  // skipped, and their fields stay as they are.
  bool ok = Take(in, windowed) && TakeArray(in, highlight_filters) && Take(in, last_modified) &&
            Take(in, version_major) && Take(in, version_minor) && Take(in, version_build);
  // Read into a local just to move past it; the setting is true whatever the file holds.
  bool storedTeamColors = true;
  ok = ok && Take(in, storedTeamColors);
  team_colors = true;
  ok = ok && Take(in, metric_system) && TakeArray(in, home_panels) && Take(in, shader_mode) && Take(in, clock_speed) &&
       Take(in, pbp_speed) && Take(in, watch_mode) && Take(in, g_RenderingModeSetting);
  // A trace switch from the command line wins over the stored flag.
  bool storedTrace = false;
  ok = ok && Take(in, storedTrace);
  if (ok && !g_trace_mode) g_trace_mode = storedTrace;
  qint32 storedLogoCache = 1;
  ok = ok && Take(in, storedLogoCache);
  // Guarded by ok, since the local's initial 1 would otherwise replace the current mode when the
  // file ends early.
  if (ok) g_LogoCacheMode = NormalisedLogoCacheMode(storedLogoCache);
  ok = ok && Take(in, user_advance) && Take(in, always_caps) && Take(in, zoom_out) && Take(in, enable_facegen);
  return ok;
}

bool CSettings::Write(QDataStream& out) const {
  out << window_size << currency << date_format << language << assistant_gm;
  // The count goes first because Read uses it to find where the flags end.
  out << static_cast<qint32>(page_help.size());
  for (bool show : page_help) out << show;
  out << last_game_name << windowed;
  for (bool filter : highlight_filters) out << filter;
  out << last_modified << version_major << version_minor << version_build << team_colors << metric_system;
  for (quint16 panel : home_panels) out << panel;
  out << shader_mode << clock_speed << pbp_speed << watch_mode;
  out << g_RenderingModeSetting << g_trace_mode << g_LogoCacheMode;
  out << user_advance << always_caps << zoom_out << enable_facegen;
  // A stream keeps its first error, so one test at the end covers all the writes above.
  return out.status() == QDataStream::Ok;
}

void CSettings::SetAllPageHelp(bool show) {
  for (bool& entry : page_help) entry = show;
}

void CSettings::SetLastGameName(const QString& name) { last_game_name = name; }

// Callers must test for an empty path, which means the preferences folder is not set.
QString SettingsFilePath() {
  const QString folder = PrefsFolder();
  return folder.isEmpty() ? QString() : QDir(folder).filePath(kSettingsFileName);
}

bool LoadSettings() {
  if (!g_CSettings) return false;
  const QString path = SettingsFilePath();
  if (path.isEmpty() || !QFileInfo::exists(path)) {
    if (g_trace_mode)
      TraceLog(QStringLiteral("Error: settings.dat file does not exist at %1 (g_FolderList[VKR_PREF_DATA] is %2)")
                   .arg(ShownPath(path), PrefsFolder()));
    return false;
  }
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) {
    if (g_trace_mode)
      TraceLog(QStringLiteral(
                   "Error: could not open settings.dat file for reading at %1 (g_FolderList[VKR_PREF_DATA] is %2)")
                   .arg(ShownPath(path), PrefsFolder()));
    return false;
  }
  QDataStream in(&file);
  // Has to match the version set in SaveSettings, as the encoding of types such as QDateTime
  // depends on it.
  in.setVersion(kSettingsStreamVersion);
  // Reads straight into the live object, so a false result can still leave some settings changed.
  if (!g_CSettings->Read(in)) {
    if (g_trace_mode) TraceLog(QStringLiteral("Error: could not read settings from settings.dat file!"));
    return false;
  }
  return true;
}

bool SaveSettings() {
  if (!g_CSettings) return false;
  const QString path = SettingsFilePath();
  RecordFileWriter writer;
  if (path.isEmpty() || !writer.OpenRaw(path)) {
    if (g_trace_mode)
      TraceLog(QStringLiteral(
                   "Error: could not open settings.dat file for writing at %1 (g_FolderList[VKR_PREF_DATA] is %2)")
                   .arg(ShownPath(path), PrefsFolder()));
    return false;
  }
  writer.Stream().setVersion(kSettingsStreamVersion);
  // An incomplete write is never committed: the previous file stays in place.
  if (!g_CSettings->Write(writer.Stream()) || !writer.Commit()) {
    if (g_trace_mode) TraceLog(QStringLiteral("Error: could not write settings to settings.dat file!"));
    return false;
  }
  return true;
}

bool InitSettingsAtStartup(QString* problem) {
  if (problem) problem->clear();
  delete g_CSettings;
  // Any pointer to the earlier object is invalid from here on.
  g_CSettings = new CSettings();
  g_CSettings->window_size = QStringLiteral("1280 * 768");
  g_CSettings->currency = 0;
  g_CSettings->date_format = 0;
  g_CSettings->language = 0;
  // A save stopped inside its commit leaves its temporary beside the file.
  const QString path = SettingsFilePath();
  if (!path.isEmpty()) {
    const int removed = RemoveStaleSaveTemps(path);
    if (removed > 0 && g_trace_mode)
      TraceLog(QStringLiteral("Startup - removed %1 stale temporary files of settings.dat").arg(removed));
  }
  if (LoadSettings()) {
    if (g_trace_mode) TraceLog(QStringLiteral("Startup - settings.dat found and read!"));
    return true;
  }
  // A file that is there but does not read whole keeps what was read before the break.
  const bool damaged = !path.isEmpty() && QFileInfo::exists(path);
  // Saving comes after the existence test above: it creates the file, and a first start would then
  // look like a damaged one.
  const bool created = SaveSettings();
  if (problem && damaged)
    *problem =
        QStringLiteral("%1: damaged or incomplete, the settings not read take their defaults").arg(kSettingsFileName);
  // Checked last, so when the file is both damaged and unwritable the caller gets this message.
  if (problem && !created)
    *problem = QStringLiteral("%1: cannot be written, settings are not kept").arg(kSettingsFileName);
  if (g_trace_mode)
    TraceLog(created ? QStringLiteral("Startup - settings.dat not found, successfully created it")
                     : QStringLiteral("Error: Startup - settings.dat not found and unable to create it"));
  // False even when the new file was written, because the result tells whether settings were read.
  return false;
}
