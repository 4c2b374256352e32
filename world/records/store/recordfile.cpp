/*
 * Reads and writes the record files of a game folder through in-memory buffers, with a QDataStream
 * on top of each buffer. Opening a file for reading settles its header, version and stream format;
 * the record code then pulls values from the stream, and Finish must follow the last record so
 * that a file read in pieces gets its hash check. Writing runs the other way: stream, buffer,
 * WritePiece, then the disk or a comparison with the file in place, and Commit decides the
 * outcome. Two file-level tables link the calls: expected files are used up as readers open them,
 * and staged files are recorded by Commit for StagedFileDigest and StagedFileKept.
 */
#include "world/records/store/recordfile.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>

#include "world/records/store/filehash.h"

#ifdef Q_OS_LINUX
#include <fcntl.h>
#endif

// Written as the first value of files with a data version header and compared for exact equality
// on reading, so changing it makes such files written earlier unreadable.
const QString g_DataVersion = QStringLiteral("2.9.121");

qint32 g_ContinentFileVersion = 0, g_CityFileVersion = 0, g_StateFileVersion = 0, g_NationFileVersion = 0,
       g_RegionFileVersion = 0, g_PlayerFileVersion = 0, g_TemplateFileVersion = 0, g_WorldFileVersion = 0,
       g_TeamFileVersion = 0, g_TacticTemplateFileVersion = 0, g_AllStarTeamFileVersion = 0, g_LeagueFileVersion = 0,
       g_PersonalFileVersion = 0, g_RulesFileVersion = 0, g_TournamentFileVersion = 0, g_ArenaFileVersion = 0,
       g_DraftFileVersion = 0, g_TradeFileVersion = 0, g_TradeHistoryFileVersion = 0, g_LeagueEventFileVersion = 0,
       g_NameFileVersion = 0, g_FacesFileVersion = 0, g_MessagesFileVersion = 0;

namespace {
QHash<QString, ExpectedRecordFile> g_expectedFiles;

// Gives one spelling per path, so that "a/../b/players.dat" and "b/players.dat" meet in the
// tables. The work is on the text: symbolic links are not resolved, and a relative path depends on
// the current directory.
QString CleanAbsolute(const QString& path) { return QDir::cleanPath(QFileInfo(path).absoluteFilePath()); }
}  // namespace

void SetExpectedRecordFiles(const QHash<QString, ExpectedRecordFile>& files) {
  g_expectedFiles.clear();
  // Keys are stored in the same form that OpenRaw looks up; with the caller's own spelling a
  // lookup could miss and the file would go unchecked.
  for (auto it = files.constBegin(); it != files.constEnd(); ++it) g_expectedFiles.insert(CleanAbsolute(it.key()), *it);
}

QHash<QString, ExpectedRecordFile> TakeExpectedRecordFiles() {
  QHash<QString, ExpectedRecordFile> left;
  left.swap(g_expectedFiles);
  return left;
}

namespace {
const char* const kChangedFile = "does not match the saved game: it was changed or damaged";
}  // namespace

bool RecordFileReader::OpenRaw(const QString& path, bool inPieces) {
  m_fileName = QFileInfo(path).fileName();
  m_file = std::make_unique<QFile>(path);
  m_missing = !m_file->exists();
  // A missing file counts as success but leaves the stream without a device, so callers test
  // Missing() before reading. Its entry stays among the expected files, which is how
  // TakeExpectedRecordFiles can report it.
  if (m_missing) return true;
  if (!m_file->open(QIODevice::ReadOnly)) {
    Fail(QStringLiteral("cannot be opened: %1").arg(m_file->errorString()));
    return false;
  }
  // An expected file is hashed while it is read, and checked once read.
  const auto expected = g_expectedFiles.isEmpty() ? g_expectedFiles.end() : g_expectedFiles.find(CleanAbsolute(path));
  const bool check = expected != g_expectedFiles.end();
  if (check) {
    m_expected = *expected;
    // Removal marks the file as opened. The entry is copied first because erasing invalidates the
    // iterator.
    g_expectedFiles.erase(expected);
  }
  Xxh64* digest = check ? &m_digest : nullptr;
  const bool read = inPieces ? m_buffer.ReadInPieces(*m_file, kWindowBytes, digest) : m_buffer.ReadAll(*m_file, digest);
  if (!read || m_file->error() != QFileDevice::NoError) {
    Fail(QStringLiteral("cannot be read: %1").arg(m_file->errorString()));
    return false;
  }
  // Read whole: closed and checked now; read in pieces: checked by Finish.
  const bool whole = m_buffer.bytesAvailable() == m_buffer.Left();
  // A small file asked for in pieces may already be entirely in memory; it then takes the same
  // path as one read at once.
  if (whole) m_file->close();
  m_checkAtEnd = check && !whole;
  if (check && !m_checkAtEnd) {
    if (m_buffer.size() != m_expected.size || Xxh64::Hex(m_digest.Result()) != m_expected.hash) {
      Fail(QLatin1String(kChangedFile));
      return false;
    }
  }
  m_stream.setDevice(&m_buffer);
  m_stream.setVersion(kStreamVersionCurrent);
  return true;
}

