/*
 * Turns a stored world into a new open game: it checks the names, copies the world's folder among
 * the saved games, loads it and applies the data files. The checks come first and change nothing;
 * once the new folder exists, a failure removes it again. The copy and the load each get their own
 * progress dialog, fed through optional callbacks, and the world's own progress signal is
 * connected to them just for the load. The result is handed over in globals, above all g_Database,
 * so any game still open is closed before the new one is created.
 */
#include "world/records/database/quickstartgame.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include "world/helper/foldercopy.h"
#include "world/records/base/datafileproblems.h"
#include "world/records/base/folders.h"
#include "world/records/base/navhistory.h"
#include "world/records/base/settings.h"
#include "world/records/base/trace.h"
#include "world/records/database/database.h"
#include "world/records/injury.h"
#include "world/records/quickstartfiles.h"
#include "world/records/store/gamefolders.h"
#include "world/records/store/worldlists.h"
#include "world/records/store/worldstate.h"
#include "world/texts/textlibrary.h"

namespace {
// The range of the load's dialog. Steps 7 and 14 are reported here, others come from the world
// through ForwardProgress.
constexpr int kLoadSteps = 61;
const QString kQuickstartGamesFolder = QStringLiteral("quickstart_games");

void ProcessEvents() {
  if (QCoreApplication::instance()) QCoreApplication::processEvents();
}

void Open(const QuickstartCallbacks& c, int steps) {
  if (c.openProgress) c.openProgress(steps);
}
void Close(const QuickstartCallbacks& c) {
  if (c.closeProgress) c.closeProgress();
}
void Step(const QuickstartCallbacks& c, int step, const char* text) {
  if (c.updateProgress) c.updateProgress(step, QCoreApplication::translate("StartScreen", text));
  ProcessEvents();
}

// The world's progress reports go to the callbacks until the connection is dropped: the callbacks
// may outlive neither the start nor their receiver.
QMetaObject::Connection ForwardProgress(DATABASE* database, const QuickstartCallbacks& c) {
  if (!c.updateProgress) return {};
  const auto update = c.updateProgress;
  // The slot holds its own copy of the callback and does not depend on `c`. With the world as
  // context object, deleting it would end the connection too.
  return QObject::connect(database, &DATABASE::UpdateProgressBar, database,
                          [update](int step, const QString& text) { update(step, text); });
}

void Trace(const QString& text) {
  if (g_trace_mode && !text.isEmpty()) TraceLog(QStringLiteral("Quickstart - %1").arg(text));
}

// The loaded world becomes the open game, with the installation's data files applied. False,
// with *reason, when the injury list cannot be read: the game cannot run without it.
bool FinishLoadedGame(const QString& gameFolder, const QString& folderName, QString* reason) {
  QString problems;
  // Done first, so a failure returns before the game is marked open or the settings name it as the
  // last game.
  const bool injuries = LoadInjuryTypes(InjuryTypesPath(), &problems);
  Trace(problems);
  if (!injuries) {
    *reason = problems;
    return false;
  }
  NoteDataFileProblem(problems);
  g_GameFolders.gameOpen = true;
  // The last index of the list: 40 records give 39. An empty list gives -1, which the cast turns
  // into 65535.
  g_CurrentManager = static_cast<quint16>(g_PersonalList.size() - 1);  // none (65535) without staff
  if (g_CSettings) g_CSettings->SetLastGameName(folderName);
  if (g_WorldState) g_WorldState->NewGame = true;
  ApplyInjuryPresets(QDir(gameFolder).filePath(QStringLiteral("presets.txt")));
  ApplyNameReplacements(CustomOrShippedDataFile(QStringLiteral("database/fake.inc")));
  return true;
}
}  // namespace

QString QuickstartFolderName(const QString& file, quint16 kind) {
  if (!file.isEmpty()) return file;
  switch (kind) {
    case 0:
      return QStringLiteral("Majors.quick");
    case 1:
      return QStringLiteral("OpeningDay.quick");
    case 2:
      return QStringLiteral("Majors2014.quick");
    default:
      return QString();
  }
}

QString FindQuickstartFolder(const QString& folderName) {
  const QString custom = g_FolderList.value(VKR_CUST_DATA);
  if (custom.isEmpty() || !IsPlainEntryName(folderName)) return QString();
  const QDir root(QDir(custom).filePath(kQuickstartGamesFolder));
  const QFileInfo folder(root.filePath(folderName));
  if (!root.exists() || !folder.isDir()) return QString();
  const QString canonical = folder.canonicalFilePath();
  // The resolved folder must have the root as its direct parent. A link leading to "/elsewhere/B"
  // has the parent "/elsewhere" and is refused; a link to a neighbour inside the root passes, and
  // the neighbour's path is returned. An empty name resolves to the root itself, whose parent
  // differs, so it is refused as well.
  if (canonical.isEmpty() || QFileInfo(canonical).path() != root.canonicalPath()) return QString();
  return canonical;
}

