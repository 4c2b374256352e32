#pragma once
#include <QByteArray>
#include <QDataStream>
#include <QDateTime>
#include <QFile>
#include <QHash>
#include <QList>
#include <QSaveFile>
#include <QString>
#include <algorithm>
#include <functional>
#include <memory>

#include "world/records/store/filehash.h"
#include "world/records/store/recordbuffer.h"

// The container every record file of a game folder shares:
//   [data version text, "continents.dat" only] [i32 file version] [i32 count] [records]
// Each file picks its own stream format from its own version: a version below the
// file's threshold was written in the Qt 4.8 stream format.

extern const QString g_DataVersion;  // "2.9.121"

constexpr int kStreamVersionQt48 = QDataStream::Qt_4_8;  // 12
constexpr int kStreamVersionCurrent = QDataStream::Qt_5_15;

// A record file's name and versions; the versions come from the file's named versions.
struct RecordFileInfo {
  const char* name;        // file name inside the game folder
  qint32 writtenVersion;   // version this program writes: the file's kCurrent
  qint32 qt48Below;        // the file's kWithQt5Stream: versions below it use the Qt 4.8 stream
  bool dataVersionHeader;  // the file starts with the data version text
};

// The record files of a game folder, in load order; each is defined beside its reader.
namespace RecordFiles {
extern const RecordFileInfo Continents, Cities, States, Nations, Regions, Players, Templates, Teams, TacticTemplates,
    AllStarTeams, Leagues, Personal, Retired, Rules, Tournaments, Arenas, Drafts, Trades, TradeHistory, LeagueEvents,
    Names, FacesPlayers, FacesPersonnel;
}

// The file version each kind's reader last read (its record readers consult it).
extern qint32 g_ContinentFileVersion, g_CityFileVersion, g_StateFileVersion, g_NationFileVersion, g_RegionFileVersion,
    g_PlayerFileVersion /* players.dat and retired.dat */, g_TemplateFileVersion, g_WorldFileVersion, g_TeamFileVersion,
    g_TacticTemplateFileVersion, g_AllStarTeamFileVersion, g_LeagueFileVersion, g_PersonalFileVersion,
    g_RulesFileVersion, g_TournamentFileVersion, g_ArenaFileVersion, g_DraftFileVersion, g_TradeFileVersion,
    g_TradeHistoryFileVersion, g_LeagueEventFileVersion, g_NameFileVersion, g_FacesFileVersion, g_MessagesFileVersion;

// The size and hash (16 hex digits) a record file must have, from the manifest of the save a load
// reads (see SetExpectedRecordFiles).
struct ExpectedRecordFile {
  qint64 size = 0;
  QByteArray hash;
};

// Reads one record file. A file that does not exist opens as missing (version 0, no records);
// the caller decides whether that is an error.
class RecordFileReader {
 public:
  RecordFileReader() = default;
  RecordFileReader(const RecordFileReader&) = delete;
  RecordFileReader& operator=(const RecordFileReader&) = delete;

  // Opens folder/fileName, checks the data version text when the file has one, reads the
  // file version and sets the stream format. False on a refused or unreadable file. A file
  // opened `inPieces` is read as the records are (see KeepAhead and Finish); others at once.
  bool Open(const QString& folder, const RecordFileInfo& info, bool inPieces = false);
  // For files with headers of their own ("world.dat", "messages.dat", catalogues):
  // opens the file and attaches the stream without reading anything.
  bool OpenRaw(const QString& path, bool inPieces = false);
  // Before a record of a file read in pieces: the bytes ahead that readers take straight from
  // memory are read in, so that a record seldom crosses the end of what is read.
  void KeepAhead() {
    if (m_buffer.Left() < kAheadBytes) m_buffer.Fill(std::min(kAheadBytes, m_buffer.bytesAvailable()));
  }
  // Once the records are read: a file read in pieces that the saved game's manifest names is read
  // to its end and refused, as changed or damaged, when its size or hash differ (that reason
  // replaces any other). False when the file is refused for any reason.
  bool Finish();

  QDataStream& Stream() { return m_stream; }
  qint32 Version() const { return m_version; }
  bool Missing() const { return m_missing; }
  const QString& FileName() const { return m_fileName; }