// Needed after the last record because the hash covers the whole file, including bytes no record
// reader asked for. The flag is cleared first, so a second call only reports the state already
// reached.
bool RecordFileReader::Finish() {
  if (!m_checkAtEnd) return Ok();
  m_checkAtEnd = false;
  if (!m_buffer.ReadToEnd()) {
    Fail(QStringLiteral("cannot be read: %1").arg(m_file->errorString()));
    return false;
  }
  if (m_buffer.size() != m_expected.size || Xxh64::Hex(m_digest.Result()) != m_expected.hash) {
    // Fail keeps the first reason, and a changed file often shows up first as a bad count or a
    // truncated record. Clearing it lets the real cause be reported.
    m_error.clear();
    Fail(QLatin1String(kChangedFile));
    return false;
  }
  return Ok();
}

bool RecordFileReader::Open(const QString& folder, const RecordFileInfo& info, bool inPieces) {
  if (!OpenRaw(QDir(folder).filePath(QString::fromLatin1(info.name)), inPieces)) return false;
  if (m_missing) return true;
  if (info.dataVersionHeader) {
    QString dataVersion;
    m_stream >> dataVersion;
    if (m_stream.status() != QDataStream::Ok || dataVersion != g_DataVersion) {
      Fail(QStringLiteral("was written by an incompatible program version (data version \"%1\", expected \"%2\")")
               .arg(dataVersion, g_DataVersion));
      return false;
    }
  }
  m_stream >> m_version;
  // A failed read leaves 0 in m_version, which would pass both range tests below, so the stream is
  // checked first.
  if (!Check("file version")) return false;
  if (m_version > info.writtenVersion) {
    Fail(QStringLiteral("has file version %1, newer than this program reads (%2)")
             .arg(m_version)
             .arg(info.writtenVersion));
    return false;
  }
  if (m_version < 0) {
    Fail(QStringLiteral("has an invalid file version %1").arg(m_version));
    return false;
  }
  // The switch comes after the header and before any record. With a threshold of 5, version 4 is
  // read in the Qt 4.8 format and version 5 in the current one.
  if (m_version < info.qt48Below) m_stream.setVersion(kStreamVersionQt48);
  return true;
}

qint64 RecordFileReader::BytesLeft() const {
  if (!m_buffer.isOpen()) return 0;
  return m_buffer.bytesAvailable();
}

bool RecordFileReader::CheckCount(qint64 count, qint64 minRecordBytes, qint64 maxCount) {
  if (!Check("count")) return false;
  if (count < 0 || count > maxCount) {
    Fail(QStringLiteral("holds an invalid count %1").arg(count));
    return false;
  }
  // Dividing avoids the overflow that multiplying the count could cause. With 799 bytes left and 8
  // per record, 799 / 8 = 99, so a count of 100 is refused before the caller reserves memory for
  // it. A minimum of 0 turns this test off.
  if (minRecordBytes > 0 && count > BytesLeft() / minRecordBytes) {
    Fail(QStringLiteral("holds a count of %1 but only %2 bytes follow").arg(count).arg(BytesLeft()));
    return false;
  }
  return true;
}

bool RecordFileReader::ReadCount(qint32& count, qint64 minRecordBytes, qint64 maxCount) {
  // The caller's count stays 0 unless every check passes, so a loop over it after a failure does
  // nothing.
  count = 0;
  qint32 raw = 0;
  m_stream >> raw;
  if (!CheckCount(raw, minRecordBytes, maxCount)) return false;
  count = raw;
  return true;
}

