// Contracts written into and read from the record buffers of the save files: the same bytes and
// values as the stream's own writer and reader, damaged and cut-off records included.
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "support/file_bytes.h"
#include "support/piece_bytes.h"
#include "support/stream_bytes.h"
#include "world/players/playerfileversions.h"
#include "world/records/contract.h"
#include "world/records/store/recordbuffer.h"
#include "world/records/store/recordfile.h"

namespace {
// Every stored item holds a value of its own, so that two items swapped or shifted show.
CContract DistinctContract(int noTradeTeams) {
  CContract c;
  c.index = 101;
  c.teamId = 102;
  c.status = 103;
  c.type = 104;
  c.terminationClauseLeague = 105;
  c.signingDate = QDate(2016, 7, 2);
  c.statusDate = QDate(2017, 6, 30);
  // Slot 27 comes to 1,000,189 - 2,000,000 = -999,811, so a negative salary passes through the
  // bytes as well; the step of 7 keeps the other values apart.
  for (int i = 0; i < CContract::kSalaryValues; ++i) c.salaries[i] = 1000000 + 7 * i - (i == 27 ? 2000000 : 0);
  c.yearSlots = 106;
  c.currentYear = 107;
  c.offerValueC = 108;
  c.daysToAnswer = -109;
  c.patience = 110;
  c.preferredOffer = true;
  c.extraAmount = 111;
  c.salaryDemand = 112;
  c.lengthDemand = 113;
  c.answerPending = true;
  c.agreed = false;
  c.responseLevel = 114;
  c.previousResponseLevel = 115;
  c.lengthVerdict = -116;
  c.moneyVerdict = 117;
  c.minorSalaryOk = false;
  c.fromFranchiseTeam = true;
  c.offerSheet = true;
  c.twoWayOffered = true;
  c.roleDemand = 118;
  c.ntcOffered = true;
  c.nmcOffered = false;
  c.fixedCapHit = 119;
  c.ntcDemand = false;
  c.nmcDemand = true;
  // Ids 3, 8, 13 and so on; none is negative, since the reader drops a negative id and the
  // rewritten bytes would then differ.
  for (int i = 0; i < noTradeTeams; ++i) c.noTradeTeams.append(3 + 5 * i);
  c.offerFlagA = true;
  c.clauseTeamId = 120;
  c.clauseAgeLimit = 121;
  c.lastAskedAverage = 122;
  c.answerAccepted = true;
  c.offerFlagB = true;
  c.bridgeDemand = true;
  c.roleOffered = 123;
  c.supplementaryRoleOffered = 124;
  c.supplementaryRoleDemand = 125;
  c.offerFlagC = true;
  c.minorOption = true;
  c.oneWayOnly = true;
  c.originLeagueCode = 126;
  c.originTeamId = 127;
  c.submitted = true;
  c.accepted = true;
  c.extension = true;
  c.active = false;
  c.draftPosition = 128;
  return c;
}

struct ReadResult {
  QDataStream::Status status = QDataStream::Ok;
  bool atEnd = false;
  QByteArray rewritten;  // the contracts read, written again through the stream
};

ReadResult Rewritten(QDataStream& in, int count, qint32 version, bool atEnd) {
  ReadResult result;
  QByteArray& bytes = result.rewritten;
  QDataStream out(&bytes, QIODevice::WriteOnly);
  // The loop does not stop at a failed read: a contract that got half its data or none is written
  // too, so the comparison covers what a damaged record leaves in the fields. Each round starts
  // from a new contract, so nothing carries over.
  for (int i = 0; i < count; ++i) {
    CContract c;
    c.Read(in, version);
    c.Write(out);
  }
  result.status = in.status();
  result.atEnd = atEnd;
  return result;
}

// Reads `count` contracts from `bytes` as the loads do: from a record file's buffer.
ReadResult ReadThroughFile(const QByteArray& bytes, int count, qint32 version) {
  // Declared before the reader, so on return the reader is destroyed first and the folder removed
  // after it; the result holds its own bytes.
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("contracts"));
  EXPECT_TRUE(WriteFileBytes(path, bytes));
  RecordFileReader reader;
  EXPECT_TRUE(reader.OpenRaw(path));
  ReadResult result = Rewritten(reader.Stream(), count, version, false);
  result.atEnd = reader.AtEnd();
  return result;
}

