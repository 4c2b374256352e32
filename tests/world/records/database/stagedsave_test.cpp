#include <gtest/gtest.h>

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
  EXPECT_EQ(FilesBelow(dir.path()), (QStringList{QStringLiteral("manifest"), QStringLiteral("values.dat")}));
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
}  // namespace
