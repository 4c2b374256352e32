// Files read piece by piece through a window: the records, their failures and the check of an
// expected file come out as when the file is read whole.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QDataStream>
#include <QFile>
#include <QList>
#include <QTemporaryDir>
#include <algorithm>
#include <memory>

#include "support/file_bytes.h"
#include "support/qt_print.h"
#include "world/records/store/filehash.h"
#include "world/records/store/recordbuffer.h"
#include "world/records/store/recordfile.h"
#include "world/records/store/streamutil.h"

namespace {
// A record of values the buffer reads itself (integers, strings, a counted list, a date) and a
// byte array that the stream reads through the device; sizes vary so that records end anywhere.
struct Piece {
  qint32 number = 0;
  QString text;
  QList<qint32> values;
  QDate date;
  QByteArray raw;
  quint8 last = 0;

  template <class Io, class P>
  static void Transfer(Io& io, P& p) {
    io(1, p.number);
    io(1, p.text);
    io.List(1, p.values, 4);
    io(1, p.date);
    io(1, p.raw);
    io(1, p.last);
  }
  void Read(QDataStream& in, qint32 version) {
    VersionedStreamReader reader(in, version);
    Transfer(reader, *this);
  }
  void Write(QDataStream& out) const {
    VersionedStreamWriter writer(out);
    Transfer(writer, *this);
  }
  QString Print() const {
    return QStringLiteral("%1 %2 %3 %4 %5 %6")
        .arg(number)
        .arg(text.size())
        .arg(values.size() ? values.last() : -1)
        .arg(date.toString(Qt::ISODate), QString::fromLatin1(raw.toHex().left(8)))
        .arg(last);
  }
};

Piece MakePiece(int i) {
  Piece p;
  p.number = i * 7919;
  // Now and then longer than the small windows below.
  p.text = QString(i % 17 == 0 ? 700 + i % 5000 : i % 23, QChar(0x41 + i % 26));
  for (int k = 0; k < i % 40; ++k) p.values << i * 31 + k;
  p.date = QDate(2015, 1, 1).addDays(i);
  p.raw = QByteArray(i % 13 == 0 ? 300 : i % 5, char(i));
  p.last = quint8(i);
  return p;
}

QByteArray Records(int count) {
  QByteArray bytes;
  QDataStream out(&bytes, QIODevice::WriteOnly);
  out.setVersion(kStreamVersionCurrent);
  for (int i = 0; i < count; ++i) MakePiece(i).Write(out);
  return bytes;
}

// What reading `count` records gives: each record printed, then the stream status.
QStringList ReadRecords(RecordReadBuffer& buffer, int count) {
  QDataStream in(&buffer);
  in.setVersion(kStreamVersionCurrent);
  QStringList read;
  for (int i = 0; i < count && in.status() == QDataStream::Ok; ++i) {
    Piece p;
    p.Read(in, 1);
    read << p.Print();
  }
  read << QStringLiteral("status %1").arg(in.status());
  return read;
}

struct Memo final : RecordReadMemo {};
}  // namespace

// Whole files and files cut anywhere read the same through windows of any size as whole, and the
// digest of the bytes read is the file's.
TEST(PieceReads, RecordsReadAsFromTheWholeFile) {
  QTemporaryDir dir;
  const int count = 400;
  const QByteArray whole = Records(count);
  for (const int cut : {whole.size(), whole.size() - 1, whole.size() / 2 + 3, 5}) {
    const QByteArray bytes = whole.left(cut);
    const QString path = dir.filePath(QStringLiteral("pieces%1").arg(cut));
    ASSERT_TRUE(WriteFileBytes(path, bytes));
    QFile wholeFile(path);
    ASSERT_TRUE(wholeFile.open(QIODevice::ReadOnly));
    RecordReadBuffer wholeBuffer;
    ASSERT_TRUE(wholeBuffer.ReadAll(wholeFile));
    const QStringList expected = ReadRecords(wholeBuffer, count);
    for (const qint64 window : {qint64(64), qint64(1000), qint64(4099), qint64(bytes.size()) + 1}) {
      SCOPED_TRACE(QStringLiteral("cut %1, window %2").arg(cut).arg(window).toStdString());
      QFile file(path);
      ASSERT_TRUE(file.open(QIODevice::ReadOnly));
      Xxh64 digest;
      RecordReadBuffer buffer;
      ASSERT_TRUE(buffer.ReadInPieces(file, window, &digest));
      EXPECT_EQ(buffer.size(), bytes.size());
      EXPECT_LE(buffer.Left(), std::max<qint64>(window, 1024));
      EXPECT_EQ(ReadRecords(buffer, count), expected);
      ASSERT_TRUE(buffer.ReadToEnd());
      EXPECT_TRUE(buffer.atEnd());
      EXPECT_FALSE(buffer.ReadFailed());
      EXPECT_EQ(Xxh64::Hex(digest.Result()), Xxh64::HexOf(bytes.constData(), bytes.size()));
    }
  }
}

