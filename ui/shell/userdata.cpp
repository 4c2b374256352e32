/*
 * Decides where a user's data lives, works out whether the program's default data has to be copied
 * there, and does the copy. The steps share g_FolderList: SettleUserFolders fills its user entries
 * from the program, data and preferences entries, which must be set beforehand, and the later
 * steps read them. FoldersFileTime yields the timestamp that UserDataNeedsInstall compares with
 * the settings and that RecordInstalledState stores, so an unchanged installation is not repeated
 * at the next check. InstallUserData writes the version string that the same check reads back.
 * Reading a skin's button styles into the settings stands apart from this chain.
 */
#include "ui/shell/userdata.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTextStream>

#include "world/helper/appconfig.h"
#include "world/helper/foldercopy.h"
#include "world/records/base/datafileproblems.h"
#include "world/records/base/folders.h"
#include "world/records/base/settings.h"
#include "world/records/base/trace.h"

namespace {
void Trace(const QString& line) {
  if (g_trace_mode) TraceLog(line);
}

// Writes by index, so the list must already be long enough; SettleUserFolders calls
// EnsureFolderList before its first use.
void SetFolder(int index, const QString& name, const QString& path) {
  g_FolderList[index] = path;
  Trace(QStringLiteral("Folder list element #%1 (%2) set to '%3'").arg(index).arg(name, path));
}

// Resolves symbolic links, so that two spellings of one folder compare equal. canonicalFilePath is
// empty for a path that does not exist; the cleaned absolute path stands in then, with its links
// unresolved. An empty input stays empty instead of turning into the current directory.
QString Canonical(const QString& folder) {
  if (folder.isEmpty()) return QString();
  const QString canonical = QFileInfo(folder).canonicalFilePath();
  return canonical.isEmpty() ? QDir::cleanPath(QDir(folder).absolutePath()) : canonical;
}

// Plain text comparison, so both paths should come from Canonical or be written in that form. The
// slash is added so that "/usr2" does not count as inside "/usr", while a base that already ends
// in one, such as "/", does not get a second.
bool IsSameOrInside(const QString& path, const QString& base) {
  // An empty base would become "/" below and match every absolute path; an unset folder entry must
  // match nothing.
  if (base.isEmpty()) return false;
  return path == base || path.startsWith(base.endsWith(QLatin1Char('/')) ? base : base + QLatin1Char('/'));
}

// A folder named in "paths.cfg": absolute path of an existing, unprotected folder, else empty.
// A key whose value names no such folder adds "paths.cfg: <key> names no usable folder" to
// `problems` (may be null); a key that is not there is no problem.
QString ConfiguredFolder(const QDir& folder, const QString& key, const QString& missingText, const QString& badText,
                         QStringList* problems) {
  QString value;
  if (!ReadConfigValue(folder, QStringLiteral("paths.cfg"), key, &value)) {
    Trace(missingText);
    return QString();
  }
  const QString unusable = QStringLiteral("paths.cfg: %1 names no usable folder").arg(key);
  const QFileInfo info(value);
  if (!info.isDir()) {
    // An empty `badText` means that the caller wants no trace line for this case; the entry in
    // `problems` is added regardless.
    if (!badText.isEmpty()) Trace(badText);
    if (problems) *problems << unusable;
    return QString();
  }
  // Links are resolved before the protection test, so a harmless looking link to "/etc" is judged
  // as "/etc". The resolved path is also what the caller stores.
  const QString path = Canonical(value);
  if (IsProtectedFolder(path)) {
    Trace(QStringLiteral("Error: paths.cfg names a folder that cannot hold user data: %1").arg(path));
    if (problems) *problems << unusable;
    return QString();
  }
  return path;
}

// Only lengthens the list with empty entries; values that are already set stay as they are.
void EnsureFolderList() {
  while (g_FolderList.size() < VKR_FOLDER_COUNT) g_FolderList << QString();
}
}  // namespace

