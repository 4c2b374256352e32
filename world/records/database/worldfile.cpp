/*
 * Reads and writes the world file through a single list of items, TransferWorld, which runs with a
 * WorldReader or a WorldWriter so that both directions share order and versions. Both work on a
 * local WorldState: CaptureWorld fills it from the globals, and ApplyWorld copies it back once a
 * read has succeeded. A read appends the signing queue, the hall of fame lists and the ethnicity
 * rows to the globals, so these must be emptied before another world is loaded. The online-league
 * password goes separately, through the credential store.
 */
#include "world/records/database/worldfile.h"

#include <QDir>
#include <QFileInfo>
#include <QPair>
#include <array>

#include "world/leagues/halloffame.h"
#include "world/records/base/credentialstore.h"
#include "world/records/base/trace.h"
#include "world/records/database/database.h"
#include "world/records/database/savecommit.h"
#include "world/records/database/worldfileversions.h"
#include "world/records/moodevent.h"
#include "world/records/personpictures.h"
#include "world/records/store/recordfile.h"
#include "world/records/store/streamutil.h"
#include "world/records/store/worldlists.h"
#include "world/records/store/worldstate.h"

const QString kWorldFileName = QStringLiteral("world.dat");

namespace {

using BeardPair = QPair<qint32, qint16>;
using EthnicityRow = std::array<quint16, 5>;
// Limit given to Count for lists with an i32 count: 1,048,576 entries. Lists with a u16 count need
// none, as they end at 65,535.
constexpr qint32 kMaxListEntries = 1 << 20;

// Everything the file holds, gathered in one place so that a read can fail without touching
// the world. Lists that a read appends to hold only the entries read.
struct WorldState {
  CWorldState options;
  CHallOfFame hall;
  quint16 currentManager = kNoManager;
  // Without g_Database, CaptureWorld leaves this 3, and a write then puts 3 into the file.
  qint32 worldOption = 3;
  QList<BeardPair> beards;
  QList<EthnicityRow> ethnicity;
  QString passwordSlot;  // always written empty
};

// The stored fields of the world state: all but the signing queue (a read appends to it) and
// the online-league password (kept in the credential store).
void CopyStoredFields(CWorldState& to, const CWorldState& from) {
  // The assignment below copies the whole struct, so the two exceptions are set aside and put
  // back. A field newly added to CWorldState is copied without a change here; if TransferWorld
  // does not store it, a read returns the value CaptureWorld took from the world.
  const QList<qint32> queue = to.SigningQueue;
  const QString password = to.FtpPassword;
  to = from;
  to.SigningQueue = queue;
  to.FtpPassword = password;
}

// Reads items present from a given file version on; an absent item keeps its value.
class WorldReader : public VersionedStreamReader {
 public:
  using VersionedStreamReader::VersionedStreamReader;

  // A u16 count, then that many u16 values; replaces the list.
  void U16List(qint32 since, QList<quint16>& list) {
    if (!Has(since)) return;
    quint16 n = 0;
    m_in >> n;
    // Checked before the list is cleared, so a truncated file leaves it as it was. A count of 300
    // needs 600 more bytes in the device.
    if (!Fits(n, 2)) return;
    list.clear();
    for (int i = 0; i < n; ++i) list.append(Get<quint16>());
  }
  // An i32 count, then that many i32 values; appended to the list.
  void I32List(qint32 since, QList<qint32>& list) {
    if (!Has(since)) return;
    const qint32 n = Count(kMaxListEntries, 4);
    for (qint32 i = 0; i < n && Ok(); ++i) list.append(Get<qint32>());
  }
  // A pair takes 4 + 2 = 6 bytes, the entry size given to Count. The model gets a local of its own
  // so that it leaves the stream before the weight.
  void Beards(qint32 since, QList<BeardPair>& pairs) {
    if (!Has(since)) return;
    const qint32 n = Count(kMaxListEntries, 6);
    for (qint32 i = 0; i < n && Ok(); ++i) {
      const qint32 model = Get<qint32>();
      pairs.append({model, Get<qint16>()});
    }
  }
  void Ethnicity(qint32 since, QList<EthnicityRow>& rows) {
    if (!Has(since)) return;
    // Five u16 weights make 10 bytes a row. The row length is not stored, so another length for
    // EthnicityRow would need a new file version as well as a new size here.
    const qint32 n = Count(kMaxListEntries, 10);
    for (qint32 i = 0; i < n && Ok(); ++i) {
      EthnicityRow row{};
      for (quint16& weight : row) m_in >> weight;
      rows.append(row);
    }
  }

