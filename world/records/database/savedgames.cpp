/*
 * Keeps the in-memory list of saved games, and the catalogue file that stores it, in step with the
 * game folders on disk. Reading fills g_SavedGames from the file; ScanSavedGames then corrects it
 * against the folders and passes it to the writer, which frees the entries flagged as removed. A
 * lost catalogue is thus rebuilt from the folders, though with names and paths only. The entries
 * are raw pointers owned by the list: a pointer to one does not survive a read or a clear, nor a
 * write if the entry is flagged.
 */
#include "world/records/database/savedgames.h"

#include <QDir>
#include <QFileInfo>

#include "world/records/base/trace.h"
#include "world/records/store/recordfile.h"

QList<CSavedGameEntry*>* g_SavedGames = nullptr;
const QString kGameFolderEnding = QStringLiteral(".lg");

namespace {
// The catalogue has no version of its own, so its stream format is fixed.
constexpr int kCatalogueStreamVersion = QDataStream::Qt_5_15;
// Smallest stored entry: seven null texts (4 bytes each), four dates (8), four bools, one i32.
constexpr qint64 kMinEntryBytes = 7 * 4 + 4 * 8 + 4 + 4;

const QString kWorldFileName = QStringLiteral("world.dat");

QString CatalogueFileName() { return QString::fromLatin1(kSavedGamesFileName); }

// Null and removed entries are skipped, so a name whose folder vanished can be listed afresh while
// its flagged entry still waits for the next write.
CSavedGameEntry* FindLiveSavedGame(const QList<CSavedGameEntry*>& list, const QString& name) {
  for (CSavedGameEntry* entry : list)
    if (entry && !entry->removed && entry->name == name) return entry;
  return nullptr;
}

// Without the test for an empty name, filePath would give the saved-games folder itself and that
// would be examined as a game.
bool HoldsGame(const QDir& folder, const QString& gameFolder) {
  if (gameFolder.isEmpty()) return false;
  const QFileInfo dir(folder.filePath(gameFolder));
  return dir.isDir() && QFileInfo(QDir(dir.filePath()).filePath(kWorldFileName)).isFile();
}
}  // namespace

// The order is the file format and differs from the order of declaration. Nothing in the file tags
// a field, so Write must name the same ones in the same order; swapping two dates would go
// unnoticed. A change of fields also changes kMinEntryBytes, now 28 + 32 + 4 + 4 = 68.
void CSavedGameEntry::Read(QDataStream& in) {
  in >> name >> path >> date >> league >> text2 >> text3 >> flag1 >> removed >> folder >> flag2 >> date2 >> text7 >>
      date4 >> date3 >> flag3 >> value1;
}

void CSavedGameEntry::Write(QDataStream& out) const {
  out << name << path << date << league << text2 << text3 << flag1 << removed << folder << flag2 << date2 << text7
      << date4 << date3 << flag3 << value1;
}

void ClearSavedGames(QList<CSavedGameEntry*>& list) {
  qDeleteAll(list);
  list.clear();
}

bool ReadSavedGamesCatalogue(const QString& folder, QString* problem) {
  if (problem) problem->clear();
  if (!g_SavedGames) return false;
  // Emptied before the file is looked at, so that no failure below leaves the games of an earlier
  // read in the list.
  ClearSavedGames(*g_SavedGames);
  if (folder.isEmpty()) return false;
  const QString damaged =
      CatalogueFileName() + QStringLiteral(": damaged, the list is read again from the game folders");
  RecordFileReader reader;
  const bool opened = reader.OpenRaw(QDir(folder).filePath(CatalogueFileName()));
  // An absent catalogue is an ordinary case and sets no message; one that exists but does not open
  // or has no bytes is reported as damaged.
  if (!opened || reader.Missing() || reader.BytesLeft() == 0) {
    if (problem && !reader.Missing() && QFileInfo::exists(QDir(folder).filePath(CatalogueFileName())))
      *problem = damaged;
    return false;
  }
  reader.Stream().setVersion(kCatalogueStreamVersion);
  // Nothing reaches the list unless the whole catalogue reads cleanly.
  QList<CSavedGameEntry*> entries;
  qint32 count = 0;
  bool ok = reader.ReadCount(count, kMinEntryBytes);
  for (qint32 i = 0; ok && i < count; ++i) {
    auto* entry = new CSavedGameEntry();
    // Joins the local list before it is read, so that the failure branch frees a half-read entry
    // too.
    entries.append(entry);
    entry->Read(reader.Stream());
    ok = reader.Check("entry");
  }
  if (!ok) {
    if (g_trace_mode) TraceLog(QStringLiteral("ReadSavedGamesCatalogue - %1").arg(reader.Error()));
    qDeleteAll(entries);
    if (problem) *problem = damaged;
    return false;
  }
  // Ownership passes to g_SavedGames here, except for entries stored as removed, which are freed.
  for (CSavedGameEntry* entry : entries) {
    if (entry->removed)
      delete entry;
    else
      g_SavedGames->append(entry);
  }
  return true;
}