bool RecordFileReader::Check(const char* what) {
  if (!m_error.isEmpty()) return false;
  // Asked before the stream status, since a failed disk read can look to the stream like the end
  // of the data and would be reported as truncation.
  if (m_buffer.ReadFailed()) {
    Fail(QStringLiteral("cannot be read: %1").arg(m_file->errorString()));
    return false;
  }
  if (m_stream.status() == QDataStream::Ok) return true;
  const QString where = what ? QStringLiteral(" (%1)").arg(QLatin1String(what)) : QString();
  Fail(m_stream.status() == QDataStream::ReadPastEnd ? QStringLiteral("is truncated%1").arg(where)
                                                     : QStringLiteral("is damaged%1").arg(where));
  return false;
}

void RecordFileReader::Fail(const QString& why) {
  // Only the first reason is kept, as later failures tend to follow from it. The text reads like:
  // "players.dat" is truncated (count).
  if (m_error.isEmpty()) m_error = QStringLiteral("\"%1\" %2").arg(m_fileName, why);
}

namespace {
// The pieces in which a record file is written: small enough to stay in the cache while they are
// made, hashed and copied to the file.
constexpr qint64 kWritePiece = 256 * 1024;

// A staged file's size and hash; for a file kept in place, the size and modification time of the
// file in place, which must still hold at the commit.
struct StagedFile {
  qint64 size = 0;
  QDateTime modified;
  QByteArray hash;
  QString keptAt;  // the file in place, when no staged file was written
};
QString g_stagingFolder;
QHash<QString, StagedFile> g_stagedFiles;
}  // namespace

void SetStagingFolder(const QString& stage) {
  // Stored in cleaned form because the writer's OpenRaw compares it as plain text with the folder
  // of each file it opens.
  g_stagingFolder = stage.isEmpty() ? QString() : CleanAbsolute(stage);
  g_stagedFiles.clear();
  KeepRecordWriteMemory(!stage.isEmpty());
}

// Answers from the table only after comparing size and modification time with the disk; the
// content is not hashed again. When it returns false, neither output is touched.
bool StagedFileDigest(const QString& path, qint64* size, QByteArray* hash) {
  const auto it = g_stagedFiles.constFind(CleanAbsolute(path));
  if (it == g_stagedFiles.constEnd()) return false;
  if (it->keptAt.isEmpty()) {
    const QFileInfo info(path);
    if (!info.isFile() || info.size() != it->size || info.lastModified() != it->modified) return false;
  } else {
    const QFileInfo kept(it->keptAt);
    // A kept file must have nothing at its staged path, since a file there would mean the entry no
    // longer describes what the stage holds.
    if (QFileInfo::exists(path) || !kept.isFile() || kept.isSymLink() || kept.size() != it->size ||
        kept.lastModified() != it->modified)
      return false;
  }
  *size = it->size;
  *hash = it->hash;
  return true;
}

bool StagedFileKept(const QString& path) {
  const auto it = g_stagedFiles.constFind(CleanAbsolute(path));
  return it != g_stagedFiles.constEnd() && !it->keptAt.isEmpty();
}

bool RecordFileWriter::OpenRaw(const QString& path) {
  m_fileName = QFileInfo(path).fileName();
  // Only files directly inside the staging folder count as staged; one in a subfolder goes through
  // QSaveFile.
  m_staged = !g_stagingFolder.isEmpty() && CleanAbsolute(QFileInfo(path).absolutePath()) == g_stagingFolder;
  if (m_staged)
    m_file = std::make_unique<QFile>(path);
  else
    m_file = std::make_unique<QSaveFile>(path);
  // A staged file is compared with the file of the game folder it replaces, and made only once
  // its bytes differ.
  if (m_staged) {
    // For the stage "game/stage", the file "game/stage/players.dat" is compared with
    // "game/players.dat".
    const QFileInfo inPlace(QDir(QFileInfo(g_stagingFolder).path()).filePath(m_fileName));
    if (inPlace.isFile() && !inPlace.isSymLink()) {
      auto file = std::make_unique<QFile>(inPlace.filePath());
      // Failure to open the old file is no error: the comparison is left out and the staged file
      // is written in full.
      if (file->open(QIODevice::ReadOnly)) {
        m_inPlace = std::move(file);
        m_inPlaceSize = inPlace.size();
        m_inPlaceModified = inPlace.lastModified();
      }
    }
  }
  // While a comparison runs, the staged file is not created; StopMatching opens it at the first
  // difference.
  if (!m_inPlace && !m_file->open(QIODevice::WriteOnly)) {
    m_error = QStringLiteral("\"%1\" cannot be written: %2").arg(m_fileName, m_file->errorString());
    return false;
  }
  // The sink holds a pointer to this writer, which therefore has to stay at the same address while
  // the buffer is in use.
  m_buffer.SetSink([this](const char* bytes, qint64 n) { return WritePiece(bytes, n); }, kWritePiece);
  m_stream.setDevice(&m_buffer);
  m_stream.setVersion(kStreamVersionCurrent);
  return true;
}