 private:
  bool Fits(qint64 n, qint64 entryBytes) {
    if (!Ok()) return false;
    if (m_in.device() && n * entryBytes > m_in.device()->bytesAvailable()) {
      MarkTruncated(m_in);
      return false;
    }
    return true;
  }
};

// Writes every item at the current version.
class WorldWriter : public VersionedStreamWriter {
 public:
  using VersionedStreamWriter::VersionedStreamWriter;

  // The version argument is ignored; it is there so that TransferWorld can call reader and writer
  // alike. The count has two bytes, so a list may hold at most 65,535 values.
  void U16List(qint32, const QList<quint16>& list) {
    m_out << static_cast<quint16>(list.size());
    for (quint16 v : list) m_out << v;
  }
  void I32List(qint32, const QList<qint32>& list) { WriteCountedList(m_out, list); }
  void Beards(qint32, const QList<BeardPair>& pairs) {
    m_out << static_cast<qint32>(pairs.size());
    for (const BeardPair& pair : pairs) m_out << pair.first << pair.second;
  }
  void Ethnicity(qint32, const QList<EthnicityRow>& rows) {
    m_out << static_cast<qint32>(rows.size());
    for (const EthnicityRow& row : rows)
      for (quint16 weight : row) m_out << weight;
  }
};

// Hall is deduced from the state passed in. The stored counts, such as inducteeCount, are items
// apart from the counts that I32List keeps for its lists; nothing here compares the two.
template <class Io, class Hall>
void TransferHallOfFame(Io& io, Hall& h) {
  using namespace WorldFileVersion;
  io(kFirst, h.name);
  io(kFirst, h.maxInducteesPerYear);
  io(kFirst, h.extraValue1);
  io(kFirst, h.yearsRetired);
  io(kFirst, h.extraValue2);
  io(kFirst, h.nomineeCount);
  io(kFirst, h.inductionDate);
  io(kFirst, h.inductionType);
  io(kFirst, h.minGamesDefence);
  io(kFirst, h.minPointsDefence);
  io(kFirst, h.minGoalsDefence);
  io(kFirst, h.minPlusMinusDefence);
  io(kFirst, h.minPlusMinusForward);
  io(kFirst, h.minPointsForward);
  io(kFirst, h.minGoalsForward);
  io(kFirst, h.minAssistsForward);
  io(kFirst, h.minGamesGoalie);
  io(kFirst, h.minWinsGoalie);
  io(kFirst, h.minSavePctGoalie);
  io(kFirst, h.minShutoutsGoalie);
  io(kFirst, h.minCriteria);
  io(kFirst, h.inducteeCount);
  io.I32List(kFirst, h.inductees);
  io(kFirst, h.extraCount);
  io.I32List(kFirst, h.extraList1);
  io.I32List(kFirst, h.nominees);
  io.I32List(kFirst, h.extraList2);
}

// The file's items after the version, in file order, each with the version it appeared in.
template <class Io, class State>
void TransferWorld(Io& io, State& w) {
  using namespace WorldFileVersion;
  // The order of these lines is the layout of the file, and versions need not rise along it. A
  // version 5 file holds the signing queue and the server, but neither the scenario end (6) nor
  // the start season (11), which keep the values they had. A new item can stand anywhere as long
  // as it has a new version of its own.
  auto& s = w.options;
  io(kFirst, s.Date);
  io(kFirst, s.NewGame);
  io(kFirst, s.InjuryFrequency);
  io(kWithTrainingInjuries, s.TrainingInjuryFrequency);
  io(kFirst, s.InjuriesEnabled);
  io(kFirst, s.PlayerPeakAge);
  io(kFirst, s.AgingSpeed);
  io(kFirst, s.PhysicalPeakAge);
  io(kFirst, s.AutosaveFrequency);
  io(kFirst, s.DevelopmentEnabled);
  io(kFirst, s.Season);
  io(kFirst, s.GameMode);
  io(kFirst, s.HistoricalDraftRookies);
  io(kFirst, s.HistoricalDraftPool);
  io(kFirst, s.ReservedWorldFlag);
  io(kFirst, s.HistoricalDevelopment);
  io(kFirst, s.HistoricalExpansionDraft);
  io(kFirst, s.HistoricalAutoExpand);
  // The number of layouts is not stored, so it has to be the same for the program that writes and
  // the one that reads.
  for (auto& layout : s.ColumnLayouts.layouts) io.U16List(kFirst, layout);
  io(kWithSigningQueue, s.SigningsPerDay);
  io.I32List(kWithSigningQueue, s.SigningQueue);
  io(kWithScenarioEnd, s.ScenarioEndFlag);
  io(kWithStartSeason, s.StartSeason);
  TransferHallOfFame(io, w.hall);
  io(kFirst, w.currentManager);
  io(kWithBlindMode, s.BlindMode);
  io(kWithMultipleManagers, s.MultipleManagers);
  io(kWithOnlineLeague, s.FtpServer);
  io(kWithOnlineLeague, s.FtpUser);
  // Stays in the layout although it is written empty: without it the items after it would shift,
  // and files that hold a password here could not be read.
  io(kWithOnlineLeague, w.passwordSlot);
  io(kWithWorldOption, w.worldOption);
  io(kWithBeards, s.NoBeardFrequency);
  io.Beards(kWithBeards, w.beards);
  io.Ethnicity(kWithEthnicityFaces, w.ethnicity);
  io(kWithIgnoreGames, s.IgnoreGames);
  io(kWithFaceGeneration, s.FaceGenerationEnabled);
}

QString WorldFilePath(const QString& folder) { return QDir(folder).filePath(kWorldFileName); }

void ClearHallLists(CHallOfFame& hall) {
  hall.inductees.clear();
  hall.nominees.clear();
  hall.extraList1.clear();
  hall.extraList2.clear();
}

// The world as it stands in memory. With appendedOnly the lists that a read appends to are left
// empty, so that they receive just the entries of the file.
void CaptureWorld(WorldState& w, bool appendedOnly) {
  // Single values are captured for a read too, because an item that an older file lacks then comes
  // back from ApplyWorld unchanged.
  CopyStoredFields(w.options, *g_WorldState);
  if (g_HallOfFame) w.hall = *g_HallOfFame;
  w.currentManager = g_CurrentManager;
  if (g_Database) w.worldOption = g_Database->worldOption;
  // The beard pairs stay empty here as well. For a file older than version 9 they remain so, and
  // ApplyWorld leaves the beard table alone.
  if (appendedOnly) {
    ClearHallLists(w.hall);
    return;
  }
  w.options.SigningQueue = g_WorldState->SigningQueue;
  w.ethnicity = g_EthnicityFaceTable;
  if (BeardTable* table = GetBeardTable()) {
    for (int i = 0; i < table->Count(); ++i) w.beards.append({table->ModelNumber(i), table->Weight(i)});
  }
}

void ApplyPassword(const QString& folder, const QString& slot) {
  CredentialStore& store = GetCredentialStore();
  const QString key = WorldCredentialKey(folder);
  if (!slot.isEmpty()) {
    // A file of an older program held the password itself: move it into the store.
    g_WorldState->FtpPassword = slot;
    // The password is already in the world state at this point, so if the store refuses it, it
    // still serves for the open world, and the next WriteWorldFile tries to store it again.
    if (!store.Store(key, slot) && g_trace_mode)
      TraceLog(QStringLiteral("ReadWorldFile - the online-league password could not be stored"));
    return;
  }
  // CopyStoredFields kept the previous password, so a game with no stored one must set it to empty
  // here, or it would go on with that of the world open before.
  g_WorldState->FtpPassword = store.Load(key).value_or(QString());
}

void ApplyWorld(const WorldState& w, const QString& folder) {
  CopyStoredFields(*g_WorldState, w.options);
  // CopyStoredFields left the queue in place, so the entries of the file go behind those already
  // there.
  g_WorldState->SigningQueue.append(w.options.SigningQueue);
  if (g_HallOfFame) {
    // The single values, counts included, replace the old ones while the four lists grow. With 3
    // inductees still in place and 2 in the file the list ends with 5 but inducteeCount is that of
    // the file, which is why ClearAppendedWorldTables has to run between worlds.
    CHallOfFame hall = w.hall;
    hall.inductees = g_HallOfFame->inductees + w.hall.inductees;
    hall.nominees = g_HallOfFame->nominees + w.hall.nominees;
    hall.extraList1 = g_HallOfFame->extraList1 + w.hall.extraList1;
    hall.extraList2 = g_HallOfFame->extraList2 + w.hall.extraList2;
    *g_HallOfFame = hall;
  }
  g_CurrentManager = w.currentManager;
  if (g_Database) g_Database->worldOption = w.worldOption;
  if (BeardTable* table = GetBeardTable()) {
    // Pairs beyond the table are dropped; entries beyond the file's pairs keep their values.
    for (int i = 0; i < w.beards.size() && i < table->Count(); ++i)
      table->Set(i, w.beards.at(i).first, w.beards.at(i).second);
  }
  g_EthnicityFaceTable.append(w.ethnicity);
  BuildMoodEventKinds();
  ApplyPassword(folder, w.passwordSlot);
}

void SetError(QString* error, const QString& text) {
  if (error) *error = text;
}
}  // namespace

