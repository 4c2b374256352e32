/*
 * Checks that league rules survive the way to rules.dat and back, that records of each older file
 * version still load, and that presets and limits give the expected figures. FilledRules supplies
 * distinctive values, RecordBytes writes them, OldRecordBytes cuts the bytes down to an earlier
 * layout, and ReadBack reads them again. Loading also adjusts values: deadlines move according to
 * g_CSim->Season, and salary figures below none are raised. The season therefore has to be set
 * before a read whose dates matter.
 */
#include "world/records/leaguerules.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QDir>
#include <QTemporaryDir>
#include <limits>

#include "fixtures/fixture_world.h"
#include "sim/sim.h"
#include "support/file_bytes.h"
#include "support/record_file_checks.h"
#include "world/leagues/league.h"
#include "world/records/base/trace.h"
#include "world/records/database/database.h"
#include "world/records/geography.h"
#include "world/records/rulesfileversions.h"
#include "world/records/store/worldlists.h"
#include "world/teams/team.h"

namespace {
// Every stored field away from its default (the deadlines inside seasons 2014 to 2016).
CLeagueRules FilledRules() {
  // A newly stored field needs a value here too; left at its default, it would look the same
  // whether it was read or skipped.
  CLeagueRules r;
  r.overtimeDraw = false;
  r.overtimeDrawPlayoffs = true;
  r.maxForeignPlayers = 4;
  r.maxForeignPlayersHomeNation = 6;
  r.maxForeignPlayersOtherNation = 3;
  r.rosterMinimumsRule = true;
  r.ageCutoffFlag = 1;
  r.extraValue2 = 2;
  r.extraFlag1 = true;
  r.minimumSalary = 500000;
  r.extraValue3 = 3;
  r.minorsCapAllowance = 100000;
  r.trading = false;
  r.extraFlag2 = true;
  r.extraFlag3 = true;
  r.minorOption = true;
  r.minorOptionMaxAge = 20;
  r.extraFlag4 = true;
  r.minorOptionForeigners = false;
  r.minProspects = 2;
  r.prospectAgeLimit = 22;
  r.buyoutRegularSeason = false;
  r.unconditionalWaivers = true;
  r.extraFlag5 = true;
  r.extraFlag6 = true;
  r.extraDate1 = QDate(2015, 1, 2);
  r.extraFlag7 = false;
  r.oneWayAge = 24;
  r.twoWayAge = 26;
  r.extraValue4 = 4;
  r.ufaAge = 27;
  r.extraValue5 = 5;
  r.extraValue6 = 6;
  r.extraValue7 = 7;
  r.extraValue8 = 8;
  r.qualifyingOfferType = 1;
  r.extraValue9 = 9;
  r.extraValue10 = 10;
  r.offerSheetDeadline = QDate(2015, 7, 15);
  r.extraDate2 = QDate(2016, 3, 4);
  r.exemptTwoWayFromRoster = true;
  r.extraAmount1 = 1;
  r.extraAmount2 = 2;
  // Each slot gets its own number, 100 to 115, so a read shifted by one slot shows. The round trip
  // meets slot 13 again as 113.
  for (int i = 0; i < 16; ++i) r.contractValues[i] = static_cast<quint16>(100 + i);
  r.extraValue11 = 11;
  r.extraFlag9 = true;
  r.extraFlag10 = false;
  r.extraFlag11 = true;
  r.goalsPerGame = 5.5;
  r.penaltiesPerGame = 6.5;
  r.assistsPerGoal = 1.5;
  // Multiples of 1.25, up to 1.25 * 7 = 8.75 in the last slot, are exact in binary, so EXPECT_EQ
  // can compare them.
  for (int i = 0; i < 7; ++i) r.engineRates[i] = 1.25 * (i + 1);
  r.fightsPerGame = 0.75;
  r.playoffsIndex = 3;
  r.hasTransferDeadline = true;
  r.transferDeadline = QDate(2015, 1, 31);
  r.maxMinorSalary = 70000;
  r.extraFlag12 = false;
  r.extraValue12 = 12;
  r.extraFlag13 = true;
  r.id = 7;
  r.regularSeasonGames = 82;
  r.overtimeSkaters = 3;
  r.overtimeLength = 5;
  r.penaltyShots = 3;
  r.suddenDeath = true;
  r.periodLength = 15;
  r.pointsWin = 3;
  r.pointsWinOvertime = 2;
  r.pointsWinShootout = 2;
  r.pointsLossOvertime = 1;
  r.pointsLossShootout = 1;
  r.pointsTie = -1;
  r.overtimeSkatersPlayoffs = 5;
  r.overtimeLengthPlayoffs = 20;
  r.penaltyShotsPlayoffs = 9;
  r.suddenDeathPlayoffs = true;
  r.periodLengthPlayoffs = 21;
  r.salaryCap = 64300000;
  r.salaryFloor = 44000000;
  r.entryLevelContracts = true;
  // Each call appends a row of two numbers to one flat list, which ends up as 18, 3, 22, 2.
  r.AddEntryLevelLength(18, 3);
  r.AddEntryLevelLength(22, 2);
  r.entryLevelMax = 925000;
  r.freeAgents = true;
  r.restrictedFreeAgents = true;
  r.eligibleSkaters = 18;
  r.eligibleGoalies = 2;
  r.playersDressed = 20;
  r.activeRoster = 23;
  r.contractMaximum = 50;
  r.extraValue13 = 13;
  r.extraValue14 = 14;
  r.playerProtectedList = 11;
  r.allStarGame = true;
  r.extraValue15 = 15;
  r.extraValue16 = 16;
  r.injuryCounter = 14;
  r.leagueRights = true;
  r.exemptionRules = true;
  r.AddExemptionSeasons(18, 5, 6);
  r.exemptionSeasonsActive = true;
  r.AddExemptionGames(18, 160, 80);
  r.AddExemptionGames(19, 160, 80);
  r.exemptionGamesActive = true;
  r.waiverCounter = 1;
  r.playdowns = true;
  r.relegationLeague = 2;
  r.relegationTeams = 1;
  r.hasTradingDeadline = true;
  r.tradingDeadline = QDate(2015, 2, 25);
  r.maximumAge = 35;
  r.minimumAge = 16;
  r.leagueId = 4;
  r.season = 1975;
  r.hasSigningDeadline = true;
  r.signingDeadline = QDate(2015, 2, 1);
  r.juniorGamesLimit = 9;
  r.contractYearGames = 10;
  r.keepJuniorRights = true;
  r.countsActiveRoster = true;
  r.overAgeLimit = 3;
  r.threeYearEntryLevel = 1;
  r.transfersInLeague = false;
  r.transfersOtherLeagues = false;
  r.noGoaliesInSecondDraft = true;
  return r;
}

// Writes one record without the file's version and count. The stream version sets the width of the
// dates: QDataStream stores a QDate in 4 bytes under Qt_4_8 and in 8 under Qt_5_15.
QByteArray RecordBytes(const CLeagueRules& rules, int streamVersion) {
  QBuffer buffer;
  buffer.open(QIODevice::WriteOnly);
  QDataStream out(&buffer);
  out.setVersion(streamVersion);
  rules.Write(out);
  return buffer.data();
}

// Bytes of the fields each later version appends, in file order.
struct AppendedBlock {
  qint32 since;
  int bytes;  // without its dates
  // Counted apart from the bytes because their width depends on the stream version.
  int dates;
};
// The first sum lists field sizes in write order: 20 bytes and one date, so 28 with 8-byte dates.
// A field appended to the record has to be counted here, or the cuts in OldRecordBytes land in the
// wrong place.
constexpr AppendedBlock kAppendedBlocks[] = {
    {RulesFileVersion::kWithSeasonAndRosterRules, 4 + 4 + 1 + 2 + 2 + 1 + 1 + 2 + 3, 1},
    {RulesFileVersion::kWithThreeYearEntryLevel, 2, 0},
};

// One record in the layout of an older file version, cut from the current layout: the fields
// appended after extraFlag13 go first; before that only the tail after the three engine
// averages differs between versions.
QByteArray OldRecordBytes(const CLeagueRules& rules, qint32 version) {
  // ReadBack picks its stream version by the same limit. The two must agree, or dates would be
  // read at the wrong width.
  const bool qt48 = version < RecordFiles::Rules.qt48Below;
  QByteArray full = RecordBytes(rules, qt48 ? QDataStream::Qt_4_8 : QDataStream::Qt_5_15);
  const int dateBytes = qt48 ? 4 : 8;
  int appended = 0;
  int kept = 0;
  // appended sums up all later blocks, kept those the requested version already has. With 8-byte
  // dates 30 bytes are appended, and a version with the first block but not the second keeps 28 of
  // them.
  for (const AppendedBlock& block : kAppendedBlocks) {
    const int bytes = block.bytes + block.dates * dateBytes;
    appended += bytes;
    if (version >= block.since) kept += bytes;
  }
  // The blocks lie in version order at the end, so cutting 30 - 28 = 2 bytes removes just the
  // newer one. The current version keeps the full record.
  if (version >= RulesFileVersion::kWithSeasonAndRosterRules) return full.left(full.size() - appended + kept);
  full.chop(appended);
  // Size of the fields from the engine rates to extraFlag13: 78 bytes plus one date, so 82 or 86.
  // What lies before start is common to these older versions.
  const int tail = 7 * 8 + 8 + 4 + 1 + 1 + dateBytes + 4 + 1 + 2 + 1;
  const int start = full.size() - tail;
  QByteArray bytes = full.left(start);
  // Offsets count from start in the full record, whatever was left out before: rates at 0, fights
  // at 56, playoffs index at 64. Behind the date follow the minor salary at 70 and extraFlag12 at
  // 74, each plus the width of the date.
  if (version > 1) bytes += full.mid(start, 56);                  // engine rates
  if (version > 2) bytes += full.mid(start + 56, 8);              // fights per game
  bytes += full.mid(start + 64, 6 + dateBytes);                   // playoffs index .. transfer deadline
  if (version > 0) bytes += full.mid(start + 70 + dateBytes, 4);  // maximum minor salary
  bytes += full.mid(start + 74 + dateBytes, 3);                   // extraFlag12, extraValue12
  // The appended blocks are already chopped off, so the last byte of full is extraFlag13.
  if (version > 4) bytes += full.right(1);                        // extraFlag13
  return bytes;
}

CLeagueRules ReadBack(const QByteArray& bytes, qint32 version) {
  QDataStream in(bytes);
  in.setVersion(version < RecordFiles::Rules.qt48Below ? QDataStream::Qt_4_8 : QDataStream::Qt_5_15);
  CLeagueRules r;
  r.Read(in, version);
  // Reading too much would change the status and reading too little would leave bytes, so the two
  // checks together show that Read took exactly one record of that version.
  EXPECT_EQ(in.status(), QDataStream::Ok);
  EXPECT_TRUE(in.atEnd());
  return r;
}
}  // namespace