  // Reads a count and refuses a negative one or one whose records could not fit in the
  // bytes left (each record takes at least minRecordBytes).
  bool ReadCount(qint32& count, qint64 minRecordBytes = 1, qint64 maxCount = 0x7fffffff);
  // Checks a count already read against the same limits.
  bool CheckCount(qint64 count, qint64 minRecordBytes = 1, qint64 maxCount = 0x7fffffff);
  qint64 BytesLeft() const;
  bool AtEnd() const { return m_stream.atEnd(); }

  // True while the stream status is Ok and no check failed; otherwise records why.
  bool Check(const char* what = nullptr);
  bool Ok() const { return m_error.isEmpty() && !m_buffer.ReadFailed() && m_stream.status() == QDataStream::Ok; }
  void Fail(const QString& why);
  const QString& Error() const { return m_error; }

 private:
  // The window of a file read in pieces, and the bytes it keeps ahead of the records.
  static constexpr qint64 kWindowBytes = qint64(4) << 20;
  static constexpr qint64 kAheadBytes = qint64(256) << 10;

  // A file read in pieces stays open while it is read, and is hashed as it is; one the manifest
  // names is checked by Finish against what is expected of it.
  std::unique_ptr<QFile> m_file;
  Xxh64 m_digest;
  ExpectedRecordFile m_expected;
  bool m_checkAtEnd = false;
  // The file is read at once, or piece by piece, and streamed from memory: record readers take
  // their values straight from the bytes and ask for the bytes left after every count.
  RecordReadBuffer m_buffer;
  QDataStream m_stream;
  QString m_fileName;
  QString m_error;
  qint32 m_version = 0;
  bool m_missing = false;
};

// Writes one record file. The records are streamed through a buffer that writes the file piece
// by piece as it fills: through QSaveFile, so that the old file stays until Commit succeeds, or,
// inside the staging folder of a save, straight into the folder, since the save commits or throws
// away the whole folder and makes it durable in one step (see SetStagingFolder). A staged file is
// hashed as it is written, and compared piece by piece with the file of the same name in the game
// folder (the stage's parent): it is made only once the bytes differ, and not at all when they
// are those of the file in place, which the save then keeps.
class RecordFileWriter {
 public:
  RecordFileWriter() = default;
  RecordFileWriter(const RecordFileWriter&) = delete;
  RecordFileWriter& operator=(const RecordFileWriter&) = delete;

  // Opens folder/fileName and writes the header (data version text when the file has one,
  // then the written version).
  bool Open(const QString& folder, const RecordFileInfo& info);
  bool OpenRaw(const QString& path);
  QDataStream& Stream() { return m_stream; }
  // Commits the file when every write succeeded; otherwise discards it and keeps the old one.
  bool Commit();
  const QString& Error() const { return m_error; }

 private:
  // Writes the next piece of the file (and hashes it when staged).
  bool WritePiece(const char* bytes, qint64 n);
  // Whether the next piece is that of the file in place.
  bool MatchesInPlace(const char* bytes, qint64 n);
  // Makes the staged file with the bytes that matched so far, and ends the comparison.
  bool StopMatching();

  std::unique_ptr<QFileDevice> m_file;  // a QSaveFile, or a QFile in the staging folder
  bool m_staged = false;
  bool m_pieceFailed = false;  // the file refused a piece
  // While the bytes written are those of the file in place: that file, its size and time, and
  // how many bytes matched (none of them written yet).
  std::unique_ptr<QFile> m_inPlace;
  qint64 m_inPlaceSize = 0;
  QDateTime m_inPlaceModified;
  qint64 m_matched = 0;
  QByteArray m_compare;
  Xxh64 m_digest;
  RecordWriteBuffer m_buffer;
  QDataStream m_stream;
  QString m_fileName;
  QString m_error;
};