QString WorldCredentialKey(const QString& folder) {
  // cleanPath drops a trailing slash, which would otherwise make fileName() empty. Both
  // "games/Cup.lg/" and "games/Cup.lg/.saving" lead to the key "Cup", so a password stored during
  // a save is found by the load.
  QFileInfo info(QDir::cleanPath(folder));
  // A save writes into a staging folder of the game folder: the key is still the game's.
  if (info.fileName() == SaveCommit::kStagingFolder || info.fileName() == SaveCommit::kCommitFolder)
    info = QFileInfo(info.path());
  QString name = info.fileName();
  // The size test keeps a folder named just ".lg" from giving an empty key. The ending is compared
  // with letter case, so "Cup.LG" keeps it.
  if (name.size() > 3 && name.endsWith(QLatin1String(".lg"))) name.chop(3);
  return name;
}

bool ReadWorldFile(const QString& folder, QString* error) {
  if (!g_WorldState) {
    SetError(error, QStringLiteral("\"%1\" cannot be read: the simulation is not set up").arg(kWorldFileName));
    return false;
  }
  RecordFileReader reader;
  if (!reader.OpenRaw(WorldFilePath(folder))) {
    SetError(error, reader.Error());
    return false;
  }
  if (reader.Missing()) {
    SetError(error, QStringLiteral("\"%1\" is missing from the game folder").arg(kWorldFileName));
    return false;
  }
  QDataStream& in = reader.Stream();
  qint32 version = 0;
  in >> version;
  // The version decides which items are read, so it is settled first: 14 is refused as newer and
  // -1 as invalid. Version 8 has no constant of its own and reads like 7.
  if (reader.Check("file version")) {
    if (version > WorldFileVersion::kCurrent)
      reader.Fail(QStringLiteral("has file version %1, newer than this program reads (%2)")
                      .arg(version)
                      .arg(WorldFileVersion::kCurrent));
    else if (version < WorldFileVersion::kFirst)
      reader.Fail(QStringLiteral("has an invalid file version %1").arg(version));
  }
  WorldState state;
  if (reader.Ok()) {
    // Has to come before the transfer, which overwrites only the items the file has.
    CaptureWorld(state, true);
    WorldReader io(in, version);
    TransferWorld(io, state);
    reader.Check("world settings");
  }
  if (!reader.Ok()) {
    SetError(error, reader.Error());
    return false;
  }
  // From here on nothing can make the read fail; up to this line no global has been changed.
  g_WorldFileVersion = version;
  ApplyWorld(state, folder);
  return true;
}

