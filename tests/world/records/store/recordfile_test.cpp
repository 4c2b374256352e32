/*
 * Exercises the record file layer end to end against real files in a temporary folder. Lists of a
 * small Item record go through WriteRecordList and ReadRecordList, with a RecordFileInfo choosing
 * the file name, version and header. Files the writer would not produce, such as old, damaged or
 * oversized ones, are built byte by byte with Build and put in place with Spit before a read.
 * Results are judged by the list, the version, the error text and the bytes on disk. The last two
 * tests cover the removal of leftover temporary files and the count check of ReadCountedList.
 */
#include "world/records/store/recordfile.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include "support/qt_print.h"
#include "world/records/store/streamutil.h"

namespace {
struct Item {
  qint32 a = 0;
  QString text;
  // The default of 77 is a marker: MakeItems gives 0, 1 and 2, so a 77 after a read means that the
  // file did not supply the value.
  qint32 since2 = 77;  // added in file version 2
};

// Called for one record at a time with the version taken from the file. Fields must be read in the
// order WriteItem puts them out, as the stream carries no names or tags.
void ReadItem(QDataStream& in, Item& item, qint32 version) {
  in >> item.a >> item.text;
  // Takes bytes from the stream just when the file version is 2 or more. For version 0 it leaves
  // since2 alone, so the next record starts right after the text.
  ReadFromVersion(in, version, 2, item.since2);
}
// Writes the current layout with all three fields whatever the version, so old layouts have to be
// made by hand with Build.
void WriteItem(QDataStream& out, const Item& item) { out << item.a << item.text << item.since2; }

// The values are the file name, the current version, the first version in the current stream
// format, and whether a data version string comes first. Here version 0 is read in the old format,
// 1 and 2 in the current one, and 3 is refused.
const RecordFileInfo kItems{"items.dat", 2, 1, false};
const RecordFileInfo kHeaded{"headed.dat", 2, 1, true};
// With a threshold of 0, no version from 0 upwards counts as old.
const RecordFileInfo kNeverOld{"never.dat", 3, 0, false};

// The caller owns the items and frees them with qDeleteAll. The text has a letter outside ASCII,
// so an encoding that loses it shows up in the comparison.
QList<Item*> MakeItems() {
  QList<Item*> items;
  for (int i = 0; i < 3; ++i) {
    auto* item = new Item();
    item->a = i * 10;
    item->text = QStringLiteral("Åsa %1").arg(i);
    item->since2 = i;
    items << item;
  }
  return items;
}

// A file that cannot be opened gives the same empty array as a file without bytes.
QByteArray Slurp(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void Spit(const QString& path, const QByteArray& bytes) {
  QFile f(path);
  // ASSERT_TRUE needs a function returning void, and on failure it leaves just this helper, not
  // the test that called it. Truncating matters because the refusal cases write to the same file
  // name several times.
  ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
  f.write(bytes);
}

// Writes a file by hand: optional data version, file version, count and raw record bytes.
QByteArray Build(int streamVersion, const QString* dataVersion, qint32 fileVersion, qint32 count,
                 const std::function<void(QDataStream&)>& body) {
  QByteArray bytes;
  QDataStream out(&bytes, QIODevice::WriteOnly);
  out.setVersion(streamVersion);
  // A null pointer leaves the string out, which is the layout of files whose info has the header
  // flag off.
  if (dataVersion) out << *dataVersion;
  // The count is written as given and not compared with what body adds, which lets a case claim
  // 1000000 records and supply four bytes.
  out << fileVersion << count;
  body(out);
  return bytes;
}
}  // namespace

TEST(RecordFile, RoundTripIsByteIdentical) {
  QTemporaryDir dir;
  QList<Item*> items = MakeItems();
  QString error;
  ASSERT_TRUE(WriteRecordList(dir.path(), kHeaded, items, WriteItem, &error)) << error.toStdString();
  const QByteArray first = Slurp(dir.filePath(QStringLiteral("headed.dat")));

  QList<Item*> read;
  qint32 version = -1;
  ASSERT_TRUE(ReadRecordList(dir.path(), kHeaded, read, version, ReadItem, &error)) << error.toStdString();
  EXPECT_EQ(version, 2);
  ASSERT_EQ(read.size(), 3);
  EXPECT_EQ(read[2]->text, QStringLiteral("Åsa 2"));
  EXPECT_EQ(read[1]->since2, 1);
  // Writes what was read over the same file. The bytes can match the first version just when no
  // field was lost or changed on the way in or out.
  ASSERT_TRUE(WriteRecordList(dir.path(), kHeaded, read, WriteItem, &error));
  EXPECT_EQ(Slurp(dir.filePath(QStringLiteral("headed.dat"))), first);
  qDeleteAll(items);
  qDeleteAll(read);
}

TEST(RecordFile, HeaderLayout) {
  QTemporaryDir dir;
  QList<Item*> none;
  ASSERT_TRUE(WriteRecordList(dir.path(), kHeaded, none, WriteItem));
  QDataStream in(Slurp(dir.filePath(QStringLiteral("headed.dat"))));
  QString dataVersion;
  qint32 version = 0, count = -1;
  in >> dataVersion >> version >> count;
  EXPECT_EQ(dataVersion, QStringLiteral("2.9.121"));
  EXPECT_EQ(version, 2);
  EXPECT_EQ(count, 0);
  // An empty list is still a complete file: data version, file version, a count of 0, and nothing
  // after it.
  EXPECT_TRUE(in.atEnd());
}

TEST(RecordFile, VersionGatesAndStreamFormatPerFile) {
  QTemporaryDir dir;
  // A file below its threshold (version 0 < 1) is read in the Qt 4.8 format and lacks the
  // item added in version 2.
  Spit(dir.filePath(QStringLiteral("items.dat")),
       Build(QDataStream::Qt_4_8, nullptr, 0, 1, [](QDataStream& out) { out << qint32(5) << QStringLiteral("old"); }));
  QList<Item*> read;
  qint32 version = -1;
  QString error;
  ASSERT_TRUE(ReadRecordList(dir.path(), kItems, read, version, ReadItem, &error)) << error.toStdString();
  EXPECT_EQ(version, 0);
  ASSERT_EQ(read.size(), 1);
  EXPECT_EQ(read[0]->text, QStringLiteral("old"));
  EXPECT_EQ(read[0]->since2, 77) << "the item the old file lacks keeps its default";
  // qDeleteAll frees the items but leaves their pointers in the list, so the list has to be
  // cleared before it is used again.
  qDeleteAll(read);
  read.clear();

  // A current file read right after the old one uses the current format: no shared stream.
  QList<Item*> items = MakeItems();
  ASSERT_TRUE(WriteRecordList(dir.path(), kNeverOld, items, WriteItem));
  // The file carries version 3, which passes the "from version 2" gate in ReadItem, so since2 is
  // read here as well.
  ASSERT_TRUE(ReadRecordList(dir.path(), kNeverOld, read, version, ReadItem, &error));
  EXPECT_EQ(read.size(), 3);
  qDeleteAll(items);
  qDeleteAll(read);
}

TEST(RecordFile, RefusedFilesLeaveTheListUntouched) {
  QTemporaryDir dir;
  const QString wrong = QStringLiteral("2.9.120");
  // The case with too many records uses the headed file. With the matching data version it is
  // refused for its count and not for its header.
  const QString right = g_DataVersion;
  const struct {
    const char* what;
    const RecordFileInfo* info;
    QByteArray bytes;
    const char* message;
  } cases[] = {
      {"wrong data version", &kHeaded, Build(QDataStream::Qt_5_15, &wrong, 2, 0, [](QDataStream&) {}), "incompatible"},
      {"file version too new", &kItems, Build(QDataStream::Qt_5_15, nullptr, 3, 0, [](QDataStream&) {}), "newer"},
      {"negative count", &kItems, Build(QDataStream::Qt_5_15, nullptr, 2, -1, [](QDataStream&) {}), "invalid count"},
      {"count larger than the file", &kHeaded,
       Build(QDataStream::Qt_5_15, &right, 2, 1000000, [](QDataStream& out) { out << qint32(1); }), "bytes follow"},
      {"truncated record", &kItems,
       Build(QDataStream::Qt_5_15, nullptr, 2, 2,
             [](QDataStream& out) { out << qint32(1) << QStringLiteral("a") << qint32(1) << qint32(2); }),
       "truncated"},
      {"empty file", &kItems, QByteArray(), "truncated"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Spit(dir.filePath(QString::fromLatin1(c.info->name)), c.bytes);
    QList<Item*> list;
    // One item is in the list beforehand, so a failed read that cleared the list or left half of
    // its records there would change the size from 1. In the truncated case the first record is
    // whole and the second ends after its number.
    list << new Item();
    qint32 version = 0;
    QString error;
    EXPECT_FALSE(ReadRecordList(dir.path(), *c.info, list, version, ReadItem, &error));
    EXPECT_EQ(list.size(), 1);
    // The message has to name the file as well as the reason, since one load can go through many
    // files.
    EXPECT_TRUE(error.contains(QString::fromLatin1(c.info->name))) << error.toStdString();
    EXPECT_TRUE(error.contains(QLatin1String(c.message))) << error.toStdString();
    qDeleteAll(list);
  }
}

TEST(RecordFile, MissingFileReadsAsEmpty) {
  QTemporaryDir dir;
  QList<Item*> list;
  // Starts at 9 so that the 0 below must have been set by the call. A missing file is a success
  // with version 0, while an existing file of zero bytes is refused as truncated.
  qint32 version = 9;
  QString error;
  EXPECT_TRUE(ReadRecordList(dir.path(), kItems, list, version, ReadItem, &error));
  EXPECT_EQ(version, 0);
  EXPECT_TRUE(list.isEmpty());
  // The reader also opens successfully here, and a caller tells the two situations apart through
  // Missing().
  RecordFileReader reader;
  EXPECT_TRUE(reader.Open(dir.path(), kItems));
  EXPECT_TRUE(reader.Missing());
}

TEST(RecordFile, FailedWriteKeepsThePreviousFile) {
  QTemporaryDir dir;
  QList<Item*> items = MakeItems();
  ASSERT_TRUE(WriteRecordList(dir.path(), kItems, items, WriteItem));
  const QByteArray before = Slurp(dir.filePath(QStringLiteral("items.dat")));
  {
    // The inner block ends the writer's life before the file is compared, so whatever its
    // destructor does is covered too.
    RecordFileWriter writer;
    ASSERT_TRUE(writer.Open(dir.path(), kItems));
    writer.Stream() << qint32(1);
    // Sets the failure by hand in place of a full disk. QDataStream keeps its first error status,
    // so Commit still sees it and must not replace items.dat.
    writer.Stream().setStatus(QDataStream::WriteFailed);
    EXPECT_FALSE(writer.Commit());
    EXPECT_FALSE(writer.Error().isEmpty());
  }
  EXPECT_EQ(Slurp(dir.filePath(QStringLiteral("items.dat"))), before);
  // A folder that does not exist cannot be written to, and says so.
  QString error;
  EXPECT_FALSE(WriteRecordList(dir.filePath(QStringLiteral("nope")), kItems, items, WriteItem, &error));
  EXPECT_TRUE(error.contains(QStringLiteral("items.dat")));
  qDeleteAll(items);
}

TEST(RecordFile, StaleSaveTemporariesAreRemovedAndNothingElse) {
  QTemporaryDir dir;
  const QDir folder(dir.path());
  // A leftover is the exact file name, a dot and six letters of either case.
  const QStringList stale = {"settings.dat.AbcXyz", "settings.dat.QWERTY", "settings.dat.zzzzzz"};
  // Each name breaks the pattern in one way, for example a digit among the six, five or seven
  // letters, a prefix, a different first letter case, or an X where the dot belongs, which shows
  // that the dot is not a wildcard.
  const QStringList kept = {
      "settings.dat",        "settings.dat.Abc12z",    "settings.dat.Abcde",  "settings.dat.Abcdefg",
      "settings.dat.Abcde.", "xsettings.dat.Abcdef",   "settingsXdat.Abcdef", "settings.dat.AbcDef.bak",
      "Settings.dat.Abcdef", "saved_games.dat.Abcdef", "notes.txt",
  };
  for (const QString& name : stale + kept) {
    QFile file(folder.filePath(name));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << name.toStdString();
    file.write("x");
  }
  ASSERT_TRUE(folder.mkdir(QStringLiteral("settings.dat.Folder")));  // a folder of that shape stays

  EXPECT_EQ(RemoveStaleSaveTemps(folder.filePath(QStringLiteral("settings.dat"))), stale.size());
  for (const QString& name : stale) EXPECT_FALSE(QFile::exists(folder.filePath(name))) << name.toStdString();
  for (const QString& name : kept) EXPECT_TRUE(QFile::exists(folder.filePath(name))) << name.toStdString();
  EXPECT_TRUE(QFileInfo(folder.filePath(QStringLiteral("settings.dat.Folder"))).isDir());
  // A second run finds nothing more, and the folder that matches the pattern is not counted.
  EXPECT_EQ(RemoveStaleSaveTemps(folder.filePath(QStringLiteral("settings.dat"))), 0);
}

TEST(StreamUtil, CountsAreCheckedAgainstLimitAndBytes) {
  QByteArray bytes;
  {
    QDataStream out(&bytes, QIODevice::WriteOnly);
    // Two lists in a row: a count of 3 with the values 1, 2, 3, then a count of 50 with a single
    // value behind it.
    out << qint32(3) << qint32(1) << qint32(2) << qint32(3) << qint32(50) << qint32(1);
  }
  QDataStream in(bytes);
  QList<qint32> values;
  ReadCountedList(in, values, 10);
  EXPECT_EQ(values, (QList<qint32>{1, 2, 3}));
  ReadCountedList(in, values, 10);  // 50 is above the limit
  // The three values of the first read must be gone, so a refused count does not leave old data
  // looking like a result.
  EXPECT_TRUE(values.isEmpty());
  EXPECT_EQ(in.status(), QDataStream::ReadCorruptData);
}