// Reading on moves the bytes: the memo that names them goes, and more than the file holds is
// neither read for nor made room for.
TEST(PieceReads, ReadingOnDropsTheMemoAndStopsAtTheEnd) {
  QTemporaryDir dir;
  const QByteArray bytes = Records(200);
  const QString path = dir.filePath(QStringLiteral("memo"));
  ASSERT_TRUE(WriteFileBytes(path, bytes));
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  RecordReadBuffer buffer;
  ASSERT_TRUE(buffer.ReadInPieces(file, 256));
  buffer.SetMemo(std::make_unique<Memo>());
  EXPECT_TRUE(buffer.Fill(100));
  EXPECT_NE(buffer.Memo(), nullptr);  // held already: nothing moved
  buffer.Skip(200);
  EXPECT_TRUE(buffer.Fill(100));
  EXPECT_EQ(buffer.Memo(), nullptr);
  EXPECT_EQ(buffer.pos(), 200);
  EXPECT_EQ(buffer.bytesAvailable(), bytes.size() - 200);
  EXPECT_EQ(QByteArray(buffer.Cursor(), 100), bytes.mid(200, 100));
  EXPECT_FALSE(buffer.Fill(bytes.size()));
  EXPECT_TRUE(buffer.Fill(bytes.size() - 200));  // the rest, in a window grown for it
  EXPECT_EQ(QByteArray(buffer.Cursor(), int(buffer.Left())), bytes.mid(200));
}

// A list file larger than the reader's window, named by the manifest: read in pieces and
// checked once read. A change anywhere refuses it as changed, also where the change makes a
// record unreadable first; the list is left as it was.
TEST(PieceReads, ExpectedListFileIsCheckedOnceRead) {
  QTemporaryDir dir;
  const RecordFileInfo info{"large.dat", 1, 0, false};
  QList<Piece*> pieces;
  for (int i = 0; i < 12000; ++i) pieces << new Piece(MakePiece(i));
  QString error;
  ASSERT_TRUE(WriteRecordList(dir.path(), info, pieces, WriteRecordMember<Piece>, &error)) << error.toStdString();
  const QString path = dir.filePath(QStringLiteral("large.dat"));
  const QByteArray bytes = ReadFileBytes(path);
  ASSERT_GT(bytes.size(), 5 << 20);
  const ExpectedRecordFile expected{bytes.size(), Xxh64::HexOf(bytes.constData(), bytes.size())};
  const auto readList = [&](QList<Piece*>& list) {
    SetExpectedRecordFiles({{path, expected}});
    qint32 version = -1;
    error.clear();
    const bool ok = ReadRecordList(dir.path(), info, list, version, ReadRecordMember<Piece>, &error);
    EXPECT_TRUE(TakeExpectedRecordFiles().isEmpty());
    return ok;
  };
  QList<Piece*> read;
  ASSERT_TRUE(readList(read)) << error.toStdString();
  ASSERT_EQ(read.size(), pieces.size());
  for (int i : {0, 1, 4321, 11999}) EXPECT_EQ(read.at(i)->Print(), pieces.at(i)->Print());
  qDeleteAll(read);

  struct Change {
    const char* what;
    qint64 at;
    QByteArray with;  // empty: the file ends at `at`
  };
  const Change changes[] = {
      {"a byte near the end", bytes.size() - 2, QByteArray(1, '\x5a')},
      {"a byte in the middle", bytes.size() / 2, QByteArray(1, '\x01')},
      {"a count made impossible", 8 + 4, QByteArray("\x7f\xff\xff\xff", 4)},
      {"bytes after the records", bytes.size(), QByteArray(3, 'x')},
      {"cut short", bytes.size() - 10, QByteArray()},
  };
  for (const Change& change : changes) {
    SCOPED_TRACE(change.what);
    QByteArray damaged = bytes;
    if (change.with.isEmpty())
      damaged.truncate(int(change.at));
    else
      damaged.replace(int(change.at), std::min<int>(change.with.size(), damaged.size() - int(change.at)), change.with);
    ASSERT_TRUE(WriteFileBytes(path, damaged));
    QList<Piece*> kept;
    EXPECT_FALSE(readList(kept));
    EXPECT_TRUE(kept.isEmpty());
    EXPECT_TRUE(error.contains(QStringLiteral("does not match the saved game"))) << error.toStdString();
  }
  qDeleteAll(pieces);
}