bool WriteWorldFile(const QString& folder, QString* error) {
  if (!g_WorldState) {
    SetError(error, QStringLiteral("\"%1\" cannot be written: the simulation is not set up").arg(kWorldFileName));
    return false;
  }
  WorldState state;
  CaptureWorld(state, false);
  RecordFileWriter writer;
  if (!writer.OpenRaw(WorldFilePath(folder))) {
    SetError(error, writer.Error());
    return false;
  }
  // kCurrent is a qint32, the type ReadWorldFile reads back; a constant of another width would
  // shift everything after it.
  writer.Stream() << WorldFileVersion::kCurrent;
  WorldWriter io(writer.Stream());
  TransferWorld(io, state);
  if (!writer.Commit()) {
    SetError(error, writer.Error());
    return false;
  }
  // The store is touched only after the commit, so a failed write leaves the stored password as it
  // was. An empty password removes the key, otherwise the next load would bring the old one back.
  // A store that fails is traced but does not fail the save, since the file is already in place.
  CredentialStore& store = GetCredentialStore();
  const QString key = WorldCredentialKey(folder);
  const bool kept =
      g_WorldState->FtpPassword.isEmpty() ? store.Remove(key) : store.Store(key, g_WorldState->FtpPassword);
  if (!kept && g_trace_mode)
    TraceLog(QStringLiteral("WriteWorldFile - the online-league password could not be stored"));
  return true;
}

// The beard table is not among these, because ApplyWorld overwrites its entries instead of
// appending.
void ClearAppendedWorldTables() {
  g_EthnicityFaceTable.clear();
  if (g_HallOfFame) {
    ClearHallLists(*g_HallOfFame);
    g_HallOfFame->inducteeCount = 0;
    g_HallOfFame->extraCount = 0;
  }
}
