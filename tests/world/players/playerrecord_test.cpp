/*
 * Checks how player records are read from and written to players.dat across file versions.
 * WriteLegacyPlayer lays out a record's bytes by hand for a given version, with contracts from
 * ContractBytes inside it; LegacyPlayersFile adds the file header, and ReadLegacy saves the result
 * and loads it. The tests then compare the loaded fields with the stored values or with defaults,
 * or write a record again and compare bytes. g_PlayerList and g_PlayerFileVersion are global, so
 * the checks after a read see what that read left there.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

#include "fixtures/fixture_world.h"
#include "support/file_bytes.h"
#include "support/stream_bytes.h"
#include "world/players/player.h"
#include "world/players/playerfile.h"
#include "world/players/playerfileversions.h"
#include "world/players/scoutingreport.h"
#include "world/records/facedata.h"
#include "world/records/statlines.h"
#include "world/records/store/recordfile.h"
#include "world/records/store/worldlists.h"

namespace {
// What an old record holds where the tests vary it.
struct LegacyRecord {
  // One whole row of seven values, in agreement with draftRows. The two are stored separately, so
  // a test can make them disagree.
  QList<qint32> draftRecords{0, 2011, 2, 5, 1, 65, 1};
  quint16 draftRows = 1;
  QList<QByteArray> contracts;  // each in the layout of the record's version
  qint32 positionRatingCount = kPositionRatingValues;
};

// A contract in the layout and stream format of `version`: the items a version lacks all sit
// at the end.
QByteArray ContractBytes(const CContract& contract, qint32 version) {
  // The contract is written in full and then cut from the end. The tests on version add up,
  // because an old version lacks all that came later: version 12 loses 1 + 6 + 1 = 8 bytes through
  // the middle three, version 11 one more for flag B, and both lose 14 more if they lie below
  // kWithOfferTerms. A new item at the end of CContract::Write needs its own line here.
  QByteArray bytes;
  QDataStream out(&bytes, QIODevice::WriteOnly);
  // The format matters for dates: QDataStream writes a QDate as four bytes before Qt 5 and as
  // eight bytes since. A contract must use the same format as the file it is put into.
  out.setVersion(version < 29 ? QDataStream::Qt_4_8 : QDataStream::Qt_5_15);
  contract.Write(out);
  int missing = 0;
  if (version <= 11) missing += 1;  // the offer flag B
  if (version <= 27) missing += 1;  // the bridge demand
  if (version <= 30) missing += 6;  // three role values
  if (version <= 40) missing += 1;  // the offer flag C
  if (version < PlayerFileVersion::kWithOfferTerms) missing += 14;
  bytes.chop(missing);
  return bytes;
}

// One player record laid out as a file of `version` holds it, written item by item from the
// format description and independent of the reader.
void WriteLegacyPlayer(QDataStream& o, qint32 v, const LegacyRecord& r) {
  // The casts fix the size of an item in the file: quint16 takes two bytes and qint32 four. A
  // changed cast or a moved item shifts all that follows it.
  o << qint32(101) << qint32(102) << qint32(-1);                           // name ids
  o << qint32(1990) << qint32(5) << qint32(17);                            // birth date
  o << quint16(3) << quint16(9999) << quint16(77);                         // nations, person-base u16
  o << qint32(4) << qint32(1) << qint32(2) << qint32(3);                   // birth city, favourite and disliked teams
  o << qint32(0) << qint32(55) << quint16(60) << qint32(70) << qint32(0);  // team, C, contentment, mood, id
  o << QStringLiteral("key-0") << QStringLiteral("text A") << QStringLiteral("text B");
  o << quint16(200) << quint16(74) << quint16(2);  // weight, height, handedness
  // The count is written ahead of the values and the loop follows it, so a count above the table
  // size still has that many values behind it.
  o << r.positionRatingCount;
  for (int i = 0; i < r.positionRatingCount; ++i) o << quint16(i + 1);
  o << quint16(6) << quint16(19) << true << qint32(0) << qint32(1) << false;
  // The length of the list comes first and the row count after the values; nothing here makes the
  // two agree.
  o << qint32(r.draftRecords.size());
  for (qint32 value : r.draftRecords) o << value;
  o << r.draftRows;
  o << quint16(150) << quint16(90) << qint32(-1) << quint16(0) << QDate(2013, 2, 3);
  o << false << quint16(0) << false << quint16(12);
  // 0xbeef fills items that old versions hold and later ones dropped. The reader has to step over
  // these two bytes before version 39, or the contract count behind them would be misread.
  if (v < 39) o << quint16(0xbeef);
  o << qint32(r.contracts.size());
  // Raw bytes, because the contracts are already in stream form; streaming a QByteArray with <<
  // would put a four-byte length in front.
  for (const QByteArray& contract : r.contracts) o.writeRawData(contract.constData(), contract.size());
  o << quint16(1) << qint32(-1) << qint32(4) << true << false;
  if (v >= PlayerFileVersion::kWithOfferSheetWait) o << true;  // waits for offer sheets
  o << quint16(2);
  if (v < 8) o << quint16(0xbeef);
  // The ratings get runs of different numbers, so a swapped or skipped item shows up as a wrong
  // value. The numbers do not rise through the whole file: 41 to 57 are stored ahead of 31 to 39.
  for (int i = 1; i <= 9; ++i) o << quint16(i);    // personality
  for (int i = 11; i <= 18; ++i) o << quint16(i);  // mental ratings and ambition
  for (int i = 21; i <= 27; ++i) o << quint16(i);  // physical ratings
  o << quint16(28) << quint16(29);                 // reflexes, goalie stamina
  for (int i = 41; i <= 47; ++i) o << quint16(i);  // offensive ratings
  for (int i = 51; i <= 57; ++i) o << quint16(i);  // defensive ratings
  for (int i = 31; i <= 39; ++i) o << quint16(i);  // goaltending ratings
  o << quint16(61) << quint16(62);                 // mental toughness, goalie skating
  if (v == 0)
    for (int i = 0; i < 32; ++i) o << quint16(0xbeef);
  o << qint32(400) << qint32(500) << qint32(0);
  if (v < 5) o << qint32(0xbeef);
  // From version 6 on there are ten values, 71 to 80. Before that there are nine fillers, which
  // must be read past without reaching coachingTotals.
  for (int i = 0; i < (v >= 6 ? 10 : 9); ++i) o << quint16(v >= 6 ? 71 + i : 0xbeef);
  for (int i = 81; i <= 85; ++i) o << quint16(i);  // injury pronenesses
  o << qint32(5) << qint32(2) << qint32(12) << qint32(2013) << qint32(1) << qint32(14) << quint16(1);
  o << quint16(7) << quint16(3);  // auxiliary value J, reserve days
  // Two layouts of the same rights. From version 33 on, the count 2 is followed by the pairs
  // (league 0, team 3) and (league 2, team 7). Earlier, the count 3 is followed by one team per
  // league index: 3, -1, 7. Both must load as the same two pairs.
  if (v >= 33)
    o << qint32(2) << qint32(0) << qint32(3) << qint32(2) << qint32(7);
  else
    o << qint32(3) << qint32(3) << qint32(-1) << qint32(7);
  o << qint32(2012) << qint32(1) << qint32(2) << qint32(-1);  // waiver date, loan team
  // Four empty lists: a zero count with no entries behind it.
  o << qint32(0) << qint32(0) << qint32(0) << qint32(0);      // statistics lines
  o << qint32(-1) << quint16(2) << false << false << qint32(4);
  // The list holds ints; the type of the loop variable makes them two bytes wide when written.
  for (quint16 value : {1990, 1994, 1998, 2004, 2008, 600, 500, 0}) o << value;
  o << qint32(650) << qint32(550) << qint32(7);
  for (int i = 91; i <= 95; ++i) o << quint16(i);  // group targets
  o << qint32(1) << qint32(2) << true << false << true;
  o << qint32(1) << qint32(250000) << qint32(1000) << QDate(2013, 4, 5);
  // A bare decimal literal is a double and takes eight bytes in both stream formats.
  o << 0.5 << 0.25 << 0.125 << qint32(3) << qint32(-1) << QDate(2011, 1, 1);
  o << false << qint32(-2) << true << quint16(640) << quint16(700) << quint16(91) << qint32(5);
  o << 6.5 << 8.25 << qint32(-7) << true;
  if (v >= 2) o << qint32(0);  // scouting reports
  // An item with a first and a last version: it is present from 4 to 24 and absent on both sides.
  if (v >= 4 && v < 25) o << quint16(0xbeef);
  if (v >= 7) o << true << false << true;
  if (v >= 9) o << quint16(33);
  if (v >= 11) o << qint32(1);
  o << qint32(12);  // auxiliary index C
  o << true << false << false << true << false;
  o << quint16(13) << quint16(14) << true << false << true << false << true;
  for (int i = 15; i <= 19; ++i) o << quint16(i);
  o << true << false;
  if (v >= 15) o << quint8(2) << quint8(3) << true << quint8(5);
  // The 1 is loaded as pairListCount, the 2 is the length of the list that follows, and 5 and 6
  // are its values.
  if (v >= 16) o << quint16(1) << qint32(2) << qint32(5) << qint32(6);
  if (v >= 17) o << quint16(4);
  o << 52.5;
  if (v >= 18)
    for (int i = 21; i <= 26; ++i) o << quint16(i);
  if (v >= 19) o << quint16(2003);
  // Versions 19 to 37 hold ten further items here that the reader has to pass, 30 bytes in all:
  // five times four bytes and two bytes.
  if (v >= 19 && v < 38)
    for (int i = 0; i < 5; ++i) o << qint32(1) << quint16(0xbeef);
  if (v >= 20)
    for (double rate : {0.1, 0.2, 0.3, 0.4, 0.5}) o << rate;
  // Count 1, then a list of length 2 with the values 3 and 9999.
  if (v >= 21) o << quint16(1) << qint32(2) << quint16(3) << quint16(9999);
  for (double progress : {1.5, 2.5, 3.5, 4.5, 5.5}) o << progress;
  o << quint16(400) << quint16(330) << quint16(320) << quint16(300);
  o << qint32(1) << QDate(2012, 6, 1) << quint8(3) << qint32(0) << qint32(1) << qint32(-1) << QStringLiteral("Signed");
  if (v < 27) o << true;
  if (v >= 23) o << quint16(4);
  if (v >= 24) o << quint16(130);
  // The stored value is the opposite of the default: willingToLeaveClub is true when the item is
  // missing, so false proves that it was read. Most items below are chosen to differ from their
  // default in the same way.
  if (v >= 25) o << false;
  if (v >= 26) o << true;
  if (v >= 30) o << quint16(6) << quint16(2);
  if (v >= 32) o << quint16(88);
  if (v >= 34) o << true;
  if (v >= 36) o << qint32(5);
  if (v >= 37)
    for (double rate : {1.1, 1.2, 1.3, 1.4, 1.5}) o << rate;
  if (v >= PlayerFileVersion::kWithInjuryCapRelief) o << qint32(125000);
  if (v >= PlayerFileVersion::kWithReplacementLink) o << qint32(8);
  if (v >= PlayerFileVersion::kWithNewGameValues) o << quint16(0) << quint16(0);
  if (v >= PlayerFileVersion::kWithWaiverState) o << qint32(-2) << qint32(2);
}

// A players file of `version` with `count` copies of the record, in the stream format of
// that version.
QByteArray LegacyPlayersFile(qint32 version, const LegacyRecord& record = {}, int count = 2) {
  QByteArray bytes;
  QDataStream out(&bytes, QIODevice::WriteOnly);
  out.setVersion(version < 29 ? QDataStream::Qt_4_8 : QDataStream::Qt_5_15);
  // Version and record count are plain four-byte integers, which both stream formats write alike.
  out << version << qint32(count);
  // Records follow one another with no length or separator, so the end of one is found only by
  // reading it correctly.
  for (int i = 0; i < count; ++i) WriteLegacyPlayer(out, version, record);
  return bytes;
}

QString PlayersPath(const QString& folder) { return QDir(folder).filePath(QStringLiteral("players.dat")); }

// Reads the file into g_PlayerList; false with the error on failure.
bool ReadLegacy(const QString& folder, const QByteArray& file, QString* error) {
  // ReadPlayersFile is given the folder and not the file, so the bytes have to be saved under the
  // name that PlayersPath builds.
  WriteFileBytes(PlayersPath(folder), file);
  return ReadPlayersFile(folder, error);
}
}  // namespace

// Runs through the versions from 0 up to the one written today. Where a check depends on v, the
// stored value is expected from the version that brought the item, and the default before it. The
// thresholds must match those in WriteLegacyPlayer.
TEST(PlayerRecord, OldFilesReadWithTheDefaultsOfLaterItems) {
  FixtureWorld world;
  QTemporaryDir folder;
  for (qint32 v = 0; v <= RecordFiles::Players.writtenVersion; ++v) {
    SCOPED_TRACE(v);
    QString error;
    ASSERT_TRUE(ReadLegacy(folder.path(), LegacyPlayersFile(v), &error)) << error.toStdString();
    EXPECT_EQ(g_PlayerFileVersion, v);
    // An ASSERT ends the test here, so a short list is not searched for records that failed to
    // load.
    ASSERT_EQ(g_PlayerList.size(), 2);
    // Both records read: the second one starts where the first ended.
    for (const CPlayer* p : qAsConst(g_PlayerList)) {
      EXPECT_EQ(p->firstNameId, 101);
      // Stored as three integers in the order year, month, day, unlike injuryDate, which is stored
      // as a QDate.
      EXPECT_EQ(p->birthDate, QDate(1990, 5, 17));
      EXPECT_EQ(p->thirdNationality, 77);
      EXPECT_EQ(p->teamBoundValue, 55);
      EXPECT_EQ(p->uniqueKey, QStringLiteral("key-0"));
      EXPECT_EQ(p->injuryDate, QDate(2013, 2, 3));
      EXPECT_EQ(p->terminationClauseLeague, 4);
      EXPECT_EQ(p->waitsForOfferSheets, v >= PlayerFileVersion::kWithOfferSheetWait);
      // Personality and ratings in their stored order.
      EXPECT_EQ((QList<quint16>{p->bigGames, p->consistency, p->greed, p->adaptability, p->loyalty, p->coachability,
                                p->aging, p->sportsmanship, p->passShootTendency}),
                (QList<quint16>{1, 2, 3, 4, 5, 6, 7, 8, 9}));
      // The extra parentheses around the list keep the macro from taking its commas as argument
      // separators.
      EXPECT_EQ((QList<quint16>{p->aggression, p->bravery, p->determination, p->teamplayer, p->leadership,
                                p->temperament, p->professionalism, p->ambition}),
                (QList<quint16>{11, 12, 13, 14, 15, 16, 17, 18}));
      EXPECT_EQ(p->fighting, 27);
      EXPECT_EQ(p->goalieStamina, 29);
      EXPECT_EQ(p->offensiveRead, 47);
      EXPECT_EQ(p->defensiveRead, 57);
      EXPECT_EQ((QList<quint16>{p->goaliePositioning, p->goaliePassing, p->pokecheck, p->blocker, p->glove, p->rebound,
                                p->recovery, p->goaliePuckhandling, p->lowShots}),
                (QList<quint16>{31, 32, 33, 34, 35, 36, 37, 38, 39}));
      EXPECT_EQ(p->goalieSkating, 62);
      EXPECT_EQ(p->defensivePotential, 400);
      EXPECT_EQ(p->offensivePotential, 500);
      // The tenth value is 71 + 9 = 80.
      EXPECT_EQ(p->coachingTotals[9], v >= 6 ? 80 : 0);
      EXPECT_EQ(p->injuryProneness5, 85);
      // The leading 5 in the file is the count and does not become part of the list.
      EXPECT_EQ(p->injuryHistory, (QVector<qint32>{2, 12, 2013, 1, 14}));
      // Rights: before the pairs, one team per league index; a -1 team leaves no pair.
      EXPECT_EQ(p->rights, (QList<CPlayer::RightsEntry>{{0, 3}, {2, 7}}));
      // League 1 has no pair in either layout, and a league without a pair gives -1.
      EXPECT_EQ(p->GetRightsTeam(1), -1);
      EXPECT_EQ(p->waiverClaimDate, QDate(2012, 1, 2));
      EXPECT_EQ(p->position, 4);
      EXPECT_EQ(p->templateYears[4], 2008);
      EXPECT_EQ(p->archetype, 7);
      EXPECT_EQ(p->goalieLevel, 95);
      EXPECT_EQ(p->leagueDemands, (QList<qint32>{250000}));
      EXPECT_EQ(p->transferQuoteDate, QDate(2013, 4, 5));
      EXPECT_EQ(p->auxDateA, QDate(2011, 1, 1));
      EXPECT_DOUBLE_EQ(p->potential, 8.25);
      EXPECT_TRUE(p->traded);
      EXPECT_EQ(p->coachingFlagA, v >= 7);
      EXPECT_EQ(p->auxFlagE, v >= 7);
      EXPECT_EQ(p->auxValueE, v >= 9 ? 33 : 0);
      EXPECT_EQ(p->rightsLeague, v >= 11 ? 1 : -1);
      EXPECT_EQ(p->activeId, 12);
      EXPECT_EQ(p->auxValuesD[4], 19);
      EXPECT_EQ(p->faceType, v >= 15 ? 5 : 4);
      EXPECT_EQ(p->pictureSource, v >= 15 ? 3 : 0);
      // The default list is taken from a new CPlayer, so this check follows a change of that
      // default; the count below expects a fixed 10.
      EXPECT_EQ(p->pairList, v >= 16 ? (QList<qint32>{5, 6}) : CPlayer().pairList);
      EXPECT_EQ(p->pairListCount, v >= 16 ? 1 : 10);
      EXPECT_EQ(p->draftMark, v >= 17 ? 4 : 0);
      EXPECT_DOUBLE_EQ(p->form, 52.5);
      EXPECT_EQ(p->auxCounters[5], v >= 18 ? 26 : 0);
      EXPECT_EQ(p->statusYear, v >= 19 ? 2003 : 2014);
      // Versions 20 to 36 also use this 0.5 as the current rate. Below 20 both rates are 0.0, and
      // from 37 on the current rate is stored separately as 1.5.
      EXPECT_DOUBLE_EQ(p->developmentRates[4], v >= 20 ? 0.5 : 0.0);
      EXPECT_EQ(p->moodEvents, v >= 21 ? (QList<quint16>{3, 9999}) : QList<quint16>());
      EXPECT_DOUBLE_EQ(p->goalieDeclineProgress, 5.5);
      EXPECT_EQ(p->developmentPeak, 300);
      ASSERT_EQ(p->transactionHistory.size(), 1);
      EXPECT_EQ(p->transactionHistory.at(0)->date, QDate(2012, 6, 1));
      EXPECT_EQ(p->transactionHistory.at(0)->text, QStringLiteral("Signed"));
      EXPECT_EQ(p->limitedIceTimeCount, v >= 23 ? 4 : 0);
      EXPECT_EQ(p->stayHomeValue, v >= 24 ? 130 : 120);
      EXPECT_EQ(p->willingToLeaveClub, v < 25);
      EXPECT_EQ(p->inRetiredList, v >= 26);
      EXPECT_EQ(p->majorRole, v >= 30 ? 6 : 0);
      EXPECT_EQ(p->condition, v >= 32 ? 88 : 100);
      EXPECT_EQ(p->agingGrowthStopped, v >= 34);
      EXPECT_EQ(p->collegeCommitment, v >= 36 ? 5 : -1);
      // Before their own item, the rates in use are the initial rates.
      EXPECT_DOUBLE_EQ(p->currentDevelopmentRates[4], v >= 37 ? 1.5 : p->developmentRates[4]);
      EXPECT_EQ(p->injuryCapRelief, v >= PlayerFileVersion::kWithInjuryCapRelief ? 125000 : 0);
      EXPECT_EQ(p->replacementId, v >= PlayerFileVersion::kWithReplacementLink ? 8 : -1);
      // Before their item, nobody is on the wire and his destination is none.
      EXPECT_EQ(p->waiverDestination, v >= PlayerFileVersion::kWithWaiverState ? -2 : -1);
      EXPECT_EQ(p->waiverStatus, v >= PlayerFileVersion::kWithWaiverState ? 2 : 0);
    }
  }
}

// The expected bytes come from WriteLegacyPlayer and not from the program's own writer. Equal
// bytes after reading and writing therefore show that both directions keep the order and width of
// the items. A change to the current layout has to be made there too.
TEST(PlayerRecord, CurrentRecordWrittenBackIsTheStoredLayout) {
  CContract contract;
  contract.index = 0;
  contract.teamId = 1;
  contract.SetSalary(0, CContract::kMajor, 750000);
  LegacyRecord layout;
  layout.contracts = {ContractBytes(contract, PlayerFileVersion::kCurrent)};
  QByteArray record;
  {
    QDataStream out(&record, QIODevice::WriteOnly);
    WriteLegacyPlayer(out, PlayerFileVersion::kCurrent, layout);
  }
  CPlayer p;
  ASSERT_TRUE(ReadBytes(p, record, PlayerFileVersion::kCurrent));
  // The size is asserted first because at(0) must not be called on an empty list.
  ASSERT_EQ(p.contracts.size(), 1);
  EXPECT_EQ(p.contracts.at(0).GetSalary(0, CContract::kMajor), 750000);
  EXPECT_EQ(WriteBytes(p), record);
}

// Compares bytes instead of fields: a record is written, read into a new player and written again.
// An item that is read into the wrong place or lost on the way changes the second result, without
// a list of fields to maintain here.
TEST(PlayerRecord, EveryFieldSurvivesWriteAndRead) {
  FixtureWorld world;
  world.BuildStandardWorld();
  const PlayerHistories careers = world.BuildPlayerHistories();
  // Retired players sit in a list of their own and go through the same check.
  for (const QList<CPlayer*>* list : {&g_PlayerList, &g_RetiredPlayerList}) {
    for (const CPlayer* p : *list) {
      const QByteArray bytes = WriteBytes(*p);
      CPlayer back;
      ASSERT_TRUE(ReadBytes(back, bytes, RecordFiles::Players.writtenVersion)) << p->id;
      ASSERT_EQ(WriteBytes(back), bytes) << p->id;
    }
  }
  // Spot checks of the sub-records of a player with a career.
  const CPlayer* goalie = careers.northAGoalie;
  ASSERT_NE(goalie, nullptr);
  CPlayer back;
  ASSERT_TRUE(ReadBytes(back, WriteBytes(*goalie), RecordFiles::Players.writtenVersion));
  ASSERT_EQ(back.scoutingReports.size(), 2);
  EXPECT_EQ(back.scoutingReports.at(1)->teamId, goalie->scoutingReports.at(1)->teamId);
  EXPECT_EQ(back.scoutingReports.at(0)->strengthsText, QByteArray("<b>Quick feet</b>"));
  ASSERT_EQ(back.goalieGameLines.size(), goalie->goalieGameLines.size());
  EXPECT_EQ(back.goalieGameLines.at(0)->secondsPlayed, 3600);
  EXPECT_EQ(back.contracts.size(), 3);
  EXPECT_EQ(back.draftRecords, goalie->draftRecords);
  EXPECT_EQ(back.rights, goalie->rights);
}

// The limit applied on reading is 99, not the top of the rating scale: 10000 and 65535 both come
// back as 99, while 21 is left alone. The values come from different groups of ratings, so the
// limit is not tied to one of them.
TEST(PlayerRecord, RatingsFarAboveTheScaleAreClampedWhenRead) {
  CPlayer p;
  p.aggression = 10000;
  p.mentalToughness = 65535;
  p.loyalty = 65535;
  p.speed = 21;
  CPlayer back;
  ASSERT_TRUE(ReadBytes(back, WriteBytes(p), RecordFiles::Players.writtenVersion));
  EXPECT_EQ(back.aggression, 99);
  EXPECT_EQ(back.mentalToughness, 99);
  EXPECT_EQ(back.loyalty, 99);
  EXPECT_EQ(back.speed, 21) << "a rating development took past 20 stays";
}

// The row count stored in version 2 files may disagree with the number of values, and the repair
// depends on how. Values that fill rows of seven stay as they are. Otherwise, if there are more
// than the rows need, the surplus is cut; if there are fewer, the values are taken as groups of
// eight.
TEST(PlayerRecord, VersionTwoDraftRecordsAreConvertedToWholeRows) {
  const QList<qint32> fourteen = {0, 2000, 1, 2, 3, 4, 5, 1, 2001, 2, 3, 4, 5, 6};
  // Sixteen values are two groups of eight but no whole number of sevens. With 2 rows there are
  // more than the 14 needed, so the last two go and -3 is raised to -1. With 3 rows there are
  // fewer than 21, so the groups are converted: the seventh value of a group, 6 or 16, is left
  // out, and -5 stays below -1.
  const QList<qint32> sixteen = {0, 1, 2, 3, 4, 5, 6, 7, 10, -3, 12, 13, 14, 15, 16, -5};
  const struct {
    const char* what;
    QList<qint32> stored;
    quint16 rows;
    QList<qint32> expected;
  } cases[] = {
      {"whole rows stay", fourteen, 2, fourteen},
      {"more values than rows: the first rows, -1 at least",
       sixteen,
       2,
       {0, 1, 2, 3, 4, 5, 6, 7, 10, -1, 12, 13, 14, 15}},
      {"groups of eight converted", sixteen, 3, {0, 1, 2, 3, 4, 5, 7, 10, -2, 12, 13, 15, 15, -5}},
      {"a partial converted row is dropped", {0, 1, 2, 3, 4, 5, 6, 7, 10}, 5, {0, 1, 2, 3, 4, 5, 7}},
      {"whole rows with a wrong row count", fourteen, 3, fourteen},
  };
  FixtureWorld world;
  QTemporaryDir folder;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    LegacyRecord record;
    record.draftRecords = c.stored;
    record.draftRows = c.rows;
    QString error;
    // The file has a single record, which is the one at(0) picks below.
    ASSERT_TRUE(ReadLegacy(folder.path(), LegacyPlayersFile(2, record, 1), &error)) << error.toStdString();
    const CPlayer* p = g_PlayerList.at(0);
    EXPECT_EQ(p->draftRecords, c.expected);
    // The row count is corrected along with the values: the table stored with 3 rows and fourteen
    // values ends with 2.
    EXPECT_EQ(p->draftRecordRows * kDraftRecordFields, p->draftRecords.size());
  }
  // Other versions keep the stored table as it is.
  LegacyRecord record;
  // Three values do not fill a row and do not fit 4 rows, so a conversion applied to this version
  // would show.
  record.draftRecords = {-5, 1, 2};
  record.draftRows = 4;
  QString error;
  ASSERT_TRUE(ReadLegacy(folder.path(), LegacyPlayersFile(3, record, 1), &error)) << error.toStdString();
  EXPECT_EQ(g_PlayerList.at(0)->draftRecords, (QList<qint32>{-5, 1, 2}));
  EXPECT_EQ(g_PlayerList.at(0)->draftRecordRows, 4);
}

// The open and the current contract stay in both versions; the other three disappear when the file
// is older than 13. Versions 12 and 13 stand on either side of that limit.
TEST(PlayerRecord, FilesBeforeVersion13DropEndedAndClosedContracts) {
  FixtureWorld world;
  QTemporaryDir folder;
  LegacyRecord record;
  const quint16 statuses[] = {CContract::kEnded, CContract::kCurrent, CContract::kClosedOffer,
                              CContract::kClosedByPlayer, CContract::kOpenOffer};
  for (qint32 v : {12, 13}) {
    SCOPED_TRACE(v);
    // The record is shared by both passes, so the contracts of the first must go before those of
    // the second are added.
    record.contracts.clear();
    for (int i = 0; i < 5; ++i) {
      CContract c;
      c.index = i;
      c.status = statuses[i];
      // Teams 10 to 14 tell the contracts apart after the list has shrunk.
      c.teamId = 10 + i;
      // The contract must have the layout of the file around it, since version v decides how many
      // bytes are read for it.
      record.contracts << ContractBytes(c, v);
    }
    QString error;
    ASSERT_TRUE(ReadLegacy(folder.path(), LegacyPlayersFile(v, record, 1), &error)) << error.toStdString();
    const QVector<CContract>& contracts = g_PlayerList.at(0)->contracts;
    if (v == 12) {
      ASSERT_EQ(contracts.size(), 2);
      EXPECT_EQ(contracts.at(0).teamId, 11);
      // The open offer was fifth, with index 4, and is now second.
      EXPECT_EQ(contracts.at(1).teamId, 14);
      EXPECT_EQ(contracts.at(1).index, 1);  // its position after the removal
    } else {
      EXPECT_EQ(contracts.size(), 5);
    }
  }
}

// A portrait is marked when the stored type replaces a different one that was already set. Going
// from 2 to 5 marks both pictures; 5 to 5 changes nothing, and 0 to 5 does not count as a change.
TEST(PlayerRecord, FaceTypeChangeMarksThePortraitsForRendering) {
  LegacyRecord layout;
  QByteArray record;
  QDataStream out(&record, QIODevice::WriteOnly);
  WriteLegacyPlayer(out, 41, layout);  // stores face type 5
  for (qint32 current : {0, 5, 2}) {
    SCOPED_TRACE(current);
    CPlayer p;
    p.faceType = current;
    p.faceData = new CFaceData(0, -1);
    // Both flags are cleared first, so a true value afterwards can only come from the read.
    p.faceData->homePictureNeedsUpdate = false;
    p.faceData->awayPictureNeedsUpdate = false;
    ASSERT_TRUE(ReadBytes(p, record, 41));
    EXPECT_EQ(p.faceType, 5);
    EXPECT_EQ(p.faceData->homePictureNeedsUpdate, current == 2);
    EXPECT_EQ(p.faceData->awayPictureNeedsUpdate, current == 2);
  }
}

// A refused file must leave the loaded data in place: one player is in the list beforehand, and
// after a failed read the list and the version number must be as they were.
TEST(PlayerRecord, CountsBeyondTheirTableOrTheFileAreRefused) {
  FixtureWorld world;
  world.AddPlayer();
  g_PlayerFileVersion = 41;
  QTemporaryDir folder;
  LegacyRecord tooManyRatings;
  // One more than the table holds. That many values really follow in the file, so the refusal is
  // due to the table size and not to missing bytes.
  tooManyRatings.positionRatingCount = kPositionRatingValues + 1;
  QByteArray hugeInjuryHistory = LegacyPlayersFile(41, {}, 1);
  // The injury-history count follows the five injury pronenesses (81..85).
  const QByteArray pronenesses = QByteArray::fromHex("00510052005300540055");
  // The ten bytes are the numbers 81 to 85 as two-byte values, high byte first, as QDataStream
  // writes them. If they were not found, indexOf would give -1 and at would be 9, which the
  // assertion below catches.
  const int at = hugeInjuryHistory.indexOf(pronenesses) + pronenesses.size();
  ASSERT_GT(at, pronenesses.size());
  // Replaces the count 5 by 0x00100000, or 1048576, far more values than the file has bytes for.
  // Four bytes replace four, so the rest of the file does not move.
  hugeInjuryHistory.replace(at, 4, QByteArray::fromHex("00100000"));
  for (const QByteArray& file : {LegacyPlayersFile(41, tooManyRatings, 1), hugeInjuryHistory}) {
    QString error;
    EXPECT_FALSE(ReadLegacy(folder.path(), file, &error));
    EXPECT_TRUE(error.contains(QStringLiteral("players.dat"))) << error.toStdString();
    ASSERT_EQ(g_PlayerList.size(), 1);
    EXPECT_EQ(g_PlayerFileVersion, 41);
  }
}