// The staging folder of the save under way (empty: none). Record files written into it skip the
// temporary file and the sync of their own, and their sizes and hashes are kept for the save's
// manifest. Setting a folder (or none) forgets the hashes kept before.
void SetStagingFolder(const QString& stage);
// The size and hash (16 hex digits) of the record file last written at `path` in the staging
// folder, while the file on disk still has that size and modification time; false otherwise.
// For a file kept in place (no file at `path`), while the file in place has them.
bool StagedFileDigest(const QString& path, qint64* size, QByteArray* hash);
// Whether the record file last written at `path` in the staging folder was kept in place.
bool StagedFileKept(const QString& path);

// While a file is expected, the reader that opens it checks the bytes it read (a file read in
// pieces: once read, in Finish) and refuses the file as changed or damaged when they differ, so
// that the load reads each file once. Sets the files expected, by path (an empty table: none).
void SetExpectedRecordFiles(const QHash<QString, ExpectedRecordFile>& files);
// The expected files that no reader opened since they were set; none are expected afterwards.
QHash<QString, ExpectedRecordFile> TakeExpectedRecordFiles();

// Removes the temporaries that a QSaveFile of `path` leaves beside it when the program stops
// inside the commit: files named as `path` with a dot and six letters after it. Nothing else in
// the folder is touched. Returns how many were removed.
int RemoveStaleSaveTemps(const QString& path);

// Called before each record of a list file with its index and the record count.
using RecordProgress = std::function<void(int index, int count)>;

// Reads a list file into `out` (which must be empty). readOne(stream, record, version) fills a
// default-constructed record. Nothing reaches `out` unless the whole file read cleanly.
// `version` receives the file version (also when the file is missing: 0).
template <class T, class ReadFn>
bool ReadRecordList(const QString& folder, const RecordFileInfo& info, QList<T*>& out, qint32& version, ReadFn readOne,
                    QString* error = nullptr, qint64 minRecordBytes = 1, const RecordProgress& progress = {}) {
  RecordFileReader reader;
  bool ok = reader.Open(folder, info, true);
  version = reader.Version();
  qint32 count = 0;
  QList<T*> records;
  if (ok && !reader.Missing()) ok = reader.ReadCount(count, minRecordBytes);
  if (ok && !reader.Missing()) {
    records.reserve(count);
    for (qint32 i = 0; i < count; ++i) {
      if (progress) progress(i, count);
      reader.KeepAhead();
      auto* record = new T();
      records.append(record);
      readOne(reader.Stream(), *record, version);
      if (!reader.Check("record")) {
        ok = false;
        break;
      }
    }
  }
  ok = reader.Finish() && ok;
  if (!ok) {
    qDeleteAll(records);
    if (error) *error = reader.Error();
    return false;
  }
  out.append(records);
  return true;
}

// Adapters for records with the usual Read(stream, version) and Write(stream) members.
template <class T>
void ReadRecordMember(QDataStream& in, T& record, qint32 version) {
  record.Read(in, version);
}
template <class T>
void WriteRecordMember(QDataStream& out, const T& record) {
  record.Write(out);
}

// Reads a list file like ReadRecordList and, only when the whole file read cleanly, frees the
// records of `list`, takes the new ones in their place and stores the file version in
// `version`; otherwise `list` and `version` stay as they were.
template <class T, class ReadFn>
bool ReplaceRecordList(const QString& folder, const RecordFileInfo& info, QList<T*>& list, qint32& version,
                       ReadFn readOne, QString* error = nullptr, qint64 minRecordBytes = 1,
                       const RecordProgress& progress = {}) {
  QList<T*> fresh;
  qint32 readVersion = 0;
  if (!ReadRecordList(folder, info, fresh, readVersion, readOne, error, minRecordBytes, progress)) return false;
  qDeleteAll(list);
  list = fresh;
  version = readVersion;
  return true;
}

// Writes a list file: header, count, then each record in list order.
template <class T, class WriteFn>
bool WriteRecordList(const QString& folder, const RecordFileInfo& info, const QList<T*>& list, WriteFn writeOne,
                     QString* error = nullptr) {
  RecordFileWriter writer;
  if (!writer.Open(folder, info)) {
    if (error) *error = writer.Error();
    return false;
  }
  writer.Stream() << static_cast<qint32>(list.size());
  for (const T* record : list) writeOne(writer.Stream(), *record);
  if (!writer.Commit()) {
    if (error) *error = writer.Error();
    return false;
  }
  return true;
}
