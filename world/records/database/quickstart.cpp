/*
 * Saves the open world as a folder of record files, graphics and a small description file, and
 * reads that description back. A fixed table drives the saving: it pairs each file name with its
 * writer and progress report, and the loop over it stops at the first writer that fails. The
 * writers are handed a folder and no world, so what they save comes from shared global state.
 * Replacing an existing folder runs the same write into a sibling folder, then swaps the two by
 * renaming. Reasons for a failure travel as text through an optional pointer.
 */
#include "world/records/database/quickstart.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QtEndian>

#include "world/gm/tradehistory.h"
#include "world/gm/tradeoffer.h"
#include "world/helper/foldercopy.h"
#include "world/leagues/draft.h"
#include "world/leagues/league.h"
#include "world/leagues/leagueevent.h"
#include "world/leagues/tournament.h"
#include "world/players/playerfile.h"
#include "world/records/arena.h"
#include "world/records/database/personfiles.h"
#include "world/records/database/worldfile.h"
#include "world/records/geography.h"
#include "world/records/leaguerules.h"
#include "world/records/store/worldstate.h"
#include "world/staff/personalfile.h"
#include "world/teams/teamfile.h"

const QString kQuickstartInfoFile = QStringLiteral("info.dat");

namespace {

// QDataStream stores this length for a null QString and 0 for an empty one; ReadText accepts both.
constexpr quint32 kNullStringLength = 0xFFFFFFFFu;
// Two texts at their limits, with their length fields.
constexpr qint64 kMaxInfoFileBytes =
    8 + 2 * (static_cast<qint64>(kMaxQuickstartDescriptionLength) + kMaxQuickstartNameLength);
// More files than this in one graphics folder are not copied.
constexpr int kMaxGraphicsFiles = 100000;

const char* const kGraphicsFolders[] = {"logo_leagues", "logo_teams", "jersey_pics", "helmet_pics"};

void SetError(QString* error, const QString& text) {
  if (error) *error = text;
}

// The world file without the online-league password: the save would keep the open game's
// password in the credential store under the quick start's name.
bool WriteWorldFileWithoutPassword(const QString& folder, QString* error) {
  if (!g_WorldState) return WriteWorldFile(folder, error);
  const QString password = g_WorldState->FtpPassword;
  // The writer gets just the folder, so the password is kept from it by emptying the shared field
  // during the call. It is put back whatever the result, so a failed write does not cost the open
  // game its password.
  g_WorldState->FtpPassword.clear();
  const bool ok = WriteWorldFile(folder, error);
  g_WorldState->FtpPassword = password;
  return ok;
}

using FileWriter = bool (*)(const QString& folder, QString* error);

struct QuickstartFile {
  const char* name;
  int step;          // -1: no progress report before the file
  const char* text;  // the report's text
  FileWriter write;
};

// The row order is the writing order and that of QuickstartRecordFiles(). Reported steps must not
// fall from row to row: the open-game save waits for the first report of 16 or more to fit its
// news in at step 15, which no row uses. A null text, not the step -1, suppresses a report. Texts
// are just marked for translation here; Report looks them up when they are shown.
const QuickstartFile kQuickstartFiles[] = {
    {"continents.dat", -1, nullptr, WriteContinentsFile},
    {"nations.dat", 2, QT_TRANSLATE_NOOP("Quickstart", "Save Nations"), WriteNationsFile},
    {"states.dat", 3, QT_TRANSLATE_NOOP("Quickstart", "Save States"), WriteStatesFile},
    {"cities.dat", 4, QT_TRANSLATE_NOOP("Quickstart", "Save Cities"), WriteCitiesFile},
    {"regions.dat", 4, QT_TRANSLATE_NOOP("Quickstart", "Save Regions"), WriteRegionsFile},
    {"leagues.dat", 5, QT_TRANSLATE_NOOP("Quickstart", "Save Leagues"), WriteLeaguesFile},
    {"teams.dat", 6, QT_TRANSLATE_NOOP("Quickstart", "Save Teams"), WriteTeamsFile},
    {"tactic_templates.dat", -1, nullptr, WriteTacticTemplatesFile},
    {"allstarteams.dat", 6, QT_TRANSLATE_NOOP("Quickstart", "Save All-Star Teams"), WriteAllStarTeamsFile},
    {"players.dat", 7, QT_TRANSLATE_NOOP("Quickstart", "Save Players"), WritePlayersFile},
    {"template.dat", 7, QT_TRANSLATE_NOOP("Quickstart", "Save Templates"), WriteTemplatesFile},
    {"personal.dat", 8, QT_TRANSLATE_NOOP("Quickstart", "Save Personnel"), WritePersonalFile},
    {"retired.dat", 9, QT_TRANSLATE_NOOP("Quickstart", "Save Retired Players"), WriteRetiredFile},
    {"rules.dat", 10, QT_TRANSLATE_NOOP("Quickstart", "Save Rules"), WriteRulesFile},
    {"tournaments.dat", 11, QT_TRANSLATE_NOOP("Quickstart", "Save Tournaments"), WriteTournamentsFile},
    {"arenas.dat", 12, QT_TRANSLATE_NOOP("Quickstart", "Save Arenas"), WriteArenasFile},
    {"draft.dat", 12, QT_TRANSLATE_NOOP("Quickstart", "Save Drafts"), WriteDraftsFile},
    {"trade.dat", 12, QT_TRANSLATE_NOOP("Quickstart", "Save Trades"), WriteTradeOffers},
    {"trade_history.dat", -1, nullptr, WriteTradeHistory},
    {"world.dat", 13, QT_TRANSLATE_NOOP("Quickstart", "Save World"), WriteWorldFileWithoutPassword},
    {"league_event.dat", 14, QT_TRANSLATE_NOOP("Quickstart", "Save Events"), WriteLeagueEventsFile},
    {"names.dat", -1, nullptr, WriteNamesFile},
    {"faces_players.dat", 16, QT_TRANSLATE_NOOP("Quickstart", "Save Face Data ..."), WritePlayerFacesFile},
    {"faces_personnel.dat", -1, nullptr, WriteStaffFacesFile},
};

// The context must equal the one in the QT_TRANSLATE_NOOP marks, or the lookup fails and the
// English text is shown.
QString Translated(const char* text) { return QCoreApplication::translate("Quickstart", text); }

void Report(const QuickstartProgress& progress, int step, const char* text) {
  if (progress) progress(step, Translated(text));
}

// `path` as a real folder, made when missing; a link is not entered.
bool MakeFolder(const QString& path, QString* error) {
  const QFileInfo info(path);
  // Tested first because isDir() follows links: a link to a folder would pass as a real one below.
  if (info.isSymLink()) {
    SetError(error, QStringLiteral("\"%1\" is a link, not a folder").arg(path));
    return false;
  }
  if (info.isDir()) return true;
  if (info.exists()) {
    SetError(error, QStringLiteral("\"%1\" is not a folder").arg(path));
    return false;
  }
  if (!QDir().mkpath(path)) {
    SetError(error, QStringLiteral("the folder \"%1\" cannot be created").arg(path));
    return false;
  }
  return true;
}

// The plain files of `source` (sorted by name) into `target`; a file already there is kept, one
// that cannot be copied is skipped.
void CopyPlainFiles(const QString& source, const QString& target) {
  const QDir from(source);
  // QDir takes an empty path for the current folder, so the string itself is tested and not just
  // exists().
  if (source.isEmpty() || !from.exists()) return;
  // Sorting fixes which files are copied when there are more than kMaxGraphicsFiles. The limit
  // counts the names looked at, skipped ones included.
  const QStringList names = from.entryList(QDir::Files | QDir::Hidden | QDir::NoSymLinks, QDir::Name);
  const QDir to(target);
  for (int i = 0; i < names.size() && i < kMaxGraphicsFiles; ++i) {
    const QString& name = names.at(i);
    if (!IsPlainEntryName(name)) continue;
    const QString destination = to.filePath(name);
    const QFileInfo present(destination);
    // exists() is false for a link whose target is gone, so isSymLink() is asked as well.
    if (present.exists() || present.isSymLink()) continue;
    QFile::copy(from.filePath(name), destination);
  }
}

bool CopyGraphics(const QString& target, const QString& sourceGameFolder, const QuickstartProgress& progress,
                  QString* error) {
  const QString graphics = QDir(target).filePath(QStringLiteral("graphics"));
  if (!MakeFolder(graphics, error)) return false;
  const QString sourceGraphics =
      sourceGameFolder.isEmpty() ? QString() : QDir(sourceGameFolder).filePath(QStringLiteral("graphics"));
  bool first = true;
  for (const char* folder : kGraphicsFolders) {
    const QString name = QString::fromLatin1(folder);
    const QString into = QDir(graphics).filePath(name);
    if (!MakeFolder(into, error)) return false;
    CopyPlainFiles(sourceGraphics.isEmpty() ? QString() : QDir(sourceGraphics).filePath(name), into);
    if (first) Report(progress, 2, QT_TRANSLATE_NOOP("Quickstart", "Copy Graphics"));
    first = false;
  }
  return true;
}

// One text of "info.dat": quint32 byte length (0xFFFFFFFF: null), then UTF-16 big-endian.
bool ReadText(QDataStream& in, qint64 bytesLeft, int maxLength, QString* text) {
  quint32 bytes = 0;
  in >> bytes;
  if (in.status() != QDataStream::Ok) return false;
  if (bytes == kNullStringLength) {
    text->clear();
    return true;
  }
  // Checked before the buffer is allocated, so a damaged length cannot ask for gigabytes. With 12
  // bytes left, a length of 8 passes (4 units, and 8 <= 12 - 4), 10 is refused as running past the
  // end and 7 as splitting a unit.
  if ((bytes & 1u) || bytes / 2 > static_cast<quint32>(maxLength) || static_cast<qint64>(bytes) > bytesLeft - 4)
    return false;
  QByteArray raw(static_cast<int>(bytes), Qt::Uninitialized);
  if (in.readRawData(raw.data(), raw.size()) != raw.size()) return false;
  QString result(raw.size() / 2, Qt::Uninitialized);
  qFromBigEndian<quint16>(raw.constData(), result.size(), result.data());
  *text = result;
  return true;
}

// An empty text goes out as an empty string, not as a null one.
void WriteText(QDataStream& out, const QString& text) { out << (text.isNull() ? QString(QLatin1String("")) : text); }

}  // namespace