TEST(LeagueRulesFile, RoundTripsEveryStoredFieldByteForByte) {
  FixtureWorld world;
  // The deadlines of FilledRules lie in 2014 to 2016, which a load in season 2014 leaves alone. In
  // another season they could move, and the two files would differ.
  g_CSim->Season = 2014;
  CLeagueRules* first = world.AddRules();
  *first = FilledRules();
  first->workList = {1, 2};
  first->workCount = 1;
  first->workDate = QDate(2015, 5, 5);
  world.AddRules();  // defaults
  QTemporaryDir a, b;
  QString error;
  ASSERT_TRUE(WriteRulesFile(a.path(), &error)) << error.toStdString();
  // With the lists emptied, the second file can draw its content from nothing but the first. The
  // pointer first is not used from here on; records are looked up in g_RulesList.
  ClearAllRecordLists();
  ASSERT_TRUE(ReadRulesFile(a.path(), &error)) << error.toStdString();
  ASSERT_TRUE(WriteRulesFile(b.path(), &error)) << error.toStdString();
  const QByteArray bytes = ReadFileBytes(QDir(a.path()).filePath(QStringLiteral("rules.dat")));
  EXPECT_EQ(bytes, ReadFileBytes(QDir(b.path()).filePath(QStringLiteral("rules.dat"))));
  // The file opens with a 4-byte version, then a 4-byte record count, high byte first. The length
  // is passed because the literal contains zero bytes, which would otherwise end it.
  EXPECT_EQ(bytes.mid(4, 4), QByteArray("\0\0\0\2", 4));
  EXPECT_EQ(g_RulesFileVersion, RulesFileVersion::kCurrent);

  ASSERT_EQ(g_RulesList.size(), 2);
  const CLeagueRules& r = *g_RulesList.at(0);
  EXPECT_EQ(r.tradingDeadline, QDate(2015, 2, 25));
  EXPECT_EQ(r.entryLevelLengths, (QList<quint16>{18, 3, 22, 2}));
  // Row 1, column 0: with two numbers per row that is index 2 of the flat list, the 22.
  EXPECT_EQ(r.GetEntryLevelLength(1, 0), 22);
  EXPECT_EQ(r.exemptionGameRows, 2);
  EXPECT_EQ(r.GetMaxContractLength(), 113);
  EXPECT_EQ(r.engineRates[6], 8.75);
  EXPECT_TRUE(r.extraFlag13);
  EXPECT_EQ(r.leagueId, 4);
  EXPECT_EQ(r.season, 1975);
  EXPECT_EQ(r.signingDeadline, QDate(2015, 2, 1));
  EXPECT_EQ(r.contractYearGames, 10);
  EXPECT_TRUE(r.keepJuniorRights);
  EXPECT_TRUE(r.countsActiveRoster);
  EXPECT_EQ(r.overAgeLimit, 3);
  EXPECT_FALSE(r.transfersInLeague);
  EXPECT_FALSE(r.transfersOtherLeagues);
  EXPECT_TRUE(r.noGoaliesInSecondDraft);
  // Working fields are not stored.
  EXPECT_TRUE(r.workList.isEmpty());
  EXPECT_EQ(r.workCount, 0);
  EXPECT_FALSE(r.workDate.isValid());
  EXPECT_FALSE(g_RulesList.at(1)->tradingDeadline.isValid());
  // Comparing bytes with a default record covers all stored fields of the second one at once. The
  // id is set to 1 to match its position in the list.
  CLeagueRules defaults;
  defaults.id = 1;
  EXPECT_EQ(RecordBytes(*g_RulesList.at(1), QDataStream::Qt_5_15), RecordBytes(defaults, QDataStream::Qt_5_15));
}

