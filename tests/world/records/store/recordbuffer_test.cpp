/*
 * Holds the record buffers to the behaviour of a plain QDataStream: the same values go through
 * both, and the bytes, the values read, the stream status and the bytes left over must agree. The
 * bytes mostly come from a QDataStream and reach RecordReadBuffer through a file in a temporary
 * directory. A VersionedStreamReader then reads from a stream set on that buffer, so straight
 * reads and stream reads move one position. The stream version has to be set before the first
 * value wherever the layout depends on it. Whole input, input cut short, refused values and lists
 * that already hold the stored values are covered.
 */
#include "world/records/store/recordbuffer.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QDate>
#include <QFile>
#include <QList>
#include <QTemporaryDir>
#include <QVector>
#include <cmath>
#include <functional>
#include <limits>
#include <string>

#include "support/file_bytes.h"
#include "support/qt_print.h"
#include "world/records/store/streamutil.h"

namespace {
// The file at `path` read whole into `buffer`.
bool ReadWholeFile(const QString& path, RecordReadBuffer& buffer) {
  // The file closes when this returns, so later reads rest on what the buffer took in. If the file
  // can't be opened, the buffer is not touched.
  QFile file(path);
  return file.open(QIODevice::ReadOnly) && buffer.ReadAll(file);
}

// One value of every kind the record buffers read and write themselves, and some they leave to
// the stream.
struct Sample {
  qint8 i8 = 0;
  quint8 u8 = 0;
  qint16 i16 = 0;
  quint16 u16 = 0;
  qint32 i32 = 0;
  quint32 u32 = 0;
  qint64 i64 = 0;
  quint64 u64 = 0;
  bool yes = false, no = true;
  double real = 0;
  float single = 0;
  // The values before a read differ from those in Filled(), so a field the read skips shows up in
  // Print(): null starts as "x" and has to become a null string, noDate starts as a real day and
  // has to become the null date.
  QString null = QStringLiteral("x"), empty, text, wide;
  qint32 table[3] = {};
  QDate date, noDate = QDate(2000, 1, 1);
  QList<quint16> list;
  QByteArray bytes;  // through the stream