// The limits are tested before the file is opened, so a refused text leaves an existing file
// untouched. The reader applies the same limits.
bool WriteQuickstartInfo(const QString& folder, const QuickstartInfo& info, QString* error) {
  if (info.description.size() > kMaxQuickstartDescriptionLength || info.name.size() > kMaxQuickstartNameLength) {
    SetError(error,
             QStringLiteral("the quick start's name or description is too long for \"%1\"").arg(kQuickstartInfoFile));
    return false;
  }
  // QSaveFile writes to a temporary file; returning without commit() drops it and keeps the old
  // file.
  QSaveFile file(QDir(folder).filePath(kQuickstartInfoFile));
  if (folder.isEmpty() || !file.open(QIODevice::WriteOnly)) {
    SetError(error, QStringLiteral("\"%1\" cannot be written").arg(kQuickstartInfoFile));
    return false;
  }
  QDataStream out(&file);
  WriteText(out, info.description);
  WriteText(out, info.name);
  if (out.status() != QDataStream::Ok || !file.commit()) {
    SetError(error, QStringLiteral("\"%1\" could not be written completely").arg(kQuickstartInfoFile));
    return false;
  }
  return true;
}

bool ReadQuickstartInfo(const QString& folder, QuickstartInfo* info, QString* error) {
  const QString path = QDir(folder).filePath(kQuickstartInfoFile);
  QFile file(path);
  if (folder.isEmpty() || !QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly)) {
    SetError(error, QStringLiteral("\"%1\" cannot be read").arg(kQuickstartInfoFile));
    return false;
  }
  // One byte more than allowed is asked for, so an oversized file is noticed without being read
  // whole. The limit is 8 + 2 * (100000 + 1024) = 202056 bytes; getting 202057 means too large.
  const QByteArray bytes = file.read(kMaxInfoFileBytes + 1);
  if (bytes.size() > kMaxInfoFileBytes) {
    SetError(error, QStringLiteral("\"%1\" is too large").arg(kQuickstartInfoFile));
    return false;
  }
  QDataStream in(bytes);
  QuickstartInfo read;
  // The texts are read in writing order. For "Hi" and "A" the file has 14 bytes: the description
  // takes 4 + 4, the position is then 8, and the 6 bytes left are just what the name needs (4 +
  // 2).
  const bool ok = ReadText(in, bytes.size(), kMaxQuickstartDescriptionLength, &read.description) &&
                  ReadText(in, bytes.size() - in.device()->pos(), kMaxQuickstartNameLength, &read.name);
  if (!ok) {
    SetError(error, QStringLiteral("\"%1\" is damaged").arg(kQuickstartInfoFile));
    return false;
  }
  if (info) *info = read;
  return true;
}