TEST(LeagueRulesFile, DamagedFileIsRefusedAndTheListKept) {
  FixtureWorld world;
  *world.AddRules() = FilledRules();
  // The list holds one filled record at this point, so it has something to lose when a damaged
  // file is refused.
  ExpectDamagedFilesRefused(RecordFiles::Rules, WriteRulesFile, ReadRulesFile, g_RulesList);
}

TEST(LeagueRulesFile, OlderVersionsKeepTheDefaultsOfLaterFields) {
  FixtureWorld world;
  const CLeagueRules filled = FilledRules();
  const CLeagueRules defaults;
  // Each version is cut from the same filled record: a field it has must come back filled, and a
  // later one must keep the value of a new CLeagueRules.
  for (qint32 version = RulesFileVersion::kFirst; version <= RulesFileVersion::kCurrent; ++version) {
    SCOPED_TRACE(version);
    const CLeagueRules r = ReadBack(OldRecordBytes(filled, version), version);
    EXPECT_EQ(r.engineRates[0], version > 1 ? filled.engineRates[0] : defaults.engineRates[0]);
    EXPECT_EQ(r.engineRates[6], version > 1 ? filled.engineRates[6] : defaults.engineRates[6]);
    EXPECT_EQ(r.fightsPerGame, version > 2 ? filled.fightsPerGame : defaults.fightsPerGame);
    EXPECT_EQ(r.maxMinorSalary, version > 0 ? filled.maxMinorSalary : 0);
    EXPECT_EQ(r.extraFlag13, version >= RulesFileVersion::kWithExtraFlag13);
    const bool seasonAndRoster = version >= RulesFileVersion::kWithSeasonAndRosterRules;
    EXPECT_EQ(r.leagueId, seasonAndRoster ? filled.leagueId : defaults.leagueId);
    EXPECT_EQ(r.season, seasonAndRoster ? filled.season : defaults.season);
    // Filled is true and default is false here, so the version test itself is the expected value.
    // The two transfer flags are the other way round, hence their negation below.
    EXPECT_EQ(r.hasSigningDeadline, seasonAndRoster);
    EXPECT_EQ(r.signingDeadline, seasonAndRoster ? filled.signingDeadline : QDate());
    EXPECT_EQ(r.juniorGamesLimit, seasonAndRoster ? filled.juniorGamesLimit : defaults.juniorGamesLimit);
    EXPECT_EQ(r.contractYearGames, seasonAndRoster ? filled.contractYearGames : defaults.contractYearGames);
    EXPECT_EQ(r.keepJuniorRights, seasonAndRoster);
    EXPECT_EQ(r.countsActiveRoster, seasonAndRoster);
    EXPECT_EQ(r.overAgeLimit, seasonAndRoster ? filled.overAgeLimit : defaults.overAgeLimit);
    EXPECT_EQ(r.transfersInLeague, !seasonAndRoster);
    EXPECT_EQ(r.transfersOtherLeagues, !seasonAndRoster);
    EXPECT_EQ(r.noGoaliesInSecondDraft, seasonAndRoster);
    EXPECT_EQ(r.threeYearEntryLevel, version >= RulesFileVersion::kWithThreeYearEntryLevel ? 1 : 0);
    // The fields around the gated ones keep their places.
    EXPECT_EQ(r.assistsPerGoal, filled.assistsPerGoal);
    EXPECT_EQ(r.playoffsIndex, filled.playoffsIndex);
    EXPECT_EQ(r.transferDeadline, filled.transferDeadline);
    EXPECT_EQ(r.extraValue12, filled.extraValue12);
    EXPECT_EQ(r.extraDate2, filled.extraDate2);
  }

  // A whole version 0 file, read through the file container.
  QTemporaryDir dir;
  QByteArray file;
  QDataStream head(&file, QIODevice::WriteOnly);
  // The file header written by hand: version 0, then a count of one record.
  head << qint32(0) << qint32(1);
  file += OldRecordBytes(filled, 0);
  WriteFileBytes(QDir(dir.path()).filePath(QStringLiteral("rules.dat")), file);
  QString error;
  ASSERT_TRUE(ReadRulesFile(dir.path(), &error)) << error.toStdString();
  ASSERT_EQ(g_RulesList.size(), 1);
  EXPECT_EQ(g_RulesFileVersion, 0);
  // A version 0 record holds no fights per game, so this is the default, while the offer sheet
  // deadline comes from the file.
  EXPECT_EQ(g_RulesList.at(0)->fightsPerGame, 0.24);
  EXPECT_EQ(g_RulesList.at(0)->offerSheetDeadline, filled.offerSheetDeadline);
}

