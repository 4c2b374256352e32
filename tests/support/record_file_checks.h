#pragma once
#include <gtest/gtest.h>

#include <QDir>
#include <QList>
#include <QTemporaryDir>

#include "support/file_bytes.h"
#include "world/records/store/recordfile.h"

using RecordFileFunction = bool (*)(const QString& folder, QString* error);

// Offset of the record count in a list file.
inline int RecordCountOffset(const RecordFileInfo& info) {
  // The data version text: u32 byte length, then UTF-16.
  return (info.dataVersionHeader ? 4 + 2 * g_DataVersion.size() : 0) + 4;
}

// Writes the list with `write`, then damages the file three ways (cut short by one byte,
// a record count far above what the bytes hold, a negative count) and expects `read` to
// refuse each copy with an error that names the file, leaving `list` as it was.
template <class T>
void ExpectDamagedFilesRefused(const RecordFileInfo& info, RecordFileFunction write, RecordFileFunction read,
                               const QList<T*>& list) {
  ASSERT_FALSE(list.isEmpty());
  QTemporaryDir dir;
  QString error;
  ASSERT_TRUE(write(dir.path(), &error)) << error.toStdString();
  const QString path = QDir(dir.path()).filePath(QString::fromLatin1(info.name));
  const QByteArray good = ReadFileBytes(path);
  const QList<T*> before = list;

  QByteArray hugeCount = good;
  QByteArray negativeCount = good;
  const int at = RecordCountOffset(info);
  hugeCount.replace(at, 4, QByteArray("\x00\x10\x00\x00", 4));
  negativeCount.replace(at, 4, QByteArray("\xff\xff\xff\xfe", 4));
  const struct {
    const char* what;
    QByteArray bytes;
  } cases[] = {{"truncated", good.left(good.size() - 1)}, {"huge count", hugeCount}, {"negative count", negativeCount}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    WriteFileBytes(path, c.bytes);
    error.clear();
    EXPECT_FALSE(read(dir.path(), &error));
    EXPECT_TRUE(error.contains(QString::fromLatin1(info.name))) << error.toStdString();
    EXPECT_EQ(list, before);
  }
}
