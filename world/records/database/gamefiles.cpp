// Saved games on disk: a copy of the open game under a new name, and the deletion of a saved game.
#include "world/records/database/gamefiles.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "world/records/base/folders.h"
#include "world/records/base/settings.h"
#include "world/records/base/trace.h"
#include "world/records/database/database.h"
#include "world/records/database/savedgames.h"
#include "world/records/person.h"
#include "world/records/store/worldlists.h"

namespace {

// The context must equal the one in the QT_TRANSLATE_NOOP entries below, or their translations are
// not found.
QString Tr(const char* text) { return QCoreApplication::translate("SaveAsDialog", text); }

// Pending events run here so that the window keeps redrawing; event handlers can therefore be
// called in the middle of a copy.
void Update(const FileProgress& progress, int value, const QString& text) {
  if (progress.update) progress.update(value, text);
  if (QCoreApplication::instance()) QCoreApplication::processEvents();
}

// The graphics folders of a game folder in the order they are made, and those copied, with their
// progress maximum and text. The staff portraits stay behind.
const char* const kGraphicsFolders[] = {"logo_teams",  "logo_leagues", "player_pics",
                                        "jersey_pics", "helmet_pics",  "arena_backgrounds"};
// Parallel to kGraphicsFolders: entry i is the error for folder i, so both tables must keep the
// same order and length.
const char* const kGraphicsFolderErrors[] = {
    QT_TRANSLATE_NOOP("SaveAsDialog", "Could not create logo_teams folder!"),
    QT_TRANSLATE_NOOP("SaveAsDialog", "Could not create logo_leagues folder!"),
    QT_TRANSLATE_NOOP("SaveAsDialog", "Could not create player_pics folder!"),
    QT_TRANSLATE_NOOP("SaveAsDialog", "Could not create jersey_pics folder!"),
    QT_TRANSLATE_NOOP("SaveAsDialog", "Could not create helmet_pics folder!"),
    QT_TRANSLATE_NOOP("SaveAsDialog", "Could not create arena_backgrounds folder!")};
struct GraphicsCopy {
  const char* folder;
  int maximum;
  const char* text;
};
// Each folder here must also stand in kGraphicsFolders: CopyFolderFiles creates no target folder,
// and copies into a missing one fail.
const GraphicsCopy kGraphicsCopies[] = {
    {"logo_teams", 4, QT_TRANSLATE_NOOP("SaveAsDialog", "Copy Team Logos ...")},
    {"logo_leagues", 4, QT_TRANSLATE_NOOP("SaveAsDialog", "Copy League Logos ...")},
    {"helmet_pics", 4, QT_TRANSLATE_NOOP("SaveAsDialog", "Copy Helmet Pics ...")},
    {"jersey_pics", 4, QT_TRANSLATE_NOOP("SaveAsDialog", "Copy Jersey Pics ...")},
    {"arena_backgrounds", 4, QT_TRANSLATE_NOOP("SaveAsDialog", "Copy Arena Pics ...")},
    {"player_pics", 20, QT_TRANSLATE_NOOP("SaveAsDialog", "Copy Player Pics ...")},
};
constexpr int kSaveSteps = 15;

// mkdir() reports failure for a folder that is already there, so existence is tested first.
bool MakeFolder(const QDir& parent, const QString& name) { return parent.exists(name) || parent.mkdir(name); }

// The canonical path of the saved-games folder; empty when it is not set or missing.
QString SavedGamesPath() {
  const QString saves = g_FolderList.value(VKR_SAVEDGAMES);
  // An empty path would make QDir stand for the working directory, so an unset folder is caught
  // before it is resolved.
  return saves.isEmpty() ? QString() : QDir(saves).canonicalPath();
}

}  // namespace

