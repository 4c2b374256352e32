#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "support/file_bytes.h"
#include "support/qt_print.h"
#include "world/records/database/savecommit.h"
#include "world/records/store/filehash.h"
#include "world/records/store/recordfile.h"

namespace {
const RecordFileInfo kValues{"values.dat", 1, 0, false};

ino_t InodeOf(const QString& path) {
  struct stat info {};
  return ::stat(QFile::encodeName(path).constData(), &info) == 0 ? info.st_ino : 0;
}

bool WriteValues(const QString& folder, const QList<qint32>& values) {
  QList<qint32*> list;
  for (qint32 v : values) list << new qint32(v);
  const bool ok = WriteRecordList(folder, kValues, list, [](QDataStream& out, const qint32& value) { out << value; });
  qDeleteAll(list);
  return ok;
}

// Record files of a save are written straight into the stage, hashed as they are written, and
// hashed again from the disk when they changed after.
TEST(StagedSave, RecordFilesAreWrittenInPlaceAndHashedAsWritten) {
  QTemporaryDir dir;
  QString stage, why;
  ASSERT_TRUE(BeginSave(dir.path(), &stage, &why)) << why.toStdString();
  ASSERT_TRUE(WriteValues(stage, {1, 2, 3}));
  const QString path = QDir(stage).filePath(QStringLiteral("values.dat"));
  EXPECT_EQ(FilesBelow(stage), QStringList{QStringLiteral("values.dat")});
  const QByteArray bytes = ReadFileBytes(path);
  qint64 size = 0;
  QByteArray hash;
  ASSERT_TRUE(StagedFileDigest(path, &size, &hash));
  EXPECT_EQ(size, bytes.size());
  EXPECT_EQ(hash, Xxh64::HexOf(bytes.constData(), bytes.size()));

  // Changed by other hands: the kept hash no longer stands, and the commit hashes the file.
  ASSERT_TRUE(WriteFileBytes(path, bytes + "more"));
  EXPECT_FALSE(StagedFileDigest(path, &size, &hash));
  ASSERT_TRUE(CommitSave(dir.path(), {QStringLiteral("values.dat")}, false, &why)) << why.toStdString();
  EXPECT_TRUE(VerifySavedFiles(dir.path(), &why)) << why.toStdString();
  EXPECT_EQ(ReadFileBytes(QDir(dir.path()).filePath(QStringLiteral("values.dat"))), bytes + "more");

  // The next save's writes are its own; a file written in place after the commit goes through a
  // temporary file again and keeps no hash.
  ASSERT_TRUE(BeginSave(dir.path(), &stage, &why)) << why.toStdString();
  EXPECT_FALSE(StagedFileDigest(path, &size, &hash));
  ASSERT_TRUE(WriteValues(stage, {4}));
  ASSERT_TRUE(CommitSave(dir.path(), {QStringLiteral("values.dat")}, false, &why)) << why.toStdString();
  EXPECT_TRUE(VerifySavedFiles(dir.path(), &why)) << why.toStdString();
  ASSERT_TRUE(WriteValues(dir.path(), {5}));
  EXPECT_FALSE(StagedFileDigest(QDir(dir.path()).filePath(QStringLiteral("values.dat")), &size, &hash));
  EXPECT_EQ(FilesBelow(dir.path()),
            (QStringList{QStringLiteral("manifest"), QStringLiteral("values.dat"), QStringLiteral("version")}));
}

// A staged file whose records could not all be written is not left in the stage.
TEST(StagedSave, AFailedStagedWriteLeavesNoFile) {
  QTemporaryDir dir;
  QString stage, why;
  ASSERT_TRUE(BeginSave(dir.path(), &stage, &why)) << why.toStdString();
  RecordFileWriter writer;
  ASSERT_TRUE(writer.Open(stage, kValues));
  writer.Stream() << qint32(1);
  writer.Stream().setStatus(QDataStream::WriteFailed);
  EXPECT_FALSE(writer.Commit());
  EXPECT_TRUE(writer.Error().contains(QLatin1String("values.dat"))) << writer.Error().toStdString();
  EXPECT_TRUE(FilesBelow(stage).isEmpty());
  AbandonSave(dir.path());
}

// The hash of the manifest is XXH64: the known values, and the same hash whatever the pieces it
// is fed in.
TEST(StagedSave, TheFileHashIsTheSameInPiecesOfAnySize) {
  EXPECT_EQ(Xxh64::HexOf("", 0), QByteArray("ef46db3751d8e999"));
  EXPECT_EQ(Xxh64::HexOf("abc", 3), QByteArray("44bc2cf5ad770999"));
  QByteArray bytes(1000, Qt::Uninitialized);
  for (int i = 0; i < bytes.size(); ++i) bytes[i] = char(i * 37 + i / 11);
  const QByteArray whole = Xxh64::HexOf(bytes.constData(), bytes.size());
  for (int piece : {1, 7, 31, 32, 33, 100, 999}) {
    SCOPED_TRACE(piece);
    Xxh64 digest;
    for (int at = 0; at < bytes.size(); at += piece)
      digest.Add(reinterpret_cast<const uchar*>(bytes.constData()) + at, qMin(piece, bytes.size() - at));
    EXPECT_EQ(Xxh64::Hex(digest.Result()), whole);
  }
}

// A file larger than the pieces it is written in: staged or not, the same bytes, and the hash
// kept for a staged one is that of the bytes on the disk.
TEST(StagedSave, LargeFilesAreWrittenAndHashedPieceByPiece) {
  QList<qint32> values;
  for (int i = 0; i < 300000; ++i) values << i * 7 - 1000000;
  const QString text(200000, QLatin1Char('x'));  // one value larger than a piece
  const auto write = [&](const QString& folder) {
    RecordFileWriter writer;
    if (!writer.Open(folder, kValues)) return false;
    for (qint32 v : values) writer.Stream() << v;
    writer.Stream() << text << qint8(-1);
    return writer.Commit();
  };
  QTemporaryDir dir, plain;
  QString stage, why;
  ASSERT_TRUE(write(plain.path()));
  const QByteArray expected = ReadFileBytes(QDir(plain.path()).filePath(QStringLiteral("values.dat")));
  ASSERT_EQ(expected.size(), 4 + 4 * values.size() + 4 + 2 * text.size() + 1);
  ASSERT_TRUE(BeginSave(dir.path(), &stage, &why)) << why.toStdString();
  ASSERT_TRUE(write(stage));
  const QString path = QDir(stage).filePath(QStringLiteral("values.dat"));
  EXPECT_TRUE(ReadFileBytes(path) == expected);
  qint64 size = 0;
  QByteArray hash;
  ASSERT_TRUE(StagedFileDigest(path, &size, &hash));
  EXPECT_EQ(size, expected.size());
  EXPECT_EQ(hash, Xxh64::HexOf(expected.constData(), expected.size()));
  AbandonSave(dir.path());
}

// A staged file whose bytes are those of the file in place is not written: the save keeps the
// file, and the manifest names it as before. One changed by other hands after the comparison is
// not committed under the old hash.
TEST(StagedSave, AFileTheSaveWouldNotChangeIsKeptInPlace) {
  QTemporaryDir dir;
  QString stage, why;
  const QString name = QStringLiteral("values.dat");
  const QString inPlace = QDir(dir.path()).filePath(name);
  ASSERT_TRUE(BeginSave(dir.path(), &stage, &why)) << why.toStdString();
  ASSERT_TRUE(WriteValues(stage, {1, 2, 3}));
  ASSERT_TRUE(CommitSave(dir.path(), {name}, false, &why)) << why.toStdString();
  const QByteArray bytes = ReadFileBytes(inPlace);
  const QByteArray manifest = ReadFileBytes(QDir(dir.path()).filePath(SaveCommit::kManifestFile));
  const ino_t inode = InodeOf(inPlace);

  ASSERT_TRUE(BeginSave(dir.path(), &stage, &why)) << why.toStdString();
  ASSERT_TRUE(WriteValues(stage, {1, 2, 3}));
  EXPECT_TRUE(FilesBelow(stage).isEmpty());
  const QString staged = QDir(stage).filePath(name);
  EXPECT_TRUE(StagedFileKept(staged));
  qint64 size = 0;
  QByteArray hash;
  ASSERT_TRUE(StagedFileDigest(staged, &size, &hash));
  EXPECT_EQ(size, bytes.size());
  EXPECT_EQ(hash, Xxh64::HexOf(bytes.constData(), bytes.size()));
  ASSERT_TRUE(CommitSave(dir.path(), {name}, false, &why)) << why.toStdString();
  EXPECT_EQ(InodeOf(inPlace), inode);
  EXPECT_EQ(ReadFileBytes(inPlace), bytes);
  EXPECT_EQ(ReadFileBytes(QDir(dir.path()).filePath(SaveCommit::kManifestFile)), manifest);
  EXPECT_TRUE(VerifySavedFiles(dir.path(), &why, {name})) << why.toStdString();

  ASSERT_TRUE(BeginSave(dir.path(), &stage, &why)) << why.toStdString();
  ASSERT_TRUE(WriteValues(stage, {1, 2, 3}));
  ASSERT_TRUE(WriteFileBytes(inPlace, QByteArray::fromHex("00000001000000010000000a")));
  EXPECT_FALSE(StagedFileDigest(staged, &size, &hash));
  EXPECT_FALSE(CommitSave(dir.path(), {name}, false, &why));
  AbandonSave(dir.path());
  EXPECT_FALSE(VerifySavedFiles(dir.path(), &why, {name}));
}

// A file of several pieces that differs from the one in place, wherever it differs, is staged
// with the bytes a write without a file in place gives.
TEST(StagedSave, AChangedFileIsStagedWholeWhereverItDiffers) {
  QList<qint32> old;
  for (int i = 0; i < 200000; ++i) old << i * 13 - 7;  // about three pieces
  const auto write = [](const QString& folder, const QList<qint32>& values, qint8 last) {
    RecordFileWriter writer;
    if (!writer.Open(folder, kValues)) return false;
    for (qint32 v : values) writer.Stream() << v;
    writer.Stream() << last;
    return writer.Commit();
  };
  const auto changed = [&](int at) {
    QList<qint32> values = old;
    values[at] += 1;
    return values;
  };
  const struct {
    const char* what;
    QList<qint32> values;
    qint8 last;
  } cases[] = {
      {"in the first piece", changed(3), 1}, {"in a later piece", changed(150000), 1},    {"in the last byte", old, 2},
      {"shorter", old.mid(0, 120000), 1},    {"longer", old + QList<qint32>{5, 6, 7}, 1},
  };
  const QString name = QStringLiteral("values.dat");
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    QTemporaryDir dir, plain;
    QString stage, why;
    ASSERT_TRUE(write(plain.path(), c.values, c.last));
    const QByteArray expected = ReadFileBytes(QDir(plain.path()).filePath(name));
    ASSERT_TRUE(BeginSave(dir.path(), &stage, &why)) << why.toStdString();
    ASSERT_TRUE(write(stage, old, 1));
    ASSERT_TRUE(CommitSave(dir.path(), {name}, false, &why)) << why.toStdString();

    ASSERT_TRUE(BeginSave(dir.path(), &stage, &why)) << why.toStdString();
    ASSERT_TRUE(write(stage, c.values, c.last));
    const QString staged = QDir(stage).filePath(name);
    EXPECT_FALSE(StagedFileKept(staged));
    EXPECT_TRUE(ReadFileBytes(staged) == expected);
    qint64 size = 0;
    QByteArray hash;
    ASSERT_TRUE(StagedFileDigest(staged, &size, &hash));
    EXPECT_EQ(hash, Xxh64::HexOf(expected.constData(), expected.size()));
    ASSERT_TRUE(CommitSave(dir.path(), {name}, false, &why)) << why.toStdString();
    EXPECT_TRUE(ReadFileBytes(QDir(dir.path()).filePath(name)) == expected);
    EXPECT_TRUE(VerifySavedFiles(dir.path(), &why, {name})) << why.toStdString();
  }
}