bool IsProtectedFolder(const QString& folder) {
  const QString path = Canonical(folder);
  // An empty path counts as protected, so a caller that forgets to test for it is refused rather
  // than sent to the current directory.
  if (path.isEmpty()) return true;
  // Root and home are matched exactly, not with their contents: a folder below the home folder is
  // a normal place for user data, and everything lies below the root.
  if (path == Canonical(QDir::rootPath()) || path == Canonical(QDir::homePath())) return true;
  // These are refused with everything below them, so "/usr/share/x" is protected because of
  // "/usr".
  static const char* const kSystem[] = {"/bin",  "/boot", "/dev",  "/etc", "/lib", "/lib32", "/lib64", "/opt",
                                        "/proc", "/run",  "/sbin", "/srv", "/sys", "/usr",   "/var"};
  for (const char* system : kSystem)
    if (IsSameOrInside(path, QLatin1String(system))) return true;
  // Exact matches again: "/tmp/x" and folders below "/home" remain allowed.
  if (path == QLatin1String("/tmp") || path == QLatin1String("/home")) return true;
  // An entry that is not set becomes an empty base, which matches nothing.
  return IsSameOrInside(path, Canonical(g_FolderList.value(VKR_APP))) ||
         IsSameOrInside(path, Canonical(g_FolderList.value(VKR_APP_DATA)));
}

void SettleUserFolders(QStringList* problems) {
  EnsureFolderList();
  // A QDir made from an empty string stands for the current directory. These flags keep a
  // "paths.cfg" or "custom_folders.ini" that happens to lie there from being taken for the
  // program's or the user's own.
  const bool haveApp = !g_FolderList.value(VKR_APP).isEmpty();
  const bool havePrefs = !g_FolderList.value(VKR_PREF_DATA).isEmpty();
  const QDir app(g_FolderList.value(VKR_APP));
  const QDir prefs(g_FolderList.value(VKR_PREF_DATA));
  const bool inApp = haveApp && app.exists(QStringLiteral("paths.cfg"));
  // The program folder wins outright: when it has a "paths.cfg", the one in the preferences folder
  // is not consulted, not even for a key the first one lacks.
  const bool inPrefs = !inApp && havePrefs && prefs.exists(QStringLiteral("paths.cfg"));
  if (inApp) Trace(QStringLiteral("Found paths.cfg in app folder"));
  if (inPrefs) Trace(QStringLiteral("Found paths.cfg in config folder"));
  if (inApp || inPrefs) {
    const QDir folder = inApp ? app : prefs;
    const QString user = ConfiguredFolder(folder, QStringLiteral("path_user_data"),
                                          QStringLiteral("Error: could not read path_user_data from paths.cfg file"),
                                          QString(), problems);
    // The two keys are handled independently. One that yields no usable folder leaves its list
    // entry as it was, and the other can still take effect.
    if (!user.isEmpty()) SetFolder(VKR_USER_DATA, QStringLiteral("VKR_USER_DATA"), user);
    const QString cust =
        ConfiguredFolder(folder, QStringLiteral("path_cust_data"),
                         QStringLiteral("Error: could not read path_cust_data from paths.cfg file"),
                         QStringLiteral("Error: paths.cfg file contains an invalid path_cust_data value"), problems);
    if (!cust.isEmpty()) SetFolder(VKR_CUST_DATA, QStringLiteral("VKR_CUST_DATA"), cust);
  } else {
    Trace(QStringLiteral("No paths.cfg file found."));
    if (haveApp && app.exists(QStringLiteral("custom_folders.ini"))) {
      Trace(QStringLiteral("Found file custom_folders.ini!"));
      SetFolder(VKR_USER_DATA, QStringLiteral("VKR_USER_DATA"), g_FolderList.value(VKR_APP_DATA));
      SetFolder(VKR_CUST_DATA, QStringLiteral("VKR_CUST_DATA"), g_FolderList.value(VKR_APP_DATA));
    } else {
      Trace(QStringLiteral("No custom_folders.ini file found."));
      const QString root = UserRootFolder();
      // mkpath also succeeds when the folder is already there, so this serves first and later
      // starts alike.
      if (QDir().mkpath(root)) {
        SetFolder(VKR_USER_DATA, QStringLiteral("VKR_USER_DATA"), QDir(root).absolutePath());
        SetFolder(VKR_CUST_DATA, QStringLiteral("VKR_CUST_DATA"), QDir(root).absolutePath());
      } else {
        Trace(QStringLiteral("Error: could not open APPLICATION_APP_FOLDER_NAME folder in documents path"));
      }
    }
  }
  const QString user = g_FolderList.value(VKR_USER_DATA);
  QDir userDir(user);
  // The user folder must exist before mkpath runs, because mkpath would otherwise create the
  // missing parent too. cd then moves `userDir` itself, so for "/data/u" the path stored below is
  // "/data/u/saved_games". On failure VKR_SAVEDGAMES keeps its former value.
  if (!user.isEmpty() && userDir.exists() && userDir.mkpath(QStringLiteral("saved_games")) &&
      userDir.cd(QStringLiteral("saved_games"))) {
    SetFolder(VKR_SAVEDGAMES, QStringLiteral("VKR_SAVEDGAMES"), userDir.absolutePath());
  } else {
    Trace(QStringLiteral("Error: could not open folder saved_games in VKR_USER_DATA path"));
  }
}