// Copies the files of one folder, without its sub-folders, and returns how many were copied. The
// target folder must exist. A missing source gives an empty list and the result 0.
int CopyFolderFiles(const QString& source, const QString& target, int maximum, const QString& text,
                    const FileProgress& progress, bool firstCopy) {
  const QFileInfoList files = QDir(source).entryInfoList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
  // Files per progress step. 40 files with a maximum of 4 give 10, so the bar moves at files 0,
  // 10, 20 and 30; 3 files would give 0, which qMax raises to 1 so that the modulo below never
  // divides by zero.
  const int step = qMax(1, maximum > 0 ? files.size() / maximum : files.size());
  // The first copy has no earlier progress display to close.
  if (!firstCopy && progress.close) progress.close();
  if (progress.open) progress.open(maximum);
  int counter = 0;
  int copied = 0;
  const QDir to(target);
  for (int i = 0; i < files.size(); ++i) {
    if (i % step == 0) Update(progress, ++counter, text);
    const QString destination = to.filePath(files.at(i).fileName());
    // A file already in the target is kept and not counted. A copy that fails only lowers the
    // returned count.
    if (QFileInfo::exists(destination)) continue;
    if (QFile::copy(files.at(i).filePath(), destination)) ++copied;
  }
  return copied;
}

// Runs in stages: refuse bad names while nothing has been created, copy the game's files, point
// the open game at the copy, then save into it. From the switch on, the open game is the new one
// unless the save fails.
bool SaveOpenGameAs(const QString& typedName, const FileProgress& progress, QString* message) {
  bool progressOpen = false;
  // Shared exit for failures. It closes the progress display only once progressOpen is set, so
  // early refusals do not close one that was never opened.
  auto fail = [&](const QString& text) {
    if (progressOpen && progress.close) progress.close();
    if (message) *message = text;
    if (g_trace_mode) TraceLog(QStringLiteral("Save As - %1").arg(text));
    return false;
  };
  if (!g_Database || !IsWorldOpen()) return fail(Tr("There is no open game to save!"));

  // Trims the ends and turns inner runs of white space into one space: "  My   Game " becomes "My
  // Game" and the folder "My Game.lg". Tabs and line breaks thus never reach the control-character
  // test.
  const QString name = typedName.simplified();
  const QString folderName = name + kGameFolderEnding;
  const QString refusal = DATABASE::GameNameRefusal(name);
  if (!refusal.isEmpty()) return fail(refusal);

  const QString savesPath = SavedGamesPath();
  if (savesPath.isEmpty()) return fail(Tr("Could not create game folder!"));
  QDir saves(savesPath);
  // An existing folder is refused rather than filled, so another saved game is not mixed with this
  // one.
  if (QDir(saves.filePath(folderName)).exists()) return fail(Tr("This game name already exists!"));
  if (!saves.mkdir(folderName)) return fail(Tr("Could not create game folder!"));
  const QDir target(saves.filePath(folderName));
  const QDir source(g_Database->GameFolderPath());

  progressOpen = true;
  // This copies the state last written to disk; changes still in memory reach the new folder
  // through SaveGame below.
  CopyFolderFiles(source.path(), target.path(), 4, Tr("Copy Files ..."), progress, true);

  if (!MakeFolder(target, QStringLiteral("graphics"))) return fail(Tr("Could not create graphics folder!"));
  const QDir graphics(target.filePath(QStringLiteral("graphics")));
  // The folders have to stand before the copies start. personnel_pics is not in this table;
  // CreateGameFolders makes it, empty, after the switch.
  for (size_t i = 0; i < sizeof(kGraphicsFolders) / sizeof(kGraphicsFolders[0]); ++i)
    if (!MakeFolder(graphics, QString::fromLatin1(kGraphicsFolders[i]))) return fail(Tr(kGraphicsFolderErrors[i]));
  const QDir sourceGraphics(source.filePath(QStringLiteral("graphics")));
  for (const GraphicsCopy& copy : kGraphicsCopies) {
    const QString sub = QString::fromLatin1(copy.folder);
    CopyFolderFiles(sourceGraphics.filePath(sub), graphics.filePath(sub), copy.maximum, Tr(copy.text), progress);
  }

  if (!MakeFolder(target, QStringLiteral("messages"))) return fail(Tr("Could not create messages folder!"));
  CopyFolderFiles(source.filePath(QStringLiteral("messages")), target.filePath(QStringLiteral("messages")), 10,
                  Tr("Copy Messages ..."), progress);
  Update(progress, 14, Tr("Load Data ..."));

  // The switch: the game's name and folder handles move to the copy, which the save completes.
  const QString oldName = g_Database->gameName;
  const QString oldFolder = g_Database->folderName;
  // Both names change together because CheckGameFolder demands that the folder name be the game
  // name plus the ending. The handles must follow before SaveGame runs.
  g_Database->gameName = name;
  g_Database->folderName = folderName;
  g_Database->CreateGameFolders();
  if (progress.close) progress.close();
  if (progress.open) progress.open(kSaveSteps);
  QString why;
  const bool saved = g_Database->SaveGame(&why);
  // Undo the switch, handles included, so that the open game belongs to its old folder again. The
  // detailed reason goes to the trace only; the caller gets the general text.
  if (!saved) {
    g_Database->gameName = oldName;
    g_Database->folderName = oldFolder;
    g_Database->CreateGameFolders();
    if (g_trace_mode) TraceLog(QStringLiteral("Save As - %1").arg(why));
    return fail(Tr("Could not save game!"));
  }
  // Remembered only after a successful save, and as the folder name with its ending.
  if (g_CSettings) {
    g_CSettings->SetLastGameName(folderName);
    SaveSettings();
  }
  if (progress.close) progress.close();
  return true;
}