TEST(LeagueRulesFile, SalaryFiguresBelowNoneReadAsNone) {
  FixtureWorld world;
  constexpr qint32 kLowest = std::numeric_limits<qint32>::min();
  // None is 0 for the minimum salary and the maximum minor salary, but -1 for the other four
  // amounts. A stored -1 therefore becomes 0 as a minimum salary and stays -1 as a minors
  // allowance.
  const struct {
    const char* name;
    // A member pointer lets one loop set and check a different field in each row.
    qint32 CLeagueRules::*field;
    qint32 stored;
    qint32 read;
  } cases[] = {
      {"minimum salary", &CLeagueRules::minimumSalary, kLowest, 0},
      {"minimum salary of -1", &CLeagueRules::minimumSalary, -1, 0},
      {"maximum minor salary", &CLeagueRules::maxMinorSalary, kLowest, 0},
      {"salary cap", &CLeagueRules::salaryCap, kLowest, -1},
      {"salary floor", &CLeagueRules::salaryFloor, -2, -1},
      {"entry-level maximum", &CLeagueRules::entryLevelMax, kLowest, -1},
      {"minors allowance", &CLeagueRules::minorsCapAllowance, kLowest, -1},
      {"minors allowance of none", &CLeagueRules::minorsCapAllowance, -1, -1},
      {"a real minimum salary", &CLeagueRules::minimumSalary, 500000, 500000},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    CLeagueRules stored = FilledRules();
    stored.*c.field = c.stored;
    const CLeagueRules r = ReadBack(RecordBytes(stored, QDataStream::Qt_5_15), RulesFileVersion::kCurrent);
    EXPECT_EQ(r.*c.field, c.read);
  }
}

