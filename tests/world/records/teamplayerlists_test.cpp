// The teams' lists of players in the team file: written as ids from the table of player ids or
// from the records, read from the file's buffer or through the stream, with the same bytes and
// lists either way; and record files hashed while they are read.
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <memory>

#include "fixtures/fixture_world.h"
#include "support/file_bytes.h"
#include "support/piece_bytes.h"
#include "support/stream_bytes.h"
#include "world/players/player.h"
#include "world/players/playeridtable.h"
#include "world/records/store/filehash.h"
#include "world/records/store/recordfile.h"
#include "world/records/store/worldlists.h"
#include "world/teams/team.h"
#include "world/teams/teamfileversions.h"

namespace {
// A world of 40 players, one of them missing from the list, and a team whose lists hold players
// in no order, nulls, and players whose ids name nobody: one not in the list (a retired
// player's record), one with an id past the list's end and one with a negative id.
struct ListsWorld {
  ListsWorld() {
    world.AddLeague(QStringLiteral("League"));
    team = world.AddTeam(0);
    for (int i = 0; i < 40; ++i) world.AddPlayer(0);
    delete g_PlayerList.at(7);
    g_PlayerList[7] = nullptr;
    outside->id = 12;  // the id of a player in the list: written as its own id
    beyond->id = 5000;
    negative->id = -3;
    for (int i = 39; i >= 0; i -= 3) team->signingCandidates.append(g_PlayerList.at(i));
    team->signingCandidates.append({nullptr, outside.get(), beyond.get(), negative.get(), g_PlayerList.at(2)});
    for (int i = 0; i < 40; i += 2) team->signingCandidates.append(g_PlayerList.at(i));
    team->goalies = {g_PlayerList.at(1), nullptr};
    team->reserveList = {beyond.get()};
  }
  // The pointer a read gives for each entry of `list`: the player the written id names.
  static QList<CPlayer*> AsRead(const QList<CPlayer*>& list) {
    QList<CPlayer*> read;
    for (const CPlayer* player : list) read.append(player ? GetPlayerByIndex(player->id) : nullptr);
    return read;
  }

  FixtureWorld world;
  CTeam* team = nullptr;
  std::unique_ptr<CPlayer> outside = std::make_unique<CPlayer>(), beyond = std::make_unique<CPlayer>(),
                           negative = std::make_unique<CPlayer>();
};

struct ReadTeam {
  QDataStream::Status status = QDataStream::Ok;
  QList<CPlayer*> candidates, goalies, reserves;
};

ReadTeam Lists(QDataStream& in) {
  CTeam team;
  team.Read(in, TeamFileVersion::kCurrent);
  return {in.status(), team.signingCandidates, team.goalies, team.reserveList};
}

ReadTeam ReadThroughFile(const QByteArray& bytes) {
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("team"));
  EXPECT_TRUE(WriteFileBytes(path, bytes));
  RecordFileReader reader;
  EXPECT_TRUE(reader.OpenRaw(path));
  return Lists(reader.Stream());
}

ReadTeam ReadThroughStream(const QByteArray& bytes) {
  QDataStream in(bytes);
  return Lists(in);
}

void ExpectSame(const ReadTeam& a, const ReadTeam& b) {
  EXPECT_EQ(a.status, b.status);
  EXPECT_EQ(a.candidates, b.candidates);
  EXPECT_EQ(a.goalies, b.goalies);
  EXPECT_EQ(a.reserves, b.reserves);
}
}  // namespace

TEST(TeamPlayerLists, IdsAreWrittenAlikeWithOrWithoutTheTable) {
  ListsWorld w;
  const auto writeTeam = [&](QDataStream& out) { w.team->Write(out); };
  const QByteArray expected = WriteBytes(*w.team);
  for (qint64 piece : {3, 64, 1 << 20}) EXPECT_EQ(WriteInPieces(piece, writeTeam), expected) << piece;
  {
    const PlayerIdTable ids;
    EXPECT_EQ(WriteBytes(*w.team), expected);
    for (qint64 piece : {3, 1 << 20}) EXPECT_EQ(WriteInPieces(piece, writeTeam), expected) << piece;
  }

  // The ids written name the players a load finds.
  const ReadTeam read = ReadThroughFile(expected);
  EXPECT_EQ(read.status, QDataStream::Ok);
  EXPECT_EQ(read.candidates, ListsWorld::AsRead(w.team->signingCandidates));
  EXPECT_EQ(read.candidates.at(14), nullptr);
  EXPECT_EQ(read.candidates.at(15), g_PlayerList.at(12));  // the record outside the list, by its id
  EXPECT_EQ(read.candidates.at(16), nullptr);
  EXPECT_EQ(read.candidates.at(17), nullptr);
  EXPECT_EQ(read.reserves, QList<CPlayer*>({nullptr}));
  ExpectSame(read, ReadThroughStream(expected));
}