// A load checks each record file against the manifest as its reader reads it, and after the
// reads the files no reader opened: a changed file is refused with the message of a check made
// before the load.
TEST(StagedSave, ALoadChecksEachRecordFileWhenItIsRead) {
  const QString name = QStringLiteral("values.dat");
  const auto read = [](const QString& folder, QString* why) {
    QList<qint32*> list;
    qint32 version = 0;
    const bool ok = ReadRecordList(
        folder, kValues, list, version, [](QDataStream& in, qint32& value, qint32) { in >> value; }, why);
    qDeleteAll(list);
    return ok;
  };
  const struct {
    const char* what;
    QByteArray bytes;  // empty: as saved
    bool read;
    const char* message;  // null: it loads
  } cases[] = {
      {"as saved, read", {}, true, nullptr},
      {"as saved, not read", {}, false, nullptr},
      {"a byte changed, read", QByteArray::fromHex("00000001000000010000000a"), true, "does not match"},
      {"a byte changed, not read", QByteArray::fromHex("00000001000000010000000a"), false, "does not match"},
      {"shorter", QByteArray::fromHex("0000000100000001"), true, "does not match"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    QTemporaryDir dir;
    QString stage, why;
    ASSERT_TRUE(BeginSave(dir.path(), &stage, &why)) << why.toStdString();
    ASSERT_TRUE(WriteValues(stage, {9}));
    ASSERT_TRUE(CommitSave(dir.path(), {name}, false, &why)) << why.toStdString();
    ASSERT_EQ(ReadFileBytes(QDir(dir.path()).filePath(name)), QByteArray::fromHex("000000010000000100000009"));
    if (!c.bytes.isEmpty()) {
      ASSERT_TRUE(WriteFileBytes(QDir(dir.path()).filePath(name), c.bytes));
    }
    why.clear();
    bool ok = BeginLoadVerification(dir.path(), &why, {name});
    if (ok && c.read) ok = read(dir.path(), &why);
    if (ok) ok = FinishLoadVerification(&why);
    EndLoadVerification();
    EXPECT_EQ(ok, c.message == nullptr) << why.toStdString();
    if (c.message) {
      EXPECT_TRUE(why.contains(QStringLiteral("\"values.dat\" ") + QLatin1String(c.message))) << why.toStdString();
    }
    // Nothing is expected after the load: the file reads again without the check.
    EXPECT_EQ(read(dir.path(), &why), c.bytes.size() != 8) << why.toStdString();
  }
}
}  // namespace