const QStringList& QuickstartRecordFiles() {
  // Built once from the table on first use, so the list follows any change to the rows.
  static const QStringList files = [] {
    QStringList names;
    for (const QuickstartFile& file : kQuickstartFiles) names << QString::fromLatin1(file.name);
    return names;
  }();
  return files;
}

// Works straight in `target`: files written before a failure stay there, and removing them is up
// to the caller, as ReplaceQuickstartFolder does with its partial folder.
bool WriteQuickstartFolder(const QString& target, const QString& sourceGameFolder, const QuickstartInfo& info,
                           const QuickstartProgress& progress, QString* error) {
  if (IsWorldAdvancing()) {
    SetError(error, WorldAdvancingRefusal(WorldFileAction::kSave));
    return false;
  }
  if (g_WorldState) g_WorldState->FinishLiveGame();  // no half-played game in a written world
  if (target.isEmpty()) {
    SetError(error, QStringLiteral("no quick-start folder is given"));
    return false;
  }
  Report(progress, 1, QT_TRANSLATE_NOOP("Quickstart", "Copy Graphics"));
  if (!MakeFolder(target, error)) return false;
  if (!CopyGraphics(target, sourceGameFolder, progress, error)) return false;

  for (const QuickstartFile& file : kQuickstartFiles) {
    if (file.text) Report(progress, file.step, file.text);
    // A fresh text for each file shows whether this writer gave a reason; if not, a message with
    // the file's name takes its place.
    QString why;
    if (!file.write(target, &why)) {
      SetError(error, why.isEmpty() ? QStringLiteral("\"%1\" cannot be written").arg(QLatin1String(file.name)) : why);
      return false;
    }
  }
  // Written last, so in a fresh folder its presence means that the record files were all written.
  return WriteQuickstartInfo(target, info, error);
}