  // One order of fields serves writing and reading, so the two can't drift apart. Io is the
  // versioned reader or writer.
  template <class Io>
  void Transfer(Io& io) {
    io(1, i8), io(1, u8), io(1, i16), io(1, u16), io(1, i32), io(1, u32), io(1, i64), io(1, u64);
    io(1, yes), io(1, no), io(1, real), io(1, single);
    io(1, null), io(1, empty), io(1, text), io(1, wide);
    io(1, table);
    // Ymd stores a date as year, month and day, not in the stream's own date format, so these
    // bytes don't depend on the stream version.
    io.Ymd(1, date);
    io.Ymd(1, noDate);
    io.List(1, list, 2);
    io(1, bytes);
    // i32 goes a second time, after the byte array that the stream handles itself: a straight read
    // has to go on exactly where the stream stopped.
    io(1, i32);
  }
  // Two samples are compared by this text, so it has to keep apart what would otherwise look
  // alike. 17 digits tell any two doubles apart and 9 any two floats. Null strings print as "null"
  // because QString's == takes a null and an empty string as equal. Of the list only the size and
  // the last value are printed.
  QString Print() const {
    return QStringLiteral("%1 %2 %3 %4 %5 %6 %7 %8 %9 %10 %11 %12 [%13|%14|%15|%16] %17,%18,%19 %20 %21 %22 %23 %24")
        .arg(i8)
        .arg(u8)
        .arg(i16)
        .arg(u16)
        .arg(i32)
        .arg(u32)
        .arg(i64)
        .arg(u64)
        .arg(yes)
        .arg(no)
        .arg(real, 0, 'g', 17)
        .arg(double(single), 0, 'g', 9)
        .arg(null.isNull() ? QStringLiteral("null") : null, empty.isNull() ? QStringLiteral("null") : empty, text, wide)
        .arg(table[0])
        .arg(table[1])
        .arg(table[2])
        .arg(date.toString(Qt::ISODate), noDate.isNull() ? QStringLiteral("null") : noDate.toString(Qt::ISODate))
        .arg(list.size())
        .arg(list.isEmpty() ? -1 : list.last())
        .arg(QString::fromLatin1(bytes.toHex()));
  }
};

// Values at or near the ends of their ranges, with different bytes in the wide unsigned ones, so
// that a lost sign or a swapped byte order changes the result.
Sample Filled() {
  Sample s;
  s.i8 = -5;
  s.u8 = 250;
  s.i16 = -30000;
  s.u16 = 65000;
  s.i32 = std::numeric_limits<qint32>::min();
  s.u32 = 0xfedcba98u;
  s.i64 = std::numeric_limits<qint64>::min() + 7;
  s.u64 = 0xfedcba9876543210ull;
  s.yes = true;
  s.no = false;
  s.real = -1.0 / 3.0;
  s.single = 3.25f;
  s.null = QString();
  s.empty = QStringLiteral("");
  s.text = QStringLiteral("Åsa Öberg");
  s.wide = QString::fromUtf8("G\xF0\x9D\x84\x9E clef");  // a character outside the BMP
  s.table[0] = 1, s.table[1] = -2, s.table[2] = 3;
  s.date = QDate(2015, 11, 20);
  s.noDate = QDate();
  s.list = {1, 2, 65535};
  // The length is given because the array holds a zero byte, where a plain C string would end
  // after "raw".
  s.bytes = QByteArray("raw\0bytes", 9);
  return s;
}

// The reference bytes. Transfer also serves reading and so takes its fields as non-const, hence
// the copy.
QByteArray WriteThroughStream(const Sample& s) {
  QByteArray bytes;
  QDataStream out(&bytes, QIODevice::WriteOnly);
  out.setVersion(QDataStream::Qt_5_15);
  VersionedStreamWriter writer(out);
  Sample copy = s;
  copy.Transfer(writer);
  return bytes;
}

QByteArray WriteThroughBuffer(const Sample& s) {
  RecordWriteBuffer buffer;
  QDataStream out(&buffer);
  out.setVersion(QDataStream::Qt_5_15);
  VersionedStreamWriter writer(out);
  Sample copy = s;
  copy.Transfer(writer);
  // EXPECT and not ASSERT, here and in ReadThroughBuffer: a fatal assertion returns without a
  // value, which a function with a result can't do.
  EXPECT_FALSE(buffer.Failed());
  return QByteArray(buffer.Bytes(), int(buffer.size()));
}

// What a read leaves behind: the printed values, the stream status and the number of bytes not
// consumed. The last one shows a read that stops at another place even where the values agree.
struct ReadResult {
  QString values;
  int status = 0;
  qint64 left = 0;
};

ReadResult ReadThroughStream(const QByteArray& bytes, int streamVersion) {
  QDataStream in(bytes);
  in.setVersion(streamVersion);
  Sample s;
  VersionedStreamReader reader(in, 1);
  s.Transfer(reader);
  return {s.Print(), in.status(), in.device()->bytesAvailable()};
}

ReadResult ReadThroughBuffer(const QByteArray& bytes, int streamVersion, QTemporaryDir& dir) {
  // Each call writes the same name anew, so the caller has to be done with one result's file
  // before the next call. The result holds no reference to it.
  const QString path = dir.filePath(QStringLiteral("bytes"));
  EXPECT_TRUE(WriteFileBytes(path, bytes));
  RecordReadBuffer buffer;
  EXPECT_TRUE(ReadWholeFile(path, buffer));
  QDataStream in(&buffer);
  in.setVersion(streamVersion);
  Sample s;
  VersionedStreamReader reader(in, 1);
  s.Transfer(reader);
  return {s.Print(), in.status(), buffer.Left()};
}

TEST(RecordBuffer, ValuesWrittenAndReadStraightMatchTheStream) {
  const Sample s = Filled();
  const QByteArray bytes = WriteThroughStream(s);
  EXPECT_EQ(WriteThroughBuffer(s), bytes);
  QTemporaryDir dir;
  // The bytes were written once, in the 5.15 format. None of Sample's values is laid out
  // differently in 4.8, so both versions have to give the same text.
  for (int version : {int(QDataStream::Qt_4_8), int(QDataStream::Qt_5_15)}) {
    SCOPED_TRACE(version);
    const ReadResult direct = ReadThroughBuffer(bytes, version, dir);
    EXPECT_EQ(direct.values, s.Print());
    EXPECT_EQ(direct.status, QDataStream::Ok);
    EXPECT_EQ(direct.left, 0);
  }
}

// Every cut of the bytes, and a string of odd length, fail as the stream fails: the same
// status, the same values kept or zeroed, the same bytes left.
TEST(RecordBuffer, CutAndDamagedBytesFailAsTheStreamDoes) {
  const QByteArray bytes = WriteThroughStream(Filled());
  QTemporaryDir dir;
  // The cut stays below the full size, so at least the last byte of the final i32 is missing and
  // the reference read has to fail.
  for (int cut = 0; cut < bytes.size(); ++cut) {
    SCOPED_TRACE(cut);
    const ReadResult expected = ReadThroughStream(bytes.left(cut), QDataStream::Qt_5_15);
    ASSERT_NE(expected.status, QDataStream::Ok);
    const ReadResult direct = ReadThroughBuffer(bytes.left(cut), QDataStream::Qt_5_15, dir);
    EXPECT_EQ(direct.values, expected.values);
    EXPECT_EQ(direct.status, expected.status);
    EXPECT_EQ(direct.left, expected.left);
  }
  // The length of `text` made odd.
  QByteArray odd = bytes;
  const int at = odd.indexOf(QByteArray::fromHex("0000001200c5"));
  // Without a match the index would be -1, and the change below would hit some other value.
  ASSERT_GT(at, 0);
  // The length counts bytes and is stored big-endian: the nine characters of "Åsa Öberg" take 18,
  // 0x12 in the fourth byte, followed by 00c5 for the first letter. 17 can't be a whole number of
  // two-byte characters.
  odd[at + 3] = 0x11;
  const ReadResult expected = ReadThroughStream(odd, QDataStream::Qt_5_15);
  EXPECT_EQ(expected.status, QDataStream::ReadCorruptData);
  const ReadResult direct = ReadThroughBuffer(odd, QDataStream::Qt_5_15, dir);
  EXPECT_EQ(direct.values, expected.values);
  EXPECT_EQ(direct.status, expected.status);
  EXPECT_EQ(direct.left, expected.left);
}

// A record reader that checks what it reads between the values it takes.
class CheckingReader : public VersionedStreamReader {
 public:
  using VersionedStreamReader::Count;
  using VersionedStreamReader::VersionedStreamReader;
  // Lets a case fail the stream, or read from it, without going through the reader.
  QDataStream& Stream() { return m_in; }
};

// Whatever fails the stream between two values, those after it keep theirs, read through the
// buffer as through the stream alone; what reads on cleanly reads the values after it.
TEST(RecordBuffer, AFailureBetweenValuesKeepsTheValuesAfterIt) {
  QByteArray bytes;
  {
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setVersion(QDataStream::Qt_5_15);
    // Before the failure and where it happens (a count of 5, or a string of 5 bytes: odd).
    out << qint32(7) << quint32(5);
    // After it.
    out << qint16(-2) << quint8(9) << true << qint32(11) << qint32(12) << qint32(2) << quint16(13) << quint16(14)
        << qint32(2015) << qint32(8) << qint32(15) << QStringLiteral("after");
  }
  // between runs after the first value has been read, with the 5 next in the stream. status is
  // what the stream has to report once all later reads have been tried.
  struct Case {
    const char* name;
    std::function<void(CheckingReader&)> between;
    int status;
  };
  const Case cases[] = {
      {"a value refused", [](CheckingReader& r) { MarkCorrupt(r.Stream()); }, QDataStream::ReadCorruptData},
      {"a record cut off", [](CheckingReader& r) { MarkTruncated(r.Stream()); }, QDataStream::ReadPastEnd},
      {"a count refused", [](CheckingReader& r) { EXPECT_EQ(r.Count(2), 0); }, QDataStream::ReadCorruptData},
      {"an odd string read by the stream",
       [](CheckingReader& r) {
         QString odd;
         r.Stream() >> odd;
       },
       QDataStream::ReadCorruptData},
      {"a count read by the stream",
       [](CheckingReader& r) {
         quint32 n = 0;
         r.Stream() >> n;
         EXPECT_EQ(n, 5u);
       },
       QDataStream::Ok},
  };
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("failure"));
  ASSERT_TRUE(WriteFileBytes(path, bytes));
  for (const Case& c : cases) {
    for (const bool buffered : {true, false}) {
      SCOPED_TRACE(std::string(c.name) + (buffered ? ", buffered" : ", stream alone"));
      // A fresh buffer and stream for every run, since both a position and a failed status would
      // carry over into the next.
      RecordReadBuffer buffer;
      ASSERT_TRUE(ReadWholeFile(path, buffer));
      QDataStream in;
      if (buffered) in.setDevice(&buffer);
      QDataStream plain(bytes);
      // Without the buffer, `in` has no device and stays unused; the reads go to `plain`, over the
      // same bytes.
      QDataStream& stream = buffered ? in : plain;
      stream.setVersion(QDataStream::Qt_5_15);
      CheckingReader reader(stream, 1);
      qint32 first = 0;
      reader(1, first);
      EXPECT_EQ(first, 7);
      c.between(reader);
      // These start with values other than the stored ones, so a kept value and a read one can't
      // be confused.
      qint16 i16 = 1;
      quint8 u8 = 1;
      bool flag = false;
      qint32 table[2] = {1, 1};
      QVector<quint16> leading = {1, 1, 1};
      QDate date(2000, 1, 1);
      QString text = QStringLiteral("kept");
      reader(1, i16);
      reader(1, u8);
      reader(1, flag);
      reader(1, table);
      reader.Leading(1, leading, 2);
      reader.Ymd(1, date);
      reader(1, text);
      EXPECT_EQ(stream.status(), c.status);
      if (c.status == QDataStream::Ok) {
        EXPECT_EQ(QStringLiteral("%1 %2 %3 %4 %5").arg(i16).arg(u8).arg(flag).arg(table[0]).arg(table[1]),
                  QStringLiteral("-2 9 1 11 12"));
        // The stored count is 2, so the first two elements are replaced and the third keeps its 1.
        EXPECT_EQ(leading, (QVector<quint16>{13, 14, 1}));
        EXPECT_EQ(date, QDate(2015, 8, 15));
        EXPECT_EQ(text, QStringLiteral("after"));
        EXPECT_TRUE(stream.atEnd());
      } else {
        // Exactly the starting values: no read after the failure stored anything, nor set its
        // target to zero.
        EXPECT_EQ(QStringLiteral("%1 %2 %3 %4 %5").arg(i16).arg(u8).arg(flag).arg(table[0]).arg(table[1]),
                  QStringLiteral("1 1 0 1 1"));
        EXPECT_EQ(leading, (QVector<quint16>{1, 1, 1}));
        EXPECT_EQ(date, QDate(2000, 1, 1));
        EXPECT_EQ(text, QStringLiteral("kept"));
      }
    }
  }
}

