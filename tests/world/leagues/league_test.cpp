/*
 * Checks that league records survive a round trip through their data files, that older file
 * formats still load, and that damaged input is refused. The file tests fill the global record
 * lists through a fixture world, produce bytes with the real writers or by hand with QDataStream,
 * read them back and compare the lists. Teams and players stay in memory while league-side records
 * are dropped and reloaded, because the loaded records refer to them. Further tests cover the
 * per-team part of a league, which carries one team's waiver entries and trading-block players,
 * and the block's rule against duplicates.
 */
#include "world/leagues/league.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "fixtures/fixture_world.h"
#include "world/leagues/award.h"
#include "world/leagues/draft.h"
#include "world/leagues/leagueevent.h"
#include "world/leagues/leaguefileversions.h"
#include "world/leagues/tournament.h"
#include "world/players/player.h"
#include "world/records/database/database.h"
#include "world/records/game.h"
#include "world/records/penaltytype.h"
#include "world/records/store/worldlists.h"

namespace {
// The chain stops at the first writer that fails, so the files after it are not written and the
// error stays as that writer left it.
bool SaveLeagueFiles(const QString& folder, QString* error) {
  return WriteLeaguesFile(folder, error) && WriteTournamentsFile(folder, error) && WriteDraftsFile(folder, error) &&
         WriteLeagueEventsFile(folder, error);
}

// Reads in the order SaveLeagueFiles writes and stops at the first failure. Teams and players must
// already be in their lists, since the records refer to them.
bool LoadLeagueFiles(const QString& folder, QString* error) {
  return ReadLeaguesFile(folder, error) && ReadTournamentsFile(folder, error) && ReadDraftsFile(folder, error) &&
         ReadLeagueEventsFile(folder, error);
}

// Drops the records these files hold; teams and players stay for the references.
void DropLeagueRecords() {
  // qDeleteAll frees the objects but leaves their pointers in the list, so each list is cleared
  // right after. Pointers to these records taken earlier dangle once this function has run.
  qDeleteAll(g_LeagueList);
  g_LeagueList.clear();
  qDeleteAll(g_TournamentList);
  g_TournamentList.clear();
  qDeleteAll(g_DraftList);
  g_DraftList.clear();
  qDeleteAll(g_LeagueEventList);
  g_LeagueEventList.clear();
}

// A file that cannot be opened gives an empty array, so a caller comparing two files must also
// check that the bytes are not empty.
QByteArray FileBytes(const QString& folder, const char* name) {
  QFile file(QDir(folder).filePath(QLatin1String(name)));
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Opening with WriteOnly truncates, so one folder can serve several rounds. ASSERT_TRUE needs a
// function returning void, and on failure it leaves this helper, not the calling test. The file is
// closed and flushed when the helper returns.
void WriteFile(const QString& folder, const char* name, const QByteArray& bytes) {
  QFile file(QDir(folder).filePath(QLatin1String(name)));
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(bytes);
}

// One league record in the layout of an old format, with markers in the fields that follow
// the gated items so that a misaligned read shows.
void WriteOldLeagueRecord(QDataStream& out, qint32 version) {
  // The id takes 4 bytes and the flags one byte each. Together with the three texts below they fix
  // the offset that the damaged-file test computes, so a change here must be matched there.
  out << qint32(0) << false << true << false;
  out << QStringLiteral("Old League") << QStringLiteral("OL") << QStringLiteral("Old Cup");
  out << qint32(1) << QStringLiteral("West");
  out << qint32(0);                                           // divisions
  out << qint32(0) << quint16(0);                             // structure history
  out << qint32(0) << quint16(0) << qint32(0) << quint16(0);  // name histories
  out << quint16(2) << quint16(3) << 0.5 << qint32(0) << qint32(0);
  for (int i = 0; i < 17; ++i) out << 1.0;
  out << qint32(-1) << qint32(-1) << quint16(9999) << qint32(-1) << quint16(0);
  out << qint32(2010) << qint32(6) << qint32(30);
  // Format 0 stores the per-league values here as index and value pairs: 4 numbers follow, (1, 7)
  // and (3, 2). In a world of six leagues they load as {0, 7, 0, 2, 0, 0}.
  if (version == 0) out << qint32(4) << qint32(1) << qint32(7) << qint32(3) << qint32(2) << quint16(4);
  out << qint32(0);                // schedule
  out << qint32(0) << quint16(0);  // waivers
  out << qint32(-1) << qint32(-1);
  for (int i = 0; i < 20; ++i) out << quint16(0);
  out << qint32(0);  // trading block
  out << qint32(-1) << quint16(50);
  out << qint32(0) << qint32(0);  // name lists
  out << quint16(2) << quint16(7) << quint16(13) << 15.0;
  out << qint32(0);  // penalty types
  for (int i = 0; i < 14; ++i) out << qint32(0);
  for (int i = 0; i < 18; ++i) out << quint16(0);
  out << qint32(0);  // awards
  out << quint16(11) << quint16(22);
  // The item is 2 bytes wide before format 2 and 8 bytes from then on, so a reader taking the
  // wrong width would shift everything after it.
  if (version < 2)
    out << quint16(77);
  else
    out << 2.5;
  out << QDate(2010, 10, 1) << quint16(3) << false;
  out << quint16(0) << quint16(0) << quint16(0) << quint16(0) << quint16(0) << qint32(0) << quint16(1);
  out << quint16(0) << quint16(0) << qint32(-1);
  for (int i = 0; i < 5; ++i) out << quint16(0);
  out << 0.0 << quint16(0) << qint32(-1);
  // From format 1 the per-league values are a plain counted list at this place, here one value,
  // 42.
  if (version >= 1) out << qint32(1) << qint32(42);
  out << qint32(-1) << false;
  if (version >= 4) out << quint16(9);
  if (version >= 5) out << qint32(5);
  out << quint16(123) << quint16(124) << quint16(125);
  // Later items at their defaults, then the newest ones with markers.
  if (version >= LeagueFileVersion::kWithLeftUnplayed) out << false;
  if (version >= LeagueFileVersion::kWithWaiversSuspended) out << false;
  if (version >= LeagueFileVersion::kWithExtraDate2) out << QDate(2017, 7, 1);
  if (version >= LeagueFileVersion::kWithEventRates) {
    // The rates come from a default-constructed league, so the same expected values hold whether
    // the reader takes them from the file or leaves the defaults.
    const CLeague defaults;
    out << defaults.eventRateBase << defaults.fightsPerGame << defaults.eventRate2 << defaults.eventRate3
        << defaults.eventRate4 << defaults.eventRate5;
  }
  if (version >= LeagueFileVersion::kWithTradeRate) out << 9999.0 << quint16(2);
}

QByteArray OldLeaguesFile(qint32 version) {
  QByteArray bytes;
  QDataStream out(&bytes, QIODevice::WriteOnly);
  // The stream version matters for the dates: QDataStream writes a QDate in 4 bytes in the Qt 4.8
  // format and in 8 bytes in the Qt 5 formats.
  out.setVersion(version < 6 ? QDataStream::Qt_4_8 : QDataStream::Qt_5_15);
  // The 8-byte header holds the format number and the record count, here one league.
  out << version << qint32(1);
  WriteOldLeagueRecord(out, version);
  return bytes;
}
}  // namespace

// Comparing the two saves byte by byte covers fields that no expectation below names; the
// expectations then show that the loaded values are the intended ones and not merely stable.
TEST(LeagueFiles, WorldSavedReadAndSavedAgainIsByteIdentical) {
  FixtureWorld world;
  const TwoLeagueWorld w = world.BuildTwoLeagueWorld();
  // Teams and players stay; the rest is read back at the indexes it had.
  const int northIndex = w.north->id, southIndex = w.south->id, playoffsIndex = w.playoffs->id;
  // Indexes and player lists are copied out now because the league, draft and event objects behind
  // w are deleted before the reload. The player pointers stay valid, as players are not dropped.
  const int draftIndex = w.draft->id, deadlineSlot = w.tradingDeadline->slotIndex;
  const QList<CPlayer*> northBlock = w.north->tradingBlock, prospects = w.draft->prospects;
  // Both values differ from the defaults of 0.0 and 0, so a field left unread would show.
  w.north->tradeRate = 9999.0;
  w.north->statusValue = 2;
  QTemporaryDir first, second;
  QString error;
  ASSERT_TRUE(SaveLeagueFiles(first.path(), &error)) << error.toStdString();
  DropLeagueRecords();
  ASSERT_TRUE(LoadLeagueFiles(first.path(), &error)) << error.toStdString();
  ASSERT_TRUE(SaveLeagueFiles(second.path(), &error)) << error.toStdString();
  for (const char* name : {"leagues.dat", "tournaments.dat", "draft.dat", "league_event.dat"}) {
    const QByteArray bytes = FileBytes(first.path(), name);
    // Without this check two files that could not be opened would both give empty bytes and pass
    // as equal.
    EXPECT_FALSE(bytes.isEmpty()) << name;
    EXPECT_EQ(bytes, FileBytes(second.path(), name)) << name;
  }

  ASSERT_EQ(g_LeagueList.size(), 2);
  const CLeague* north = GetLeagueByIndex(northIndex);
  EXPECT_EQ(north->tradingBlock.size(), 2);
  // Comparing pointers works because the reader has to find the same player objects that stayed in
  // memory.
  EXPECT_EQ(north->tradingBlock, northBlock);
  EXPECT_EQ(north->schedule.size(), 3);
  ASSERT_NE(north->extraGame, nullptr);
  EXPECT_EQ(north->extraGame->type, 4);
  ASSERT_EQ(north->awards.size(), 2);
  EXPECT_EQ(north->awards.at(0)->winners, (QList<qint32>{-1, 2013, 3, 0, -1, 2014, 0, 0}));
  EXPECT_FALSE(north->awards.at(1)->secondFlag);
  EXPECT_TRUE(north->awards.at(1)->isEnabled);
  EXPECT_EQ(north->penaltyTypes.at(1)->name, QStringLiteral("Fighting"));
  EXPECT_EQ(north->penaltyTypes.at(1)->weight3, 1.5);
  // The unused pair of -1 values is kept by the round trip, not trimmed.
  EXPECT_EQ(north->waiverSlots, (QVector<qint32>{1, 3, -1, -1}));
  EXPECT_EQ(north->conferenceNames.size(), CLeague::kConferenceSlots);
  EXPECT_EQ(north->seasonDate, QDate(2015, 6, 30));
  EXPECT_EQ(north->tradeRate, 9999.0);
  EXPECT_EQ(north->statusValue, 2);
  EXPECT_EQ(GetLeagueByIndex(southIndex)->extraGame, nullptr);
  EXPECT_EQ(GetTournamentByIndex(playoffsIndex)->participants, (QList<CTeam*>{w.northA, w.northB, nullptr}));
  EXPECT_EQ(GetTournamentByIndex(playoffsIndex)->bracketFinal.size(), 8);
  EXPECT_EQ(GetDraftByIndex(draftIndex)->prospects, prospects);
  ASSERT_EQ(g_LeagueEventList.size(), 3);
  // A deleted event is still written and read, which keeps the events behind it at their slot
  // indexes.
  EXPECT_TRUE(g_LeagueEventList.at(deadlineSlot)->isDeleted);
  EXPECT_EQ(g_LeagueEventList.at(deadlineSlot)->slotIndex, deadlineSlot);
}

TEST(LeagueFiles, OldFormatsKeepDefaultsOfLaterItems) {
  FixtureWorld world;
  QTemporaryDir folder;
  QString error;
  using LeagueFileVersion::kWithTradeRate;
  // The formats lie on both sides of the gated items: 0 and 1 lack most of them, kWithEventRates
  // lacks the trade rate, and kWithTradeRate has them all.
  for (qint32 version : {0, 1, LeagueFileVersion::kWithEventRates, kWithTradeRate}) {
    SCOPED_TRACE(version);
    // Each round starts from empty lists; otherwise the leagues of the previous format would raise
    // the count above six.
    ClearAllRecordLists();
    // Five leagues already in the world: the one read is the sixth.
    for (int i = 0; i < 5; ++i) world.AddLeague(QStringLiteral("L%1").arg(i));
    WriteFile(folder.path(), "leagues.dat", OldLeaguesFile(version));
    ASSERT_TRUE(ReadLeaguesFile(folder.path(), &error)) << error.toStdString();
    ASSERT_EQ(g_LeagueList.size(), 6);
    const CLeague* league = g_LeagueList.last();
    EXPECT_EQ(league->conferenceNames.at(0), QStringLiteral("West"));
    EXPECT_EQ(league->seasonDate, QDate(2010, 6, 30));
    EXPECT_EQ(league->divisionGames, 11);
    // Before its own item the format's u16 is read and dropped.
    EXPECT_EQ(league->maxGamesPerWeek, version >= LeagueFileVersion::kWithMaxGamesPerWeek ? 2.5 : 0.0);
    EXPECT_EQ(league->firstGameDate, QDate(2010, 10, 1));
    EXPECT_EQ(league->preseasonGames, version >= LeagueFileVersion::kWithPreseasonGames ? 9 : 7);
    // The trade rate and status value are the last items in the file, so their markers also prove
    // that everything before them was read at the right width.
    EXPECT_EQ(league->tradeRate, version >= kWithTradeRate ? 9999.0 : 0.0);
    EXPECT_EQ(league->statusValue, version >= kWithTradeRate ? 2 : 0);
    EXPECT_EQ(league->eventRateBase, 109.52);
    EXPECT_EQ(league->eventRate5, 21.7);
    EXPECT_FALSE(league->leftUnplayed);
    EXPECT_FALSE(league->waiversSuspended);
    EXPECT_EQ(league->extraDate2, QDate(2017, 7, 1));
    EXPECT_EQ(league->forwardShootingRangeAverage, 123);
    EXPECT_EQ(league->hittingAverage, 125);
    if (version == 0)
      EXPECT_EQ(league->perLeagueValues, (QList<qint32>{0, 7, 0, 2, 0, 0}));
    else
      EXPECT_EQ(league->perLeagueValues, (QList<qint32>{42}));
  }
}

TEST(LeagueFiles, DamagedFileIsRefusedAndTheListKept) {
  FixtureWorld world;
  world.AddLeague(QStringLiteral("Kept"));
  QTemporaryDir folder;
  QString error;
  QByteArray truncated = OldLeaguesFile(1);
  // The last 6 bytes are three 16-bit values, so cutting 3 leaves the record readable until the
  // second of them.
  truncated.chop(3);
  QByteArray hugeCount = OldLeaguesFile(1);
  // The conference name count (after the header, the id, three flags and three texts).
  const int countAt = 8 + 4 + 3 + 4 + 2 * 10 + 4 + 2 * 2 + 4 + 2 * 7;
  // The stream is big-endian, so this is the count's highest byte: 1 becomes 0x7f000001, over two
  // billion names that the file cannot hold.
  hugeCount[countAt] = char(0x7f);
  for (const QByteArray& bytes : {truncated, hugeCount}) {
    WriteFile(folder.path(), "leagues.dat", bytes);
    error.clear();
    EXPECT_FALSE(ReadLeaguesFile(folder.path(), &error));
    EXPECT_TRUE(error.contains(QStringLiteral("leagues.dat"))) << error.toStdString();
    ASSERT_EQ(g_LeagueList.size(), 1);
    EXPECT_EQ(g_LeagueList.at(0)->name, QStringLiteral("Kept"));
  }
}

TEST(LeagueTeamFile, PartHoldsOnlyTheTeamsPlayers) {
  FixtureWorld world;
  CLeague* league = world.AddLeague(QStringLiteral("League"));
  world.AddTeam(0);
  world.AddTeam(0);
  for (int p = 0; p < 4; ++p) world.AddPlayer(p % 2);  // players 0, 2 of team 0; 1, 3 of team 1
  // The slots are pairs of player index and days. Besides entries of both teams there is an unused
  // pair and index 99, which is outside the player list.
  league->waiverSlots = {0, 4, 1, 2, -1, -1, 2, 1, 99, 5};
  league->waiverSlotCount = 5;
  league->tradingBlock = {g_PlayerList.at(1), g_PlayerList.at(2)};

  QByteArray part;
  {
    QDataStream out(&part, QIODevice::WriteOnly);
    league->WriteTeamFilePart(0, out);
  }
  QDataStream in(part);
  QList<qint32> values;
  qint32 v = 0;
  while (!in.atEnd()) {
    in >> v;
    values << v;
  }
  // Two waiver entries, (0, 4) and (2, 1), then one trading-block id, 2. Player 1 belongs to the
  // other team, and the unused pair and index 99 are left out.
  EXPECT_EQ(values, (QList<qint32>{2, 0, 4, 2, 1, 1, 2}));

  // Importing the team's own part into another copy of the league.
  CLeague* copy = world.AddLeague(QStringLiteral("Copy"));
  copy->AddWaiverEntry(0, 9);
  QDataStream again(part);
  ASSERT_TRUE(copy->ReadTeamFilePart(0, again));
  // The existing entry keeps its 9 days instead of taking the 4 from the part. Player 2 is new and
  // is appended, so the count is 2 pairs.
  EXPECT_EQ(copy->waiverSlots, (QVector<qint32>{0, 9, 2, 1}));  // player 0 was already on the wire
  EXPECT_EQ(copy->waiverSlotCount, 2);
  EXPECT_EQ(copy->tradingBlock, (QList<CPlayer*>{g_PlayerList.at(2)}));
}

TEST(LeagueTeamFile, ForeignOrDamagedEntriesAreRefused) {
  FixtureWorld world;
  CLeague* league = world.AddLeague(QStringLiteral("League"));
  world.AddTeam(0);
  world.AddTeam(0);
  for (int p = 0; p < 4; ++p) world.AddPlayer(p % 2);
  auto part = [](QList<qint32> values) {
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    for (qint32 v : values) out << v;
    return bytes;
  };
  // Sent as team 0: a player of team 1, an index outside the list, negative days, then a
  // trading-block id of team 1 and one outside the list; only player 2 is taken.
  const QByteArray foreign = part({4, 1, 3, 50, 3, 2, -4, 2, 6, 2, 3, 77});
  QDataStream in(foreign);
  // Unacceptable entries are skipped without failing the read. Both numbers of a skipped pair are
  // still consumed, so the next pair and the trading block stay aligned.
  ASSERT_TRUE(league->ReadTeamFilePart(0, in));
  EXPECT_EQ(league->waiverSlots, (QVector<qint32>{2, 6}));
  EXPECT_TRUE(league->tradingBlock.isEmpty());

  // Here the structure itself is broken, which fails the read: a count of 1 with half a pair, a
  // negative count, and a count far beyond the data. The league keeps no entries.
  for (const QByteArray& bytes : {part({1, 0}), part({-1}), part({1000000, 0, 1})}) {
    CLeague fresh;
    QDataStream damaged(bytes);
    EXPECT_FALSE(fresh.ReadTeamFilePart(0, damaged));
    EXPECT_TRUE(fresh.waiverSlots.isEmpty());
  }
}

TEST(LeagueTradingBlock, PlayerIsAddedOnce) {
  FixtureWorld world;
  CLeague* league = world.AddLeague(QStringLiteral("League"));
  CPlayer* player = world.AddPlayer(-1);
  // AddFromTradingBlock puts the player on the block. The repeat and the null pointer leave the
  // list as it is, so one entry remains.
  league->AddFromTradingBlock(player);
  league->AddFromTradingBlock(player);
  league->AddFromTradingBlock(nullptr);
  EXPECT_EQ(league->tradingBlock.size(), 1);
}