namespace {
// The folder a new quick start replaced, entry by entry with a report after each, so that the
// window stays live; a link is removed, not followed.
void RemovePrevious(const QString& previous, const QuickstartProgress& progress) {
  if (QFileInfo(previous).isSymLink() || !QFileInfo(previous).isDir()) {
    QFile::remove(previous);
    return;
  }
  const QDir folder(previous);
  // System is needed to list links whose target is gone; one left behind would make the rmdir
  // below fail.
  const QFileInfoList entries =
      folder.entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
  for (const QFileInfo& entry : entries) {
    if (entry.isDir() && !entry.isSymLink())
      QDir(entry.filePath()).removeRecursively();
    else
      QFile::remove(entry.filePath());
    Report(progress, 16, QT_TRANSLATE_NOOP("Quickstart", "Replace Quickstart"));
  }
  // rmdir takes an empty folder only, so an entry that could not be deleted keeps it; the next
  // replacement clears it first.
  QDir().rmdir(previous);
}
}  // namespace

bool ReplaceQuickstartFolder(const QString& target, const QString& sourceGameFolder, const QuickstartInfo& info,
                             bool withInfo, const QuickstartProgress& progress, QString* error) {
  if (target.isEmpty()) {
    SetError(error, QStringLiteral("no quick-start folder is given"));
    return false;
  }
  // Both lie beside `target`, so the renames stay within one parent folder: "A.quick" gives
  // "A.quick.partial". `target` must not end in a slash, or the suffix would name an entry inside
  // it.
  const QString partial = target + QStringLiteral(".partial");
  const QString previous = target + QStringLiteral(".previous");
  // Both names must be free: CopyPlainFiles keeps files it finds, so old graphics would slip into
  // the new world, and the old folder cannot be renamed onto an existing one.
  for (const QString& scratch : {partial, previous}) {
    const QFileInfo present(scratch);
    if (present.isSymLink()) {
      SetError(error, QStringLiteral("\"%1\" is a link, not a folder").arg(scratch));
      return false;
    }
    if (present.exists() && !(present.isDir() ? QDir(scratch).removeRecursively() : QFile::remove(scratch))) {
      SetError(error, QStringLiteral("\"%1\" cannot be cleared").arg(scratch));
      return false;
    }
  }
  // An empty `why` keeps the reason WriteQuickstartFolder has already put into *error.
  auto fail = [&](const QString& why) {
    QDir(partial).removeRecursively();
    if (!why.isEmpty()) SetError(error, why);
    return false;
  };
  if (!WriteQuickstartFolder(partial, sourceGameFolder, info, progress, error)) return fail(QString());
  Report(progress, 16, QT_TRANSLATE_NOOP("Quickstart", "Replace Quickstart"));
  // A successful write includes info.dat, so it is taken out here, before the folder gets its
  // final name.
  if (!withInfo && !QFile::remove(QDir(partial).filePath(kQuickstartInfoFile)))
    return fail(QStringLiteral("%1 cannot be removed").arg(kQuickstartInfoFile));
  // The folder in place steps aside first and comes back when the new one cannot move in.
  const QFileInfo old(target);
  const bool hadTarget = old.exists() || old.isSymLink();
  if (hadTarget && !QDir().rename(target, previous))
    return fail(QStringLiteral("\"%1\" cannot be replaced").arg(target));
  if (!QDir().rename(partial, target)) {
    if (hadTarget) QDir().rename(previous, target);
    return fail(QStringLiteral("\"%1\" cannot be put in place").arg(target));
  }
  // The new world is in place by now, so leftovers of the old one do not turn the result into a
  // failure.
  if (hadTarget) RemovePrevious(previous, progress);
  return true;
}