QDateTime FoldersFileTime() {
  const QDir app(g_FolderList.value(VKR_APP));
  if (g_FolderList.value(VKR_APP).isEmpty()) return QDateTime();
  // The order matters: the first file that exists decides, and a change to the second goes
  // unnoticed while the first is there.
  for (const QString& name : {QStringLiteral("default_folders.ini"), QStringLiteral("custom_folders.ini")}) {
    const QFileInfo info(app.filePath(name));
    if (info.exists()) return info.lastModified();
  }
  return QDateTime();
}

// `install` only ever goes from false to true here, so a reason found early is never withdrawn by
// a later check. Nothing is copied or recorded by this function.
bool UserDataNeedsInstall(bool install, const QDateTime& foldersTime) {
  const QDir app(g_FolderList.value(VKR_APP));
  const QString user = g_FolderList.value(VKR_USER_DATA);
  const bool haveDefault = !g_FolderList.value(VKR_APP).isEmpty() && app.exists(QStringLiteral("default_data"));
  // A missing "default_data" does not by itself ask for an installation, and the state of the user
  // folder is then not looked at; the version and timestamp checks below still run.
  if (!haveDefault) {
    Trace(QStringLiteral("Problem: folder 'default_data' not found!"));
  } else if (user.isEmpty() || !QDir(user).exists()) {
    Trace(QStringLiteral("User data folder not found, will install from default_data."));
    install = true;
  } else if (!QDir(user).exists(QStringLiteral("database")) || !QDir(user).exists(QStringLiteral("text"))) {
    Trace(QStringLiteral("Certain sub folders not found in user data folder, will install from default_data."));
    install = true;
  }
  Trace(QStringLiteral("VKR_APP        = %1").arg(g_FolderList.value(VKR_APP)));
  Trace(QStringLiteral("VKR_APP_DATA   = %1").arg(g_FolderList.value(VKR_APP_DATA)));
  Trace(QStringLiteral("VKR_PREF_DATA  = %1").arg(g_FolderList.value(VKR_PREF_DATA)));
  Trace(QStringLiteral("VKR_USER_DATA  = %1").arg(user));
  Trace(QStringLiteral("VKR_CUST_DATA  = %1").arg(g_FolderList.value(VKR_CUST_DATA)));
  Trace(QStringLiteral("VKR_SAVEDGAMES = %1").arg(g_FolderList.value(VKR_SAVEDGAMES)));
  // The recorded version matters only while no other reason has been found, which also keeps the
  // trace to the first cause.
  if (!install) {
    QString version;
    // With no preferences folder set, the read would look in the current directory; the second
    // test discards whatever it found there.
    if (!ReadConfigValue(QDir(g_FolderList.value(VKR_PREF_DATA)), QStringLiteral("app.cfg"),
                         QStringLiteral("last_install_version"), &version) ||
        g_FolderList.value(VKR_PREF_DATA).isEmpty()) {
      Trace(
          QStringLiteral("Version number of last installed version not found or app.cfg not found. Will install from "
                         "default_data."));
      install = true;
    } else if (version.compare(GetVersionString(), Qt::CaseInsensitive) != 0) {
      Trace(
          QStringLiteral("Version string of last installed version is different from current version string. Will "
                         "install from default_data."));
      install = true;
    }
  }
  if (!install && g_CSettings &&
      (g_CSettings->version_major != kVersionMajor || g_CSettings->version_minor != kVersionMinor ||
       g_CSettings->version_build != kVersionBuild)) {
    Trace(
        QStringLiteral("Version numbers in g_CSettings are different from current version. Will install from "
                       "default_data."));
    install = true;
  }
  // A null time, meaning neither folders file exists, skips this check. With a valid time, missing
  // settings count as a difference because there is nothing to compare with.
  if (foldersTime.isValid() && (!g_CSettings || foldersTime != g_CSettings->last_modified)) {
    Trace(
        QStringLiteral("Last modification timestamp of xxx_folders.ini is different from the value in "
                       "g_CSettings->last_modified. Will install from default_data."));
    install = true;
  }
  return install;
}