// "  My   League " becomes "My League.lg". StartQuickstartGame validates the same simplified text,
// so the name checked is the name used.
QString QuickstartGameFolderName(const QString& name) { return name.simplified() + QStringLiteral(".lg"); }

// Recognises the loader's wording, so these phrases must change together with the loader's
// messages; otherwise a version mismatch is reported as a plain load failure.
bool IsVersionMismatch(const QString& loadFailure) {
  return loadFailure.contains(QLatin1String("incompatible program version")) ||
         loadFailure.contains(QLatin1String("newer than this program reads"));
}

QuickstartFailure StartQuickstartGame(const QString& name, const QString& file, quint16 kind,
                                      const QuickstartCallbacks& callbacks, QString* reason) {
  if (reason) reason->clear();
  const QString gameName = name.simplified();
  if (!DATABASE::IsValidGameName(gameName)) return QuickstartFailure::kInvalidName;
  const QString source = FindQuickstartFolder(QuickstartFolderName(file, kind));
  if (source.isEmpty()) return QuickstartFailure::kQuickstartNotFound;
  const QString folderName = QuickstartGameFolderName(name);
  const QString saves = g_FolderList.value(VKR_SAVEDGAMES);
  QDir target(saves);
  if (saves.isEmpty() || !target.exists()) return QuickstartFailure::kCannotCreateFolder;
  if (QFileInfo::exists(target.filePath(folderName))) return QuickstartFailure::kNameExists;
  if (!target.mkdir(folderName)) return QuickstartFailure::kCannotCreateFolder;
  // A failed cd leaves `target` at the saved-games folder, so rmdir can still name the new folder
  // from there. After a successful cd, `target` is the new folder and serves as the copy's
  // destination.
  if (!target.cd(folderName)) {
    target.rmdir(folderName);
    return QuickstartFailure::kCannotOpenFolder;
  }
  const QString gameFolder = target.absolutePath();

  ClearScreenHistory();
  if (callbacks.showPleaseWait) callbacks.showPleaseWait();
  int files = 0;
  CountFolderContents(QDir(source), &files, nullptr);
  if (callbacks.closePleaseWait) callbacks.closePleaseWait();
  Open(callbacks, files);
  int fileErrors = 0;
  int folderErrors = 0;
  // Copy errors are traced and do not stop the start; whether the world is usable is decided by
  // the load below.
  CopyFolderContents(QDir(source), target, nullptr, &fileErrors, nullptr, &folderErrors, false);
  if (fileErrors || folderErrors)
    Trace(QStringLiteral("%1 files and %2 folders not copied").arg(fileErrors).arg(folderErrors));
  Close(callbacks);

  Open(callbacks, kLoadSteps);
  ClearDataFileProblems();
  Step(callbacks, 7, QT_TRANSLATE_NOOP("StartScreen", "Setup Text Engine ..."));
  QString textsWhy;
  // The result is acted on only after the old game is closed, so a failure here also leaves no
  // game open.
  const bool texts = CTextLibrary::CreateForGame(&textsWhy);
  Step(callbacks, 14, QT_TRANSLATE_NOOP("StartScreen", "Load Data ..."));
  if (g_Database) {
    g_Database->CloseGame(false);
    delete g_Database;
    g_Database = nullptr;
  }
  if (!texts) {
    Close(callbacks);
    CTextLibrary::Destroy();
    QDir(gameFolder).removeRecursively();  // made above, inside the saved-games folder
    Trace(textsWhy);
    if (reason) *reason = textsWhy;
    return QuickstartFailure::kDataFileUnusable;
  }
  auto* database = new DATABASE(folderName);
  g_Database = database;
  const QMetaObject::Connection forward = ForwardProgress(database, callbacks);
  QString why;
  const bool loaded = database->CreateGameFolders() && database->LoadGame(&why);
  QObject::disconnect(forward);
  const bool finished = loaded && FinishLoadedGame(gameFolder, folderName, &why);
  if (!finished) {
    // CreateGameFolders gives no reason when it fails, so CheckGameFolder is asked for one.
    if (why.isEmpty()) database->CheckGameFolder(&why);
    Close(callbacks);
    // A world that failed to load is deleted without CloseGame; one that loaded but could not be
    // finished is closed unsaved first.
    if (loaded) database->CloseGame(false);
    g_Database = nullptr;
    delete database;
    // The folder is this start's own: CheckGameFolder confirmed it lies in the saved-games folder.
    QDir(gameFolder).removeRecursively();
    Trace(why);
    if (reason) *reason = why;
    // Loaded but not finished means that the injury list could not be read; otherwise the load
    // itself failed.
    if (loaded) return QuickstartFailure::kDataFileUnusable;
    return IsVersionMismatch(why) ? QuickstartFailure::kInvalidVersion : QuickstartFailure::kCannotLoad;
  }
  return QuickstartFailure::kNone;
}