bool RecordFileWriter::Open(const QString& folder, const RecordFileInfo& info) {
  if (!OpenRaw(QDir(folder).filePath(QString::fromLatin1(info.name)))) return false;
  if (info.dataVersionHeader) m_stream << g_DataVersion;
  m_stream << info.writtenVersion;
  return true;
}

// Reads on from where the previous piece ended, so pieces must arrive in order. After a mismatch
// the read position is no longer meaningful, and StopMatching seeks back to the start.
bool RecordFileWriter::MatchesInPlace(const char* bytes, qint64 n) {
  // With 300000 bytes in place and 262144 matched, a next piece of 37856 bytes can still match,
  // but one of 37857 cannot and is turned down without reading.
  if (m_matched + n > m_inPlaceSize) return false;
  if (m_compare.size() < n) m_compare.resize(int(std::max(n, kWritePiece)));
  return m_inPlace->read(m_compare.data(), n) == n && memcmp(m_compare.constData(), bytes, size_t(n)) == 0;
}

bool RecordFileWriter::StopMatching() {
  const qint64 matched = m_matched;
  // Taking the pointer out of the member ends the comparison even if a later step fails, so
  // WritePiece sends further pieces to the file.
  std::unique_ptr<QFile> inPlace = std::move(m_inPlace);
  m_matched = 0;
  if (!m_file->open(QIODevice::WriteOnly)) {
    m_error = QStringLiteral("\"%1\" cannot be written: %2").arg(m_fileName, m_file->errorString());
    m_pieceFailed = true;
    return false;
  }
  if (matched == 0) return true;
  // The bytes that matched are taken from the file in place; they must still be those written.
  Xxh64 copied;
  if (m_compare.size() < kWritePiece) m_compare.resize(int(kWritePiece));
  bool ok = inPlace->seek(0);
  for (qint64 left = matched; ok && left > 0;) {
    const qint64 n = inPlace->read(m_compare.data(), std::min<qint64>(left, m_compare.size()));
    // A read of 0 bytes means the file in place has become shorter; treating it as a failure also
    // keeps the loop from running forever.
    ok = n > 0 && m_file->write(m_compare.constData(), n) == n;
    if (ok) copied.Add(reinterpret_cast<const uchar*>(m_compare.constData()), n);
    left -= n;
  }
  // At this point m_digest covers just the matched pieces, because WritePiece adds a piece only
  // after it matched. Equal hashes show that the copied start is what was streamed, even if the
  // file in place was altered meanwhile.
  if (ok && copied.Result() == m_digest.Result()) return true;
  if (ok) m_error = QStringLiteral("\"%1\" was changed in the game folder while it was saved").arg(m_fileName);
  m_pieceFailed = true;
  return false;
}

bool RecordFileWriter::WritePiece(const char* bytes, qint64 n) {
  if (m_inPlace) {
    if (MatchesInPlace(bytes, n)) {
      m_matched += n;
      m_digest.Add(reinterpret_cast<const uchar*>(bytes), n);
      return true;
    }
    // The differing piece is not part of the copied start; it falls through to the write below and
    // lands right after it.
    if (!StopMatching()) return false;
  }
  if (m_file->write(bytes, n) != n) {
    m_pieceFailed = true;
    return false;
  }
  if (m_staged) m_digest.Add(reinterpret_cast<const uchar*>(bytes), n);
  return true;
}