// The same through a plain stream on the bytes.
ReadResult ReadThroughStream(const QByteArray& bytes, int count, qint32 version) {
  QDataStream in(bytes);
  ReadResult result = Rewritten(in, count, version, false);
  result.atEnd = in.atEnd();
  return result;
}
}  // namespace

TEST(ContractBytes, BufferedWritesAndReadsGiveTheStreamsBytes) {
  // Lists of 2, 0 and 300 ids and a default contract in one run: a record read a byte too long or
  // too short spoils those behind it, and 300 ids take 1,200 bytes, far beyond a 64-byte piece.
  const QVector<CContract> contracts{DistinctContract(2), CContract(), DistinctContract(0), DistinctContract(300)};
  QByteArray expected;
  for (const CContract& c : contracts) expected += WriteBytes(c);

  const auto writeAll = [&](QDataStream& out) {
    for (const CContract& c : contracts) c.Write(out);
  };
  // A piece of 3 bytes is shorter than one four-byte item, 64 breaks off within a record, and 1 <<
  // 20 holds all of them at once.
  for (qint64 piece : {3, 64, 1 << 20}) EXPECT_EQ(WriteInPieces(piece, writeAll), expected) << piece;

  const ReadResult read = ReadThroughFile(expected, contracts.size(), PlayerFileVersion::kCurrent);
  EXPECT_EQ(read.status, QDataStream::Ok);
  EXPECT_TRUE(read.atEnd);
  EXPECT_EQ(read.rewritten, expected);
}

TEST(ContractBytes, DamagedRecordsReadAsTheStreamReadsThem) {
  const QByteArray one = WriteBytes(DistinctContract(2));
  const QByteArray two = one + WriteBytes(DistinctContract(1));
  // Offsets of the salary count and of the no-trade count.
  constexpr int kSalaryCountAt = 4 + 4 + 2 + 2 + 4 + 12 + 8;
  // The table begins after the four-byte count, and 57 bytes of fixed items lie between its end
  // and the no-trade count; a new item in between changes the 57.
  constexpr int kNoTradeCountAt = kSalaryCountAt + 4 + 4 * CContract::kSalaryValues + 57;
  // The damage goes into the first of two records, so the second shows where each reader goes on
  // afterwards.
  auto patched = [&](int at, qint32 value) {
    QByteArray bytes = two;
    QDataStream patch(&bytes, QIODevice::ReadWrite);
    patch.device()->seek(at);
    patch << value;
    return bytes;
  };
  ASSERT_EQ(patched(kNoTradeCountAt, 2), two);  // the offset names the count

  struct Case {
    const char* what;
    QByteArray bytes;
  };
  // The cut at kNoTradeCountAt + 6 keeps the four-byte count of 2 and half of the first id. A
  // count of 60,000 ids would need 240,000 bytes, far more than the file holds.
  const Case cases[] = {
      {"salary count above the table", patched(kSalaryCountAt, 29)},
      {"negative salary count", patched(kSalaryCountAt, -1)},
      {"shorter salary table", patched(kSalaryCountAt, 3)},
      {"negative no-trade count", patched(kNoTradeCountAt, -1)},
      {"no-trade count beyond the file", patched(kNoTradeCountAt, 60000)},
      {"cut in the fixed items", two.left(20)},
      {"cut in the no-trade list", one.left(kNoTradeCountAt + 6)},
      {"cut in the last item", two.left(two.size() - 1)},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    const ReadResult stream = ReadThroughStream(k.bytes, 2, PlayerFileVersion::kCurrent);
    const ReadResult file = ReadThroughFile(k.bytes, 2, PlayerFileVersion::kCurrent);
    // The plain stream is the yardstick: no case states a fixed status, just that both ways agree
    // on status, end and contents.
    EXPECT_EQ(file.status, stream.status);
    EXPECT_EQ(file.atEnd, stream.atEnd);
    EXPECT_EQ(file.rewritten, stream.rewritten);
  }
}