TEST(LeagueRules, DeadlinesMoveIntoTheCurrentSeason) {
  FixtureWorld world;
  // In season 2014 the years 2014 and 2016 are kept, while 2013 and 2031 both become 2015, the
  // year after the season. 29 February 2016 in season 2020 turns into 28 February 2021, since 2021
  // has no such day. An unset date stays unset.
  const struct {
    QDate stored;
    int season;
    QDate loaded;
  } cases[] = {
      {QDate(2031, 2, 25), 2014, QDate(2015, 2, 25)}, {QDate(2016, 2, 25), 2014, QDate(2016, 2, 25)},
      {QDate(2013, 12, 1), 2014, QDate(2015, 12, 1)}, {QDate(2014, 3, 1), 2014, QDate(2014, 3, 1)},
      {QDate(2016, 2, 29), 2020, QDate(2021, 2, 28)}, {QDate(), 2014, QDate()},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.stored.toString(Qt::ISODate).toStdString());
    // Read consults the season, so it has to be in place before ReadBack.
    g_CSim->Season = c.season;
    CLeagueRules r;
    r.tradingDeadline = c.stored;
    r.transferDeadline = c.stored;
    const CLeagueRules loaded = ReadBack(RecordBytes(r, QDataStream::Qt_5_15), RulesFileVersion::kCurrent);
    EXPECT_EQ(loaded.tradingDeadline, c.loaded);
    EXPECT_EQ(loaded.transferDeadline, c.loaded);
  }
}