bool WriteSavedGamesCatalogue(QList<CSavedGameEntry*>& list, const QString& folder) {
  // Null entries go as well, which lets the loop that writes dereference without a test. The
  // pruning comes before the folder check and the opening of the file, so it stands even when the
  // write fails.
  for (auto it = list.begin(); it != list.end();) {
    if (*it && !(*it)->removed) {
      ++it;
      continue;
    }
    delete *it;
    it = list.erase(it);
  }
  if (folder.isEmpty()) return false;
  RecordFileWriter writer;
  if (!writer.OpenRaw(QDir(folder).filePath(CatalogueFileName()))) {
    if (g_trace_mode) TraceLog(QStringLiteral("WriteSavedGamesCatalogue - %1").arg(writer.Error()));
    return false;
  }
  QDataStream& out = writer.Stream();
  out.setVersion(kCatalogueStreamVersion);
  // Taken after the pruning, so it equals the number of entries that follow; four bytes, as
  // ReadCount expects.
  out << static_cast<qint32>(list.size());
  for (const CSavedGameEntry* entry : list) entry->Write(out);
  if (!writer.Commit()) {
    if (g_trace_mode) TraceLog(QStringLiteral("WriteSavedGamesCatalogue - %1").arg(writer.Error()));
    return false;
  }
  return true;
}

void RemoveStaleCatalogueTemps(const QString& folder) {
  if (folder.isEmpty()) return;
  const int removed = RemoveStaleSaveTemps(QDir(folder).filePath(CatalogueFileName()));
  if (removed > 0 && g_trace_mode)
    TraceLog(QStringLiteral("RemoveStaleCatalogueTemps - removed %1 stale temporary files").arg(removed));
}

bool ScanSavedGames(const QString& folder) {
  if (!g_SavedGames || folder.isEmpty()) return false;
  QList<CSavedGameEntry*>& list = *g_SavedGames;
  const QDir dir(folder);
  bool changed = false;
  for (CSavedGameEntry* entry : list) {
    if (entry && !entry->removed && !HoldsGame(dir, entry->folder)) {
      // Only flagged here: the flag hides the entry from lookups and counts, and the write that
      // `changed` leads to frees it.
      entry->removed = true;
      changed = true;
    }
  }
  // Game folders are opened as name + ".lg", so only that exact ending names a game.
  const QStringList gameFolders = dir.entryList(QStringList() << QStringLiteral("*") + kGameFolderEnding,
                                                QDir::Dirs | QDir::NoDotAndDotDot | QDir::CaseSensitive, QDir::Name);
  for (const QString& gameFolder : gameFolders) {
    if (!HoldsGame(dir, gameFolder)) continue;
    // "Cup.lg" gives "Cup"; a folder named just ".lg" would give an empty name and is passed over.
    const QString name = gameFolder.chopped(kGameFolderEnding.size());
    if (name.isEmpty() || FindLiveSavedGame(list, name)) continue;
    auto* entry = new CSavedGameEntry();
    entry->name = name;
    entry->folder = gameFolder;
    entry->path = dir.absoluteFilePath(gameFolder);
    list.append(entry);
    changed = true;
  }
  bool written = true;
  if (changed || !QFileInfo::exists(dir.filePath(CatalogueFileName())))
    written = WriteSavedGamesCatalogue(list, folder);
  // gameFolders holds the folders with the right ending whether or not they contain a world file.
  return written && !gameFolders.isEmpty();
}

CSavedGameEntry* FindOrAddSavedGame(const QString& name) {
  if (!g_SavedGames || name.isEmpty()) return nullptr;
  if (CSavedGameEntry* entry = FindLiveSavedGame(*g_SavedGames, name)) return entry;
  // Only the name is set. The caller has to fill in the folder before the next ScanSavedGames,
  // which flags an entry with an empty folder as removed.
  auto* entry = new CSavedGameEntry();
  entry->name = name;
  g_SavedGames->append(entry);
  return entry;
}

int CountSavedGames() {
  if (!g_SavedGames) return 0;
  int count = 0;
  for (const CSavedGameEntry* entry : *g_SavedGames)
    if (entry && !entry->removed) ++count;
  return count;
}