TEST(TeamPlayerLists, TheTableGivesEachPlayersIdWhileItLives) {
  ListsWorld w;
  EXPECT_EQ(PlayerIdTable::Active(), nullptr);
  {
    const PlayerIdTable ids;
    EXPECT_EQ(PlayerIdTable::Active(), &ids);
    for (const CPlayer* player : g_PlayerList) {
      if (player) {
        EXPECT_EQ(ids.IdOf(player), player->id);
      }
    }
    EXPECT_EQ(ids.IdOf(w.outside.get()), 12);  // not in the list: read from the record
    EXPECT_EQ(ids.IdOf(w.negative.get()), -3);
    {
      const PlayerIdTable inner;
      EXPECT_EQ(PlayerIdTable::Active(), &inner);
    }
    EXPECT_EQ(PlayerIdTable::Active(), &ids);
  }
  EXPECT_EQ(PlayerIdTable::Active(), nullptr);
  // Over an empty list every id is read from its record.
  const QList<CPlayer*> players = g_PlayerList;
  g_PlayerList.clear();
  {
    const PlayerIdTable empty;
    EXPECT_EQ(empty.IdOf(w.outside.get()), 12);
    EXPECT_EQ(empty.IdOf(players.at(3)), 3);
  }
  g_PlayerList = players;
}

// A record cut anywhere, or with a list count the file cannot hold, reads from the file's buffer
// as the stream reads it.
TEST(TeamPlayerLists, CutAndDamagedRecordsReadAsTheStreamReadsThem) {
  ListsWorld w;
  const QByteArray bytes = WriteBytes(*w.team);
  // The candidate list: its count, then its ids.
  QByteArray ids;
  {
    QDataStream out(&ids, QIODevice::WriteOnly);
    out << qint32(w.team->signingCandidates.size());
    for (const CPlayer* player : w.team->signingCandidates) out << (player ? player->id : qint32(-1));
  }
  const int countAt = bytes.indexOf(ids);
  ASSERT_GT(countAt, 0);
  ASSERT_EQ(bytes.indexOf(ids, countAt + 1), -1);
  auto patched = [&](qint32 count) {
    QByteArray damaged = bytes;
    QDataStream patch(&damaged, QIODevice::ReadWrite);
    patch.device()->seek(countAt);
    patch << count;
    return damaged;
  };
  for (qint32 count : {-1, 1 << 21, 1 << 19, 0, 3}) {
    SCOPED_TRACE(count);
    const QByteArray damaged = patched(count);
    ExpectSame(ReadThroughFile(damaged), ReadThroughStream(damaged));
  }
  for (int cut : {countAt + 2, countAt + 4, countAt + 9, countAt + ids.size() - 1, int(bytes.size()) - 1}) {
    SCOPED_TRACE(cut);
    const ReadTeam file = ReadThroughFile(bytes.left(cut));
    EXPECT_NE(file.status, QDataStream::Ok);
    ExpectSame(file, ReadThroughStream(bytes.left(cut)));
  }
}

// The hash of a file read in many pieces is that of its bytes: a file the save's manifest names
// opens when it is unchanged and is refused when one byte changed.
TEST(TeamPlayerLists, ExpectedFilesAreHashedAsTheyAreRead) {
  QByteArray known(1000, Qt::Uninitialized);
  for (int i = 0; i < known.size(); ++i) known[i] = char(i * 37 + i / 11);
  EXPECT_EQ(Xxh64::HexOf(known.constData(), known.size()), QByteArray("ee6830d57d721f71"));

  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("large.dat"));
  QByteArray bytes((3 << 20) + 5, Qt::Uninitialized);
  for (int i = 0; i < bytes.size(); ++i) bytes[i] = char(i * 131 + i / 4099);
  ASSERT_TRUE(WriteFileBytes(path, bytes));
  const ExpectedRecordFile expected{bytes.size(), Xxh64::HexOf(bytes.constData(), bytes.size())};
  {
    SetExpectedRecordFiles({{path, expected}});
    RecordFileReader reader;
    EXPECT_TRUE(reader.OpenRaw(path)) << reader.Error().toStdString();
    EXPECT_EQ(reader.BytesLeft(), bytes.size());
    EXPECT_TRUE(TakeExpectedRecordFiles().isEmpty());
  }
  QByteArray changed = bytes;
  changed[(2 << 20) + 1] = char(changed.at((2 << 20) + 1) ^ 1);
  ASSERT_TRUE(WriteFileBytes(path, changed));
  SetExpectedRecordFiles({{path, expected}});
  RecordFileReader reader;
  EXPECT_FALSE(reader.OpenRaw(path));
  EXPECT_TRUE(reader.Error().contains(QStringLiteral("does not match the saved game"))) << reader.Error().toStdString();
  EXPECT_TRUE(TakeExpectedRecordFiles().isEmpty());
}