// Works in a fixed order: check both folders, copy, write the version, then store the folder
// settings. Each failure returns at once, so the version is written only after a copy without
// errors, and an installation that broke off does not look finished to UserDataNeedsInstall.
bool InstallUserData(QString* problem) {
  const QDir source(QDir(g_FolderList.value(VKR_APP)).filePath(QStringLiteral("default_data")));
  const QString user = g_FolderList.value(VKR_USER_DATA);
  // Traces the text, hands it to the caller if wanted, and returns false so that a check can end
  // with `return fail(...)`.
  auto fail = [&](const QString& text) {
    Trace(text);
    if (problem) *problem = text;
    return false;
  };
  if (g_FolderList.value(VKR_APP).isEmpty() || !source.exists())
    return fail(QStringLiteral("Problem: folder 'default_data' not found!"));
  if (user.isEmpty() || !QDir(user).exists()) return fail(QStringLiteral("Error: could not open user data folder."));
  // Checked again here because the entry in the folder list need not have come through
  // ConfiguredFolder, which does its own test.
  if (IsProtectedFolder(user))
    return fail(QStringLiteral("Error: the user data folder %1 is a program or system folder; default data not copied.")
                    .arg(user));
  Trace(QStringLiteral("Start copying files from default_data to user data recursively, keeping existing files:"));
  int files = 0;
  int folders = 0;
  // This count serves the trace only; whether the copy worked is judged by the result and error
  // counts of CopyFolderContents.
  CountFolderContents(source, &files, &folders);
  Trace(QStringLiteral("Counted default data files. Found %1 files in %2 folders.").arg(files).arg(folders));
  int copied = 0;
  int fileErrors = 0;
  int foldersCopied = 0;
  int folderErrors = 0;
  const bool copiedAll =
      CopyFolderContents(source, QDir(user), &copied, &fileErrors, &foldersCopied, &folderErrors, false);
  Trace(
      QStringLiteral("Copied default data files with overwrite mode OFF. Found %1 files in %2 folders. Number of file "
                     "copy errors = %3, number of folder errors = %4.")
          .arg(copied)
          .arg(foldersCopied)
          .arg(fileErrors)
          .arg(folderErrors));
  // A single file or folder error fails the whole installation, although files copied so far stay
  // in place.
  if (!copiedAll || fileErrors > 0 || folderErrors > 0) return fail(QStringLiteral("Error: copy default data failed."));
  const QDir prefs(g_FolderList.value(VKR_PREF_DATA));
  // The emptiness test comes first, so that "app.cfg" is not written to the current directory when
  // no preferences folder is set.
  if (g_FolderList.value(VKR_PREF_DATA).isEmpty() || !WriteInstallVersion(prefs, GetVersionString()))
    return fail(QStringLiteral("Error, could not write version string to app.cfg in %1").arg(prefs.absolutePath()));
  Trace(QStringLiteral("Successfully wrote version string to app.cfg in %1").arg(prefs.absolutePath()));
  // The setting holds the parent of the preferences folder, not the folder itself: for "/cfg/app"
  // it stores "/cfg". The copy is moved up so that `prefs` stays unchanged.
  QDir prefsParent(prefs);
  prefsParent.cdUp();
  SaveAppSetting(QStringLiteral("pref_data"), QDir::toNativeSeparators(prefsParent.absolutePath()));
  SaveAppSetting(QStringLiteral("user_data"), QDir::toNativeSeparators(user));
  SaveAppSetting(QStringLiteral("cust_data"), QDir::toNativeSeparators(g_FolderList.value(VKR_CUST_DATA)));
  SaveAppSetting(QStringLiteral("app_path"), QDir::toNativeSeparators(g_FolderList.value(VKR_APP)));
  return true;
}