// A list is replaced by the one stored; one that already holds it stays as it is, shared.
TEST(RecordBuffer, AListHoldingTheStoredValuesIsKept) {
  QByteArray bytes;
  {
    QDataStream out(&bytes, QIODevice::WriteOnly);
    // The second number is the count. The 99 behind the list shows that the read consumed exactly
    // three values, also where the list is kept.
    out << qint32(5) << qint32(3) << qint32(3) << qint32(-1) << qint32(7) << qint32(99);  // 5, then the list, then 99
  }
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("list"));
  ASSERT_TRUE(WriteFileBytes(path, bytes));
  const struct {
    const char* what;
    QList<qint32> before;
    qint32 max;
    QList<qint32> after;
    int status;
  } cases[] = {
      {"the same values", {3, -1, 7}, 10, {3, -1, 7}, QDataStream::Ok},
      {"another value", {3, -1, 8}, 10, {3, -1, 7}, QDataStream::Ok},
      {"fewer values", {3, -1}, 10, {3, -1, 7}, QDataStream::Ok},
      {"none", {}, 10, {3, -1, 7}, QDataStream::Ok},
      {"the same values past the limit", {3, -1, 7}, 2, {}, QDataStream::ReadCorruptData},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    RecordReadBuffer buffer;
    ASSERT_TRUE(ReadWholeFile(path, buffer));
    QDataStream in(&buffer);
    VersionedStreamReader reader(in, 1);
    qint32 first = 0, last = 0;
    QList<qint32> list = c.before;
    // This copy shares its data with `list`. Any write to `list` would detach it, which is what
    // the last check of the loop looks at.
    const QList<qint32> before = list;
    reader(1, first);
    reader.List(1, list, 4, c.max);
    reader(1, last);
    EXPECT_EQ(list, c.after);
    EXPECT_EQ(in.status(), c.status);
    if (c.status == QDataStream::Ok) {
      EXPECT_EQ(last, 99);
      EXPECT_TRUE(in.atEnd());
    }
    // True for the first case alone. Past the limit the list is emptied although its values match
    // the stored ones: the count of 3 is refused against a limit of 2.
    EXPECT_EQ(list.isSharedWith(before), c.before == c.after && !c.before.isEmpty());
  }
}

