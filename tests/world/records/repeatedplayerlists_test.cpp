// The team file's lists of players written under one table of player ids, where each club's
// lists repeat the club before's in part: the same bytes as the ids read from the records.
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <memory>

#include "fixtures/fixture_world.h"
#include "support/file_bytes.h"
#include "support/piece_bytes.h"
#include "world/players/player.h"
#include "world/players/playeridtable.h"
#include "world/records/store/recordfile.h"
#include "world/records/store/worldlists.h"
#include "world/teams/team.h"
#include "world/teams/teamfileversions.h"

namespace {
// Clubs whose candidate lists repeat the one before entry for entry, in part, in whole, or not
// at all: a changed entry, a run moved one place on, a null where a player was, shorter, empty,
// longer, and a record outside the player list; their goalies vary the same way.
struct RepeatingLists {
  RepeatingLists() {
    world.AddLeague(QStringLiteral("League"));
    for (int i = 0; i < 60; ++i) world.AddPlayer();
    outside->id = 17;
    QList<CPlayer*> base;
    for (int i = 0; i < 40; ++i) base.append(g_PlayerList.at((i * 7) % 60));
    base[12] = nullptr;
    base[30] = outside.get();

    QList<CPlayer*> changed = base;
    changed[5] = g_PlayerList.at(59);
    changed[12] = g_PlayerList.at(1);
    changed[25] = nullptr;
    changed.insert(18, g_PlayerList.at(2));  // the rest one place on
    QList<CPlayer*> oneChanged = base;
    oneChanged[7] = g_PlayerList.at(58);  // the last of a block of entries compared at once
    QList<CPlayer*> longer = base;
    for (int i = 40; i < 60; ++i) longer.append(g_PlayerList.at(i));

    const QList<QList<CPlayer*>> lists = {base, base, changed, base.mid(0, 9), {}, longer, base, oneChanged};
    for (const QList<CPlayer*>& list : lists) {
      CTeam* team = world.AddTeam(0);
      team->signingCandidates = list;
      team->goalies = list.mid(0, 3);
      teams.append(team);
    }
    teams[3]->goalies.append(outside.get());
  }
  QByteArray Written(qint64 piece) const {
    return WriteInPieces(piece, [this](QDataStream& out) {
      for (const CTeam* team : teams) team->Write(out);
    });
  }
  QByteArray ThroughStream() const {
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setVersion(QDataStream::Qt_5_15);
    for (const CTeam* team : teams) team->Write(out);
    return bytes;
  }

  FixtureWorld world;
  QList<CTeam*> teams;
  std::unique_ptr<CPlayer> outside = std::make_unique<CPlayer>();
};

// Each team's candidates and goalies as the records in `in` read them.
QList<QList<CPlayer*>> ReadLists(QDataStream& in, int teams) {
  QList<QList<CPlayer*>> lists;
  for (int i = 0; i < teams; ++i) {
    CTeam team;
    team.Read(in, TeamFileVersion::kCurrent);
    EXPECT_EQ(in.status(), QDataStream::Ok) << i;
    lists << team.signingCandidates << team.goalies;
  }
  return lists;
}
}  // namespace

TEST(RepeatedPlayerLists, ListsThatRepeatTheClubBeforeWriteTheIdsOfTheirRecords) {
  RepeatingLists w;
  const QByteArray expected = w.Written(1 << 20);  // no table: every id from its record
  {
    const PlayerIdTable ids;
    for (qint64 piece : {3, 1 << 20}) EXPECT_EQ(w.Written(piece), expected) << piece;
    const PlayerIdTable inner;  // a table of its own, kept lists too
    EXPECT_EQ(w.ThroughStream(), expected);
  }

  // The lists kept for repeats go with their table: ids changed since are written as they are.
  std::swap(g_PlayerList[3]->id, g_PlayerList[21]->id);
  w.outside->id = 18;
  const QByteArray renumbered = w.Written(1 << 20);
  EXPECT_NE(renumbered, expected);
  {
    const PlayerIdTable ids;
    EXPECT_EQ(w.Written(64), renumbered);
  }
  std::swap(g_PlayerList[3]->id, g_PlayerList[21]->id);
}

TEST(RepeatedPlayerLists, ListsReadFromTheBytesOfTheClubBeforeAreTheListsTheirIdsName) {
  RepeatingLists w;
  w.teams.append(w.teams.at(1));  // the same bytes again after a list that differs
  const QByteArray bytes = w.Written(1 << 20);
  QDataStream stream(bytes);  // read entry by entry, nothing kept
  const QList<QList<CPlayer*>> expected = ReadLists(stream, w.teams.size());
  ASSERT_EQ(expected.at(2), expected.at(0));
  ASSERT_NE(expected.at(4), expected.at(2));

  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("teams"));
  ASSERT_TRUE(WriteFileBytes(path, bytes));
  RecordFileReader reader;
  ASSERT_TRUE(reader.OpenRaw(path));
  EXPECT_EQ(ReadLists(reader.Stream(), w.teams.size()), expected);
  EXPECT_EQ(reader.BytesLeft(), 0);

  // The next file in the same buffer keeps nothing of this one: the ids now name other players.
  std::swap(g_PlayerList[3], g_PlayerList[21]);
  ASSERT_TRUE(reader.OpenRaw(path));
  QList<QList<CPlayer*>> swapped = expected;
  for (QList<CPlayer*>& list : swapped)
    for (CPlayer*& player : list)
      if (player == g_PlayerList[3] || player == g_PlayerList[21])
        player = player == g_PlayerList[3] ? g_PlayerList[21] : g_PlayerList[3];
  EXPECT_EQ(ReadLists(reader.Stream(), w.teams.size()), swapped);
  std::swap(g_PlayerList[3], g_PlayerList[21]);
}