// Stores the values that UserDataNeedsInstall compares, so they match until the version or the
// folders file changes. A null time is stored as well; if a folders file appears later, its valid
// time differs and asks for an installation.
void RecordInstalledState(const QDateTime& foldersTime) {
  if (!g_CSettings) return;
  g_CSettings->last_modified = foldersTime;
  g_CSettings->version_major = kVersionMajor;
  g_CSettings->version_minor = kVersionMinor;
  g_CSettings->version_build = kVersionBuild;
  SaveSettings();
}

void ReadButtonStyles(const QString& skinFolder, CSettings* settings, QString* problem) {
  if (problem) problem->clear();
  if (!settings) return;
  // Runs parallel to kKeys: the text at an index belongs to the key at the same index. A new style
  // has to go into both arrays at the same position, and its position also decides whether the
  // skin path is filled in.
  QString* const texts[] = {&settings->style_normal,
                            &settings->style_active,
                            &settings->style_normal_no_team,
                            &settings->style_active_no_team,
                            &settings->style_disabled,
                            &settings->style_table_header_team_color,
                            &settings->style_table_header_normal,
                            &settings->style_upper_area_menu_quick,
                            &settings->style_upper_area_menu_button,
                            &settings->style_upper_area_menu,
                            &settings->style_header_team_color,
                            &settings->style_finish_today_button,
                            &settings->style_pbp,
                            &settings->style_shot_marker,
                            &settings->style_goal_marker,
                            &settings->style_goal_marker_text};
  static const char* const kKeys[] = {"style_normal = ",
                                      "style_active = ",
                                      "style_normal_no_team = ",
                                      "style_active_no_team = ",
                                      "style_disabled = ",
                                      "style_table_header_team_color = ",
                                      "style_table_header_normal = ",
                                      "style_upper_area_menu_quick = ",
                                      "style_upper_area_menu_button = ",
                                      "style_upper_area_menu = ",
                                      "style_header_team_color = ",
                                      "style_finish_today_button = ",
                                      "style_pbp = ",
                                      "style_shot_marker = ",
                                      "style_goal_marker = ",
                                      "style_goal_marker_text = "};
  constexpr int kCount = int(sizeof(kKeys) / sizeof(kKeys[0]));
  // The first twelve entries, up to style_finish_today_button, get the skin path; the last four,
  // from style_pbp on, keep their text as read.
  constexpr int kSkinPathStyles = 12;
  const QString path = QDir(skinFolder).filePath(QStringLiteral("sub_buttons.txt"));
  // An empty skin folder is passed on as an empty path, because filePath would otherwise give a
  // name relative to the current directory.
  const QString why = TextFileProblem(skinFolder.isEmpty() ? QString() : path, kMaxButtonStyleBytes);
  if (!why.isEmpty()) {
    if (problem) *problem = skinFolder.isEmpty() ? QStringLiteral("sub_buttons.txt: missing") : why;
    return;
  }
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) return;
  QTextStream in(&file);
  for (int lines = 0; !in.atEnd() && lines < kMaxButtonStyleLines; ++lines) {
    const QString line = in.readLine();
    for (int k = 0; k < kCount; ++k) {
      const QString key = QLatin1String(kKeys[k]);
      // The value is the line without its key: "style_pbp = color: red" gives "color: red". Spaces
      // are not trimmed, and when a key occurs on several lines the last one wins.
      if (!line.contains(key, Qt::CaseSensitive)) continue;
      // Every key ends in " = ", so no key is found inside a longer one.
      *texts[k] = QString(line).remove(key, Qt::CaseInsensitive);
    }
  }
  const QString skinPath = QDir(skinFolder).absolutePath();
  // Works on the settings themselves after the whole file is read, so it also covers styles for
  // which the file had no line. With the skin in "/skins/blue", "[%SKINPATH]/a.png" becomes
  // "/skins/blue/a.png".
  for (int k = 0; k < kSkinPathStyles; ++k)
    texts[k]->replace(QStringLiteral("[%SKINPATH]"), skinPath, Qt::CaseInsensitive);
}