TEST(LeagueRules, PresetsByLeagueLevel) {
  FixtureWorld world;
  // Tracing is on just for the first preset and the buffer is emptied before it, so the count
  // stands for the six entry-level rows of that preset.
  g_trace_mode = true;
  TraceResetForTests();
  CLeague main;
  CLeagueRules top;
  top.ApplyPreset(0, &main);
  g_trace_mode = false;
  EXPECT_EQ(TracePendingBuffer().count(QStringLiteral("Entry Level Entry Added")), 6);
  EXPECT_EQ(top.salaryCap, 64300000);
  EXPECT_EQ(top.salaryFloor, 44000000);
  EXPECT_EQ(top.entryLevelMax, 925000);
  EXPECT_EQ(top.maxMinorSalary, 70000);
  EXPECT_EQ(top.entryLevelLengthRows, 6);
  EXPECT_EQ(top.GetEntryLevelLength(5, 0), 23);
  EXPECT_EQ(top.exemptionSeasonRows, 8);
  EXPECT_EQ(top.GetExemptionSeasons(0, 2), 6);
  EXPECT_EQ(top.GetExemptionSeasons(7, 1), 1);
  EXPECT_EQ(top.exemptionGameRows, 8);
  // Looks into the flat list directly: with three numbers per row, 3 * 3 + 1 = 10 is the second
  // number of the fourth row.
  EXPECT_EQ(top.exemptionGames.at(3 * 3 + 1), 80);
  EXPECT_TRUE(top.exemptionRules && top.exemptionSeasonsActive && top.exemptionGamesActive);
  EXPECT_EQ(top.waiverCounter, 1);
  EXPECT_EQ(top.injuryCounter, 14);
  EXPECT_EQ(top.extraValue6, 27);
  EXPECT_EQ(top.minorOptionMaxAge, 99);
  EXPECT_EQ(top.overtimeSkaters, 4);
  EXPECT_EQ(top.goalsPerGame, 5.44);
  // The league keeps its share of goals per shot kind and its shots per game.
  EXPECT_NEAR(main.shotGoals[0] + main.shotGoals[1] + main.shotGoals[2] + main.reboundGoals, 5.44, 1e-12);
  // Goals and saves of one shot kind still add up to 16.87, so a change in goals is balanced by
  // the saves. Scaling can leave rounding errors, hence EXPECT_NEAR.
  EXPECT_NEAR(main.shotGoals[0] + main.shotSaves[0], 2.7 + 14.17, 1e-12);
  EXPECT_NEAR(main.shotGoals[1] / main.shotGoals[0], 1.47 / 2.7, 1e-12);
  EXPECT_EQ(main.penaltiesPerGame, 6.64);
  EXPECT_EQ(main.fightsPerGame, 0.24);
  EXPECT_EQ(main.eventRateBase, 111.71);  // more shot events: the shot handler lets fewer in

  CLeague minor;
  CLeagueRules second;
  // Switched on beforehand to show that the level 1 preset turns these off rather than leaving
  // them alone.
  second.restrictedFreeAgents = true;
  second.entryLevelContracts = true;
  second.ApplyPreset(1, &minor);
  EXPECT_EQ(second.goalsPerGame, 5.56);
  EXPECT_EQ(minor.penaltiesPerGame, 8.68);
  EXPECT_EQ(minor.eventRateBase, 109.52);
  EXPECT_FALSE(second.restrictedFreeAgents || second.entryLevelContracts || second.exemptionRules);
  EXPECT_EQ(second.maximumAge, 99);

  CLeague juniorLeague;
  CLeagueRules junior;
  // The junior preset has to take this cap away again; -1 stands for none.
  junior.salaryCap = 1000000;
  junior.ApplyPreset(2, &juniorLeague);
  EXPECT_EQ(junior.maximumAge, 19);
  EXPECT_EQ(junior.salaryCap, -1);
  EXPECT_EQ(junior.waiverCounter, 0);
  EXPECT_TRUE(junior.entryLevelLengths.isEmpty());
  EXPECT_EQ(juniorLeague.assistsPerGoal, 1.72);

  // Other levels only get the common values; a league without shot goals keeps its values.
  CLeague silent;
  // Goals of 0 give no proportions to scale, so even the level 0 preset further down must leave
  // these at 0 and the saves at 14.17.
  silent.shotGoals[0] = silent.shotGoals[1] = silent.shotGoals[2] = 0.0;
  CLeagueRules other;
  other.ApplyPreset(3, &silent);
  EXPECT_EQ(other.injuryCounter, 14);
  EXPECT_EQ(other.goalsPerGame, 5.32);
  EXPECT_EQ(other.salaryCap, -1);
  CLeagueRules none;
  none.ApplyPreset(0, &silent);
  EXPECT_EQ(silent.shotGoals[0], 0.0);
  EXPECT_EQ(silent.shotSaves[0], 14.17);
  // The rules take their preset without a league too. The 5.56 also shows that a later preset
  // overwrites the 5.44 of level 0.
  none.ApplyPreset(1, nullptr);
  EXPECT_EQ(none.goalsPerGame, 5.56);
}

