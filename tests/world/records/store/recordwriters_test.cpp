// Records written straight into a record buffer, in pieces as small as a few bytes, give the
// bytes the stream's own writers give, and read back through a record file as they were.
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "fixtures/fixture_world.h"
#include "support/file_bytes.h"
#include "support/piece_bytes.h"
#include "support/stream_bytes.h"
#include "world/players/player.h"
#include "world/records/game.h"
#include "world/records/store/recordbuffer.h"
#include "world/records/store/recordfile.h"
#include "world/staff/coachrecordline.h"
#include "world/staff/trainingschedule.h"
#include "world/teams/teamhistoryentry.h"

namespace {
// Reads `record` from a file holding `bytes`, through the record buffer the loads use.
template <class T>
bool ReadFromFile(T& record, const QByteArray& bytes) {
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("record"));
  if (!WriteFileBytes(path, bytes)) return false;
  RecordFileReader reader;
  if (!reader.OpenRaw(path)) return false;
  record.Read(reader.Stream());
  return reader.Ok() && reader.AtEnd();
}

template <class T>
void ExpectSameBytes(const T& record, const char* what) {
  SCOPED_TRACE(what);
  const QByteArray expected = WriteBytes(record);
  ASSERT_FALSE(expected.isEmpty());
  for (qint64 piece : {3, 64, 1 << 20}) {
    SCOPED_TRACE(piece);
    EXPECT_EQ(WriteInPieces(piece, [&](QDataStream& out) { record.Write(out); }), expected);
  }
  T read;
  ASSERT_TRUE(ReadFromFile(read, expected));
  EXPECT_EQ(WriteBytes(read), expected);
}

TEST(RecordWriters, StraightWritesGiveTheStreamsBytes) {
  FixtureWorld world;
  CPlayer* dressed = world.AddPlayer(kNoIndex);

  CGame game;
  game.id = 17;
  game.date = QDate(2015, 1, 3);
  game.played = true;
  game.homeGoals = 65535;
  game.attendance = -2;
  game.type = CGame::kPlayoffs;
  game.stars[2] = 13;
  game.statsTable1.values = {1, -2, 3};
  game.statsTable1.entries = 1;
  game.textLines = QStringList{QStringLiteral("First line"), QString(), QStringLiteral("Zweite Zeile \u00e4")};
  CGameEvent goal;
  goal.kind = 2;
  goal.person4 = 44;
  goal.extra2 = 9;
  game.AddEvent(goal);
  game.dressedPlayers = {dressed};
  game.ticketPrice = 54.25;
  ExpectSameBytes(game, "game");
  ExpectSameBytes(CGame(), "game without a date");

  CTrainingSchedule schedule;
  schedule.index = 3;
  schedule.name = QStringLiteral("Power skating");
  schedule.intensities[7] = 9;
  schedule.focus[0] = 2;
  schedule.assignedCoach = 41;
  ExpectSameBytes(schedule, "training schedule");

  CoachRecordLine line;
  line.season = 2015;
  line.tournament = -1;
  line.title = true;
  line.points = 98;
  ExpectSameBytes(line, "coach record line");

  CTeamHistoryEntry entry(7);
  entry.season = 2014;
  entry.seasonName = QStringLiteral("Season 2014");
  entry.champion = true;
  entry.seasonCounters[0] = 82;
  entry.seasonRank = -1;
  entry.closingFlags[1] = true;
  entry.seasonAverageAttendance = 18000;
  entry.seasonLine.key = 2014;
  entry.seasonLine.Counter(1) = 50;
  ExpectSameBytes(entry, "team history entry");
}
}  // namespace