// Dates read straight as the stream reads them in either format: days, the null date, and a day
// cut off.
TEST(RecordBuffer, DatesReadStraightMatchTheStream) {
  QTemporaryDir dir;
  const QList<QDate> dates = {QDate(2015, 8, 15), QDate(), QDate(1, 1, 1), QDate(-4713, 11, 24), QDate(9999, 12, 31)};
  for (int version : {int(QDataStream::Qt_4_8), int(QDataStream::Qt_5_15)}) {
    SCOPED_TRACE(version);
    QByteArray bytes;
    {
      QDataStream out(&bytes, QIODevice::WriteOnly);
      out.setVersion(version);
      for (const QDate& date : dates) out << date;
    }
    // Three bytes fewer end inside the last date in either format, as a day takes 4 bytes in the
    // older one and 8 in the newer.
    for (int cut : {int(bytes.size()), int(bytes.size()) - 3}) {
      SCOPED_TRACE(cut);
      QList<QDate> expected, direct;
      QDataStream plain(bytes.left(cut));
      plain.setVersion(version);
      for (int i = 0; i < dates.size(); ++i) {
        // Neither the null date nor one of those stored, so a date left untouched differs from one
        // that was read or reset.
        QDate date(2000, 1, 1);
        plain >> date;
        expected << date;
      }
      const QString path = dir.filePath(QStringLiteral("dates"));
      ASSERT_TRUE(WriteFileBytes(path, bytes.left(cut)));
      RecordReadBuffer buffer;
      ASSERT_TRUE(ReadWholeFile(path, buffer));
      QDataStream in(&buffer);
      in.setVersion(version);
      VersionedStreamReader reader(in, 1);
      for (int i = 0; i < dates.size(); ++i) {
        QDate date(2000, 1, 1);
        reader(1, date);
        direct << date;
      }
      EXPECT_EQ(direct, expected);
      EXPECT_EQ(in.status(), plain.status());
      // Day 0 is the null date of the old format.
      if (cut == bytes.size() && version == QDataStream::Qt_5_15) {
        EXPECT_EQ(direct, dates);
      }
    }
  }
}