// Every league level gets the roster rules a club can be run by: none of them is left at 0,
// which the roster code reads as no limit, and the dressed players fit on the active roster.
TEST(LeagueRules, PresetsGiveRosterLimits) {
  FixtureWorld world;
  for (quint16 level : {0, 1, 2}) {
    CLeague league;
    CLeagueRules r;
    r.ApplyPreset(level, &league);
    EXPECT_EQ(r.activeRoster, 23) << level;
    EXPECT_EQ(r.playersDressed, 20) << level;
    // With 2 goalies and 20 dressed, this fixes the eligible skaters at 18.
    EXPECT_EQ(r.eligibleSkaters + r.eligibleGoalies, r.playersDressed) << level;
    EXPECT_EQ(r.eligibleGoalies, 2) << level;
    EXPECT_EQ(r.contractMaximum, 50) << level;
    EXPECT_EQ(r.playerProtectedList, 99) << level;
    // The league's own split by position has to fit as well: its goalies, defencemen and forwards
    // together may not pass 23.
    EXPECT_LE(league.rosterGoalies + league.rosterDefencemen + league.rosterForwards, r.activeRoster) << level;
  }
  // Another level keeps the record's own roster rules.
  CLeagueRules other;
  // Differs from the 23 of levels 0 to 2, so a preset that touched it would show. playersDressed
  // is not set here and keeps its default of 0.
  other.activeRoster = 30;
  other.ApplyPreset(3, nullptr);
  EXPECT_EQ(other.activeRoster, 30);
  EXPECT_EQ(other.playersDressed, 0);
}