bool RecordFileWriter::Commit() {
  // The file is released at the end of every path, so a second Commit returns false.
  if (!m_file) return false;
  auto* saveFile = m_staged ? nullptr : static_cast<QSaveFile*>(m_file.get());
  const auto discard = [&] {
    if (saveFile) {
      // After cancelWriting, commit drops the temporary and leaves the old file as it was.
      saveFile->cancelWriting();
      saveFile->commit();
    } else if (m_file->isOpen()) {
      m_file->close();
      QFile::remove(m_file->fileName());
    }
    m_file.reset();
    m_inPlace.reset();
  };
  const auto refused = [&] {
    if (!m_error.isEmpty()) return m_error;
    return QStringLiteral("\"%1\" could not be saved: %2").arg(m_fileName, m_file->errorString());
  };
  if (m_stream.status() != QDataStream::Ok || m_buffer.Failed()) {
    // The reason is built before discard, which releases the file that refused() asks for its
    // error text.
    m_error = m_pieceFailed ? refused() : QStringLiteral("\"%1\" could not be written completely").arg(m_fileName);
    discard();
    return false;
  }
  m_stream.setDevice(nullptr);
  // Drain hands the remaining bytes to WritePiece, which may still end the comparison, so
  // m_inPlace is tested only afterwards.
  bool written = m_buffer.Drain();
  const qint64 size = m_buffer.size();
  if (written && m_inPlace) {
    // Every byte matched the file in place: it stays, and no file is staged.
    if (m_matched == m_inPlaceSize) {
      g_stagedFiles.insert(
          CleanAbsolute(m_file->fileName()),
          StagedFile{size, m_inPlaceModified, Xxh64::Hex(m_digest.Result()), CleanAbsolute(m_inPlace->fileName())});
      m_file.reset();
      m_inPlace.reset();
      return true;
    }
    // All bytes matched but the file in place is longer: 262144 new bytes against 300000 old ones.
    // The shorter file has to be made from the matching start.
    written = StopMatching();
  }
  if (saveFile) {
    written = written && saveFile->commit();
  } else {
    written = written && m_file->flush();
#ifdef Q_OS_LINUX
    // Starts the file on its way to the disk while the next one is written: the save's one sync
    // before its commit then has little left to wait for.
    if (written) sync_file_range(m_file->handle(), 0, 0, SYNC_FILE_RANGE_WRITE);
#endif
    m_file->close();
    written = written && m_file->error() == QFileDevice::NoError;
  }
  if (!written) {
    m_error = refused();
    // A plain QFile has no rollback, so the partial file is deleted here; a QSaveFile drops its
    // temporary when it is destroyed uncommitted.
    if (!saveFile) QFile::remove(m_file->fileName());
    m_file.reset();
    m_inPlace.reset();
    return false;
  }
  if (m_staged) {
    // The time is taken after the close, when no buffered write can change it any more;
    // StagedFileDigest later compares against it.
    const QFileInfo info(m_file->fileName());
    g_stagedFiles.insert(CleanAbsolute(m_file->fileName()),
                         StagedFile{size, info.lastModified(), Xxh64::Hex(m_digest.Result()), QString()});
  }
  m_file.reset();
  return true;
}

int RemoveStaleSaveTemps(const QString& path) {
  const QFileInfo target(path);
  // Without a name the pattern would be a dot and six letters, which fits an unrelated entry such
  // as ".config".
  if (target.fileName().isEmpty()) return 0;
  // QSaveFile names its temporary "<name>.XXXXXX" with letters in place of the X.
  const QRegularExpression temp(
      QStringLiteral("^%1\\.[A-Za-z]{6}$").arg(QRegularExpression::escape(target.fileName())));
  const QDir dir = target.dir();
  int removed = 0;
  for (const QString& name : dir.entryList(QDir::Files | QDir::Hidden | QDir::NoSymLinks | QDir::CaseSensitive)) {
    // The whole name must fit: for "players.dat", "players.dat.aBcDeF" is removed and
    // "players.dat.old" stays. A file that cannot be deleted is passed over and not counted.
    if (temp.match(name).hasMatch() && QFile::remove(dir.filePath(name))) ++removed;
  }
  return removed;
}