// Reads of the stream, straight reads and skips share the buffer's one position.
TEST(RecordBuffer, StreamAndStraightReadsShareOnePosition) {
  QByteArray bytes;
  {
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out << qint32(1) << QStringLiteral("two") << qint32(3) << qint32(-4) << quint8(5) << qint64(6);
  }
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("mixed"));
  ASSERT_TRUE(WriteFileBytes(path, bytes));
  RecordReadBuffer buffer;
  ASSERT_TRUE(ReadWholeFile(path, buffer));
  QDataStream in(&buffer);
  VersionedStreamReader reader(in, 1);
  qint32 one = 0, four = 0;
  QString two;
  quint8 five = 0;
  qint64 six = 0;
  in >> one;
  reader(1, two);
  EXPECT_EQ(in.skipRawData(4), 4);
  // Left after the skipped 3: four bytes for -4, one for 5 and eight for 6.
  EXPECT_EQ(buffer.bytesAvailable(), 13);
  reader(1, four);
  in >> five;
  reader(1, six);
  EXPECT_EQ(one, 1);
  EXPECT_EQ(two, QStringLiteral("two"));
  EXPECT_EQ(four, -4);
  EXPECT_EQ(five, 5);
  EXPECT_EQ(six, 6);
  EXPECT_TRUE(in.atEnd());
  EXPECT_EQ(in.status(), QDataStream::Ok);
  in >> one;
  // The buffer is used up, so one more read has to fail as it would at the end of any device.
  EXPECT_EQ(in.status(), QDataStream::ReadPastEnd);
}

// Files of every size read whole: empty, small, and ones large enough for memory of their own.
TEST(RecordBuffer, ReadsWholeFilesOfAnySize) {
  QTemporaryDir dir;
  // The last two sizes lie on either side of 2 MiB.
  for (int size : {0, 1, 4096, (2 << 20) - 1, 3 << 20}) {
    SCOPED_TRACE(size);
    QByteArray bytes(size, Qt::Uninitialized);
    // i * 131 alone repeats every 256 bytes; the slow second term shifts the pattern, so a block
    // put in the wrong place shows. Offset 0 gives 0, offset 4096 gives 4.
    for (int i = 0; i < size; ++i) bytes[i] = char(i * 131 + i / 977);
    const QString path = dir.filePath(QStringLiteral("file%1").arg(size));
    ASSERT_TRUE(WriteFileBytes(path, bytes));
    RecordReadBuffer buffer;
    ASSERT_TRUE(ReadWholeFile(path, buffer));
    EXPECT_EQ(buffer.size(), size);
    EXPECT_EQ(buffer.readAll(), bytes);
    EXPECT_TRUE(buffer.atEnd());
  }
}
}  // namespace
