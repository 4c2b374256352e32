// Records written straight into a record buffer, in pieces as small as a few bytes, give the
// bytes the stream's own writers give, and read back through a record file as they were.
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <functional>
#include <utility>

#include "fixtures/fixture_world.h"
#include "support/file_bytes.h"
#include "support/piece_bytes.h"
#include "support/stream_bytes.h"
#include "world/players/player.h"
#include "world/records/game.h"
#include "world/records/message.h"
#include "world/records/statlines.h"
#include "world/records/store/recordbuffer.h"
#include "world/records/store/recordfile.h"
#include "world/staff/coachrecordline.h"
#include "world/staff/personal.h"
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

  // A news record has no versioned reader: only its bytes are compared, with a date and without.
  CMessage message;
  message.messageId = 31;
  message.playerSlots[4] = 9;
  message.leagueSlots[1] = 2;
  message.recipientId = -1;
  message.deleted = true;
  message.typeByte = 200;
  for (const QDate& date : {QDate(), QDate(2016, 3, 1)}) {
    SCOPED_TRACE(date.toString(Qt::ISODate).toStdString());
    message.date = date;
    const QByteArray expected = WriteBytes(message);
    ASSERT_FALSE(expected.isEmpty());
    for (qint64 piece : {3, 1 << 20})
      EXPECT_EQ(WriteInPieces(piece, [&](QDataStream& out) { message.Write(out); }), expected);
  }
}

// Player and staff records, and the stat lines and transactions of a player, are written into a
// record buffer in runs of values put without a check, behind room made for a whole run: the bytes are the stream's in
// pieces of any size, and a sink that refuses a piece fails the buffer without a write leaving its room.
TEST(RecordWriters, PlayerAndStaffRunsGiveTheStreamsBytes) {
  FixtureWorld world;
  CPlayer* player = world.AddPlayer(kNoIndex);
  player->auxTextA = QStringLiteral("Notes \u00e9t\u00e9");
  player->birthDate = QDate(1996, 2, 29);
  player->contracts.resize(2);
  player->contracts[1].SetSalary(3, 0, 1250000);
  player->rights = {{0, 7}, {3, -1}};
  player->injuryHistory = {4, 5, 6};
  player->moodEvents = {1, 30};
  auto* seasonLine = new CSkaterStatLine();
  seasonLine->tournament = -1;
  seasonLine->plusMinus = -4;
  seasonLine->storedValues[2] = 0.25;
  seasonLine->shots = 65535;
  player->skaterSeasonLines.append(seasonLine);
  auto* gameLine = new CSkaterGameLine();
  gameLine->gameId = 812;
  gameLine->goals = 2;
  gameLine->plusMinus = -3;
  gameLine->offIceGoalsAgainst = 65535;
  gameLine->offIceTime = 1234;
  gameLine->gameScore = 1.75;
  player->skaterGameLines.append(gameLine);
  auto* goalieLine = new CGoalieGameLine();
  goalieLine->secondsPlayed = 3600;
  goalieLine->extraCounts[1] = 7;
  goalieLine->gameScore = -0.5;
  player->goalieGameLines.append(goalieLine);
  auto* goalieSeason = new CGoalieStatLine();
  goalieSeason->gamesStarted = 60;
  goalieSeason->gameScoreSum = 12.5;
  player->goalieSeasonLines.append(goalieSeason);
  auto* transaction = new CPlayerTransaction();
  transaction->text = QStringLiteral("Signed");
  player->transactionHistory.append(transaction);

  CPersonal* staff = world.AddStaff(2);
  staff->shortList = {player, nullptr, player};
  staff->trainingSchedules.resize(2);
  staff->trainingSchedules[1].name = QStringLiteral("Power skating");
  staff->assignmentValues = {0.5, -2.25};
  staff->seasonRecords.append(new CoachRecordLine());

  for (const auto& [what, write] : {std::pair<const char*, std::function<void(QDataStream&)>>{
                                        "player", [&](QDataStream& out) { player->Write(out); }},
                                    {"staff", [&](QDataStream& out) { staff->Write(out); }}}) {
    SCOPED_TRACE(what);
    QByteArray expected;
    {
      QDataStream out(&expected, QIODevice::WriteOnly);
      write(out);  // not a record buffer: the stream writer's bytes
    }
    ASSERT_GT(expected.size(), 100);
    for (qint64 piece : {1, 3, 64, 1 << 20}) {
      SCOPED_TRACE(piece);
      EXPECT_EQ(WriteInPieces(piece,
                              [&](QDataStream& out) {
                                for (int i = 0; i < 3; ++i) write(out);
                              }),
                expected + expected + expected);
    }
    RecordWriteBuffer refused;
    int pieces = 0;
    refused.SetSink([&](const char*, qint64) { return ++pieces == 1; }, 16);
    QDataStream out(&refused);
    out.setVersion(QDataStream::Qt_5_15);
    for (int i = 0; i < 3; ++i) write(out);
    EXPECT_TRUE(refused.Failed());
    EXPECT_FALSE(refused.Drain());
  }
}
}  // namespace