// The folder is deleted with everything in it, so the name must first prove to be a single valid
// game folder name, and the resolved path a real saved game. A variable left empty at the end of
// these tests means that nothing may be deleted.
SavedGameDeletion DeleteSavedGame(CSavedGameEntry& entry) {
  const QString name = entry.folder;
  const QString saves = SavedGamesPath();
  // For a name shorter than the ending the length is negative and left() returns the whole name;
  // the endsWith test then rejects it. The bare ending leaves an empty stem, which is no valid
  // name.
  const QString stem = name.left(name.size() - kGameFolderEnding.size());
  const bool singleName = name.endsWith(kGameFolderEnding) && DATABASE::IsValidGameName(stem) &&
                          !name.contains(QLatin1Char('/')) && !name.contains(QLatin1Char('\\'));
  QString folder;
  if (singleName && !saves.isEmpty()) {
    const QFileInfo info(QDir(saves).filePath(name));
    folder = info.canonicalFilePath();
    // The tests use the resolved path: "/saves/abc.lg" has the parent "/saves" and passes, while a
    // link leading to "/other/abc.lg" does not. A folder without world.dat does not count as a
    // saved game.
    if (!folder.isEmpty() && (!QFileInfo(folder).isDir() || QFileInfo(folder).absolutePath() != saves ||
                              !QFileInfo(QDir(folder).filePath(QStringLiteral("world.dat"))).isFile()))
      folder.clear();
  }
  if (g_Database) {
    const QString open = QFileInfo(g_Database->GameFolderPath()).canonicalFilePath();
    // The names are compared without case because some file systems treat "ABC.lg" and "abc.lg" as
    // one folder. The path comparison also catches a link that leads to the open game.
    if (name.compare(g_Database->folderName, Qt::CaseInsensitive) == 0 || (!folder.isEmpty() && folder == open))
      return SavedGameDeletion::kOpenGameRefused;
  }
  // Set for every outcome except the refusal above, so the entry counts as removed even when no
  // folder is deleted.
  entry.removed = true;
  if (folder.isEmpty()) {
    if (g_trace_mode) TraceLog(QStringLiteral("Delete Save - \"%1\" is no saved game folder").arg(name));
    return SavedGameDeletion::kNotDeleted;
  }
  // removeRecursively() goes on past a file it cannot delete and then returns false, so
  // kNotDeleted can also mean a partly emptied folder.
  return QDir(folder).removeRecursively() ? SavedGameDeletion::kDeleted : SavedGameDeletion::kNotDeleted;
}