TEST(LeagueRules, PlayoffsNeedAPlayoffIndex) {
  CLeagueRules r;
  EXPECT_FALSE(r.HasPlayoffs());
  // 0 is a valid index, so a league without playoffs must carry some other value.
  r.playoffsIndex = 0;
  EXPECT_TRUE(r.HasPlayoffs());
}

TEST(LeagueRulesForeignLimit, TheLimitOfTheTeamsKindOfNationAndTheOverallLimit) {
  FixtureWorld world;
  WaiverWorld w = world.BuildWaiverWorld();  // a Toronto team in a Canadian league
  CLeagueRules rules;
  // The overall limit lies between the other two, so the smaller one shows in each case: for a
  // team of the league's nation 6 and 4 give 4, for one of another nation 3 and 4 give 3. Without
  // a team or a nation the overall 4 stands alone.
  rules.maxForeignPlayers = 4;
  rules.maxForeignPlayersHomeNation = 6;
  rules.maxForeignPlayersOtherNation = 3;
  EXPECT_EQ(rules.GetMaxForeignPlayers(w.org.team), 4);
  EXPECT_EQ(rules.GetMaxForeignPlayers(nullptr), 4);
  // Moving the league to Sweden makes the same Toronto team one of another nation.
  w.org.league->nationIndex = static_cast<quint16>(w.geography.nations.sweden->index);
  EXPECT_EQ(rules.GetMaxForeignPlayers(w.org.team), 3);
  w.org.league->nationIndex = 9999;  // no nation: every team with a nation is of another
  EXPECT_EQ(rules.GetMaxForeignPlayers(w.org.team), 3);
  // The league still has no valid nation here; the missing nation of the team is what brings back
  // the overall limit.
  w.org.team->city = -1;  // no nation of its own
  EXPECT_EQ(rules.GetMaxForeignPlayers(w.org.team), 4);
}
