/*
 * Checks how teams, all-star teams and tactic templates are written to their files and read back,
 * both in the current layout and in older ones. Round-trip tests write the lists, delete the
 * records, read them again and look them up by index. Tests of old layouts build the bytes by hand
 * through WriteOldTeamRecord and OldTeamsFile, so they do not depend on the current writer. The
 * lists, the file versions and the players are globals shared by the readers: all-star records are
 * read in the layout given by g_TeamFileVersion, so the teams file has to be read first. Players
 * stay in memory throughout, because team records refer to them by index.
 */
#include "world/teams/teamfile.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QTemporaryDir>
#include <cmath>
#include <cstring>
#include <functional>
#include <limits>

#include "fixtures/fixture_world.h"
#include "sim/sim.h"
#include "support/file_bytes.h"
#include "support/record_file_checks.h"
#include "world/players/player.h"
#include "world/players/scoutingreport.h"
#include "world/records/base/settings.h"
#include "world/records/database/database.h"
#include "world/records/store/recordfile.h"
#include "world/records/store/worldlists.h"
#include "world/teams/tactictemplate.h"
#include "world/teams/team.h"
#include "world/teams/teamfileversions.h"
#include "world/teams/teamhistoryentry.h"

namespace {

const char* const kTeamFiles[] = {"teams.dat", "allstarteams.dat", "tactic_templates.dat"};

bool WriteAll(const QString& folder, QString* error) {
  return WriteTeamsFile(folder, error) && WriteAllStarTeamsFile(folder, error) &&
         WriteTacticTemplatesFile(folder, error);
}

// Teams come before all-star teams because reading teams.dat sets the version that the all-star
// records are decoded with. The chain stops at the first failure, so the error text is that of the
// file that failed.
bool ReadAll(const QString& folder, QString* error) {
  return ReadTeamsFile(folder, error) && ReadTacticTemplatesFile(folder, error) && ReadAllStarTeamsFile(folder, error);
}

template <class T>
void Drop(QList<T*>& list) {
  // Deleting the records leaves dangling pointers in the list until it is cleared. Pointers to
  // these records that a test still holds are invalid afterwards, which is why the tests copy ids
  // first.
  qDeleteAll(list);
  list.clear();
}

// Drops the records these files hold; players stay for the references.
void DropTeamRecords() {
  Drop(g_TeamList);
  Drop(g_AllStarTeamList);
  Drop(g_TacticTemplateList);
}

QString FilePath(const QString& folder, const char* name) { return QDir(folder).filePath(QLatin1String(name)); }

// What an old team record carries, with markers after the gated items so that a misaligned
// read shows.
struct OldRecord {
  qint32 id = 0;
  qint32 forwardLineCount = 1;      // values in the forward-lines entry
  QList<CScoutingReport*> reports;  // version 0 only
};

// One team record in the layout of `version`, written field by field.
void WriteOldTeamRecord(QDataStream& out, qint32 version, const OldRecord& r) {
  // A 32-bit zero, which in the place of a list is its count, so no elements follow. QDataStream
  // writes as many bytes as the C++ type has, so this and quint16(0) cannot be exchanged without
  // shifting everything behind them.
  const qint32 none = 0;
  out << r.id << qint32(7) << QStringLiteral("OLD") << QStringLiteral("OLD") << true << QStringLiteral("Oldtown")
      << QStringLiteral("Owls") << false;
  out << qint32(-1) << qint32(-1);                           // parent teams 1, 2
  out << qint32(0) << qint32(1) << qint32(-1) << qint32(3);  // league, conference, division, city
  out << quint16(4) << quint16(3);
  for (qint32 money : {100, 200, 300, -1, 400, 500}) out << money;
  out << none;                                                                  // history
  out << quint16(1) << qint32(2014);                                            // stored season line
  // The value at i == 20 is the twenty-first in the stream but is expected back as counter 22, so
  // stream positions and counter numbers do not run in step.
  for (int i = 0; i < kTeamStatCounters; ++i) out << quint16(i == 20 ? 9 : 0);  // stream slot 21: counter 22
  out << none << none << none << quint16(0) << quint16(0) << none << none;
  // The count is followed by exactly that many values, even when it exceeds the table. The stream
  // then stays well formed, and the count itself is the only thing wrong with the record.
  out << r.forwardLineCount;
  for (int i = 0; i < r.forwardLineCount; ++i) out << qint32(2);
  for (int i = 1; i < 10; ++i) out << none;               // the other line slots
  out << qint32(-1) << qint32(-1) << qint32(-1) << none;  // captains, waiver claims
  out << none << quint16(0) << none << quint16(0) << none << none;
  out << quint16(0) << quint16(2) << quint16(100);
  if (version == 0) {
    out << qint32(r.reports.size());
    for (const CScoutingReport* report : r.reports) report->Write(out);
  }
  out << true << none << none;
  out << qint32(-1) << qint32(42);  // last injured, second stored id
  // A four-byte value that exists only up to version 7. A reader that got this gate wrong would be
  // four bytes off for the flags and the stored ids 1, 2, 3 that follow.
  if (version <= 7) out << qint32(0x0badf00d);
  out << true << false << qint32(1) << qint32(2) << qint32(3) << true << false;
  out << none;  // compensation schedule
  out << qint32(100) << 1.5 << qint32(200) << 2.5 << 30.0;
  out << qint32(0) << quint16(0) << quint16(0);
  for (int i = 0; i < kPositionNeedCount; ++i) out << quint16(1);
  out << none << none << none;
  out << qint32(-1) << quint16(9999) << quint16(0) << none << qint32(0) << none << quint16(0) << none << false;
  out << qint32(-1) << qint32(-1) << qint32(-1);
  out << quint16(1) << quint16(0) << false << false;
  out << QColor(0x11, 0x22, 0x33) << QColor(0x44, 0x55, 0x66) << QColor(0x77, 0x88, 0x99);
  if (version >= 12) {
    // The red part grows with i, so each of the five colours differs; the first one is (0, 0x20,
    // 0x30), which the version test looks for in helmetColor1.
    for (int i = 0; i < 5; ++i) out << QColor(0x10 * i, 0x20, 0x30);
  }
  out << qint32(1500) << quint16(0) << qint32(-1) << quint16(0) << false;
  for (int i = 0; i < kTacticSettingCount; ++i) out << quint16(5);
  out << none;  // protection list
  // The closing 555000 is the open-offer total. It is written for every version, but the tests
  // expect it to be used only from version 11 on; below that the total comes from the players'
  // contracts.
  out << quint16(9999) << quint16(9999) << quint16(9999) << false << qint32(0) << quint16(1) << 1.0 << qint32(555000);
  out << none << QStringLiteral("OLD") << false;
  for (int i = 0; i < kDevelopmentLeagueLists; ++i) out << quint16(10) << none;
  out << qint32(81000000);  // season salary cap
  // From here on the gated items stand in stream order, and the blocks must keep it: an item
  // written at another place would be read as its neighbour.
  if (version >= 2) out << quint16(30) << quint16(20);
  if (version >= 3) {
    // Starts at 2 because the first two parent teams are already near the top of the record. Only
    // slot 7 gets a value other than -1, so a shifted read shows.
    for (int i = 2; i < kParentTeamSlots; ++i) out << qint32(i == 7 ? 1 : -1);
  }
  if (version >= 4) out << quint16(1) << qint32(3) << qint32(1) << qint32(2) << qint32(3);
  if (version >= 5) out << true << true;
  if (version >= 6) out << true;
  // One entry, the player at index 0, for the draft list; the reserve list in the next line
  // likewise holds one entry, the player at index 1.
  if (version >= 7) out << qint32(1) << qint32(0);
  if (version >= 8) out << qint32(1) << qint32(1);
  if (version >= 10) out << qint32(4) << qint32(5);
  out << none << quint16(0);  // five-slot list, team kind
  if (version >= 13) {
    for (int i = 0; i < kUniformValueCount; ++i) out << qint32(9);
    for (int i = 0; i < kManagerTextCount; ++i) out << QStringLiteral("text");
  }
  if (version >= 14) out << true;
  if (version >= 15) out << quint16(50);
  // The version test sits in the loop condition, so nothing is written below 17. Version 17 stores
  // two bytes per cell and later versions one. Both must read as 7: of 0x0107 only the low byte
  // counts.
  for (int cell = 0; version >= 17 && cell < kZoneTableSize; ++cell) {
    if (version == 17) {
      out << quint16(0x0107);
    } else {
      out << quint8(7);
    }
  }
  for (int i = 0; version >= 19 && i < kGameplanPhases * kGameplanScores; ++i) out << quint16(1);
  if (version >= TeamFileVersion::kWithBudgetFields) out << qint32(2500000) << 0.75 << quint16(2) << qint32(6);
  if (version >= TeamFileVersion::kWithPopularity) out << 3.5;
  if (version >= TeamFileVersion::kWithHelmetPictures) out << QStringLiteral("/u/helmet_owls.png") << QString();
}

// A list file of team records in the layout of `version` under the header version (by default
// the same), in the stream format that the header version chooses.
QByteArray OldTeamsFile(qint32 version, const QList<OldRecord>& records, qint32 headerVersion = -1,
                        qint32 qt48Below = RecordFiles::Teams.qt48Below) {
  // A header version of its own lets a test put records of one layout under another number; a
  // negative value means that the two agree.
  if (headerVersion < 0) headerVersion = version;
  QByteArray bytes;
  QDataStream out(&bytes, QIODevice::WriteOnly);
  out << headerVersion;
  // The format is switched only after the header, since a reader has to know the version before it
  // can choose the format. A qint32 has the same bytes in both, so the header itself is not
  // affected.
  out.setVersion(headerVersion < qt48Below ? kStreamVersionQt48 : kStreamVersionCurrent);
  out << qint32(records.size());
  for (const OldRecord& r : records) WriteOldTeamRecord(out, version, r);
  return bytes;
}

// GoogleTest constructs a new fixture for each test, so every test starts with its own world and
// an empty temporary folder, which is removed at the end.
class TeamFileTest : public ::testing::Test {
 protected:
  FixtureWorld world;
  QTemporaryDir dir;
  QString error;
};

// Writing, reading and writing again must give the same bytes. That alone would miss a value the
// first write had already lost, because both files would lack it, so the fields are compared with
// the known values as well.
TEST_F(TeamFileTest, WorldSurvivesWriteReadWriteByteForByte) {
  const TeamWorld w = world.BuildTeamWorld();
  // The players stay; the teams and templates are read back at the indexes they had.
  const TeamWorld::Club blues = w.stLouis;
  // Ids and values are copied now because DropTeamRecords deletes the teams and templates behind
  // these pointers. The players in blues and w remain valid.
  const int bluesIndex = blues.team->id, trapIndex = w.trap->id, forecheckIndex = w.forecheck->id;
  const int allStarsIndex = w.allStars->id;
  const QString notes = blues.team->managerTexts[4];
  const quint16 place = blues.team->competitionRecords.at(0)->Counter(kStatPlace);
  // Colours of every kind: RGB with alpha, none, and kinds other than RGB.
  const QColor colours[] = {QColor(1, 2, 3, 4), QColor(), QColor::fromHsv(200, 100, 50, 25),
                            QColor::fromRgbF(1.5, 0.25, -0.5), QColor::fromCmyk(1, 2, 3, 4)};
  // Each kind of colour goes to a field of its own. The components 1.5 and -0.5 lie outside 0 to
  // 1, which makes Qt hold that colour as extended RGB; the spec is checked below, so a conversion
  // to plain RGB would show.
  blues.team->textColor = colours[0];
  blues.team->jerseyColor1 = colours[1];
  blues.team->jerseyColor2 = colours[2];
  blues.team->jerseyColor3 = colours[3];
  blues.team->helmetColor1 = colours[4];
  ASSERT_TRUE(WriteAll(dir.path(), &error)) << error.toStdString();
  DropTeamRecords();
  ASSERT_TRUE(ReadAll(dir.path(), &error)) << error.toStdString();
  EXPECT_EQ(g_TeamFileVersion, TeamFileVersion::kCurrent);
  EXPECT_EQ(g_AllStarTeamFileVersion, 1);
  EXPECT_EQ(g_TacticTemplateFileVersion, 3);
  QTemporaryDir second;
  ASSERT_TRUE(WriteAll(second.path(), &error)) << error.toStdString();
  for (const char* name : kTeamFiles) {
    EXPECT_EQ(ReadFileBytes(FilePath(dir.path(), name)), ReadFileBytes(FilePath(second.path(), name))) << name;
  }

  ASSERT_EQ(g_TeamList.size(), 3);
  const CTeam* team = GetTeamByIndex(bluesIndex);
  EXPECT_EQ(team->name, QStringLiteral("St. Louis"));
  EXPECT_EQ(team->sourceId, 101);
  EXPECT_EQ(team->secondaryColor, QColor(0xff, 0xd1, 0x00));
  EXPECT_EQ(team->helmetColor2, QColor(0xab, 0xcd, 0xef));
  EXPECT_EQ(team->helmetColor2.spec(), QColor::Rgb);
  EXPECT_EQ(
      (QList<QColor>{team->textColor, team->jerseyColor1, team->jerseyColor2, team->jerseyColor3, team->helmetColor1}),
      QList<QColor>(std::begin(colours), std::end(colours)));
  EXPECT_EQ(team->jerseyColor3.spec(), QColor::ExtendedRgb);
  EXPECT_EQ(team->franchiseRoster, (QList<CPlayer*>{blues.goalie, blues.defenceman, blues.leftWing, blues.centre}));
  // The null entry is an empty place in the draft list and has to come back as one rather than
  // being dropped.
  EXPECT_EQ(team->draftList, (QList<CPlayer*>{w.laSalle.leftWing, nullptr}));
  EXPECT_EQ(team->forwardLines.mid(0, 3), (QVector<qint32>{blues.leftWing->id, blues.centre->id, -1}));
  EXPECT_EQ(team->zoneTable[ZoneCell(12, 5, 3)], 21);
  EXPECT_EQ(team->gameplan[3][4], forecheckIndex);
  // The gameplan holds a template's index, not a pointer. ReadAll loads the templates after the
  // teams, so the lookup works only once both files are in.
  EXPECT_EQ(team->GetGameplanTemplate(3, 4), GetTacticTemplateByIndex(forecheckIndex));
  EXPECT_EQ(team->managerTexts[4], notes);
  EXPECT_EQ(team->seasonLine.Counter(14), 3);
  EXPECT_EQ(team->seasonLine.Counter(15), 4);
  ASSERT_EQ(team->history.size(), 1);
  EXPECT_EQ(team->history.at(0)->seasonRank, -2);
  EXPECT_EQ(team->history.at(0)->seasonLine.Counter(9), 77);
  EXPECT_EQ(team->competitionRecords.at(0)->Counter(kStatPlace), place);
  EXPECT_EQ(GetTacticTemplateByIndex(trapIndex)->category, 8);
  ASSERT_EQ(g_AllStarTeamList.size(), 1);
  const CTeam* allStars = GetAllStarTeamByIndex(allStarsIndex);
  EXPECT_EQ(allStars->teamKind, kAllStarTeam);
  EXPECT_EQ(allStars->forwards, QList<CPlayer*>{blues.defenceman});
}

TEST_F(TeamFileTest, BudgetFieldsAndOwnerSlotSurviveWriteAndRead) {
  const TeamWorld w = world.BuildTeamWorld();
  const int index = w.stLouis.team->id;
  struct Field {
    const char* name;
    std::function<void(CTeam&)> set;
    std::function<bool(const CTeam&)> holds;
  };
  const Field fields[] = {
      {"budget", [](CTeam& t) { t.budget = 4200000; }, [](const CTeam& t) { return t.budget == 4200000; }},
      {"budgetFactor", [](CTeam& t) { t.budgetFactor = 1.35; }, [](const CTeam& t) { return t.budgetFactor == 1.35; }},
      {"budgetMode", [](CTeam& t) { t.budgetMode = 2; }, [](const CTeam& t) { return t.budgetMode == 2; }},
      {"ownerSlot", [](CTeam& t) { t.ownerSlot = 17; }, [](const CTeam& t) { return t.ownerSlot == 17; }},
  };
  // All four fields are set before the single write, each to a different value, so two fields
  // swapped in the stream would fail the checks.
  for (const Field& f : fields) f.set(*w.stLouis.team);
  ASSERT_TRUE(WriteTeamsFile(dir.path(), &error)) << error.toStdString();
  Drop(g_TeamList);
  ASSERT_TRUE(ReadTeamsFile(dir.path(), &error)) << error.toStdString();
  const CTeam* team = GetTeamByIndex(index);
  ASSERT_NE(team, nullptr);
  for (const Field& f : fields) EXPECT_TRUE(f.holds(*team)) << f.name;
}

// The staff money figures read back in the money range: below 0 they read as 0, and the running
// amount is a number from 0 up to the largest money value.
TEST_F(TeamFileTest, StaffMoneyFiguresReadWithinTheMoneyRange) {
  constexpr qint32 kMost = std::numeric_limits<qint32>::max();
  constexpr qint32 kLeast = std::numeric_limits<qint32>::min();
  const double kInfinity = std::numeric_limits<double>::infinity();
  struct Case {
    const char* name;
    qint32 stored;  // budget, compensation and expenses
    double running;
    qint32 read;
    double runningRead;
  };
  // The largest qint32 is 2147483647, so a running amount of 1e12 is cut to it. Minus infinity and
  // not-a-number both become 0, as do the stored figures below 0.
  const Case cases[] = {
      {"in range", 250000, 1234.5, 250000, 1234.5},
      {"at the top", kMost, 1e12, kMost, kMost},
      {"below 0", kLeast, -kInfinity, 0, 0.0},
      {"not a number", -1, std::nan(""), 0, 0.0},
  };
  const TeamWorld w = world.BuildTeamWorld();
  // Case i belongs to club i. The fixture builds three clubs and there are four cases, so one more
  // club is added.
  const QList<CTeam*> clubs{w.springfield.team, w.stLouis.team, w.laSalle.team,
                            world.AddTeam(w.springfield.team->league)};
  for (int i = 0; i < clubs.size(); ++i) {
    CTeam* club = clubs.at(i);
    club->staffBudget = club->staffCompensation = club->staffExpenses = cases[i].stored;
    club->staffExpensesAccumulator = cases[i].running;
  }
  ASSERT_TRUE(WriteTeamsFile(dir.path(), &error)) << error.toStdString();
  QList<int> ids;
  // The ids are collected before the drop, which deletes the clubs that this list points to.
  for (const CTeam* club : clubs) ids << club->id;
  Drop(g_TeamList);
  ASSERT_TRUE(ReadTeamsFile(dir.path(), &error)) << error.toStdString();
  for (int i = 0; i < ids.size(); ++i) {
    SCOPED_TRACE(cases[i].name);
    const CTeam* club = GetTeamByIndex(ids.at(i));
    ASSERT_NE(club, nullptr);
    EXPECT_EQ(club->staffBudget, cases[i].read);
    EXPECT_EQ(club->staffCompensation, cases[i].read);
    EXPECT_EQ(club->staffExpenses, cases[i].read);
    EXPECT_EQ(club->staffExpensesAccumulator, cases[i].runningRead);
  }
}

TEST_F(TeamFileTest, HistoryKeepsTheSeasonLineOnlyUpToCounterNine) {
  CTeam* team = world.AddTeam(0);
  auto* season = new CTeamHistoryEntry(team->id);
  // Each counter holds its own number, so a value that came back in the wrong place would be
  // recognised. After the read, counter 9 is still 9 while 10 and 37 are 0.
  for (int n = 1; n <= kTeamStatCounters; ++n) season->seasonLine.Counter(n) = quint16(n);
  team->history << season;
  ASSERT_TRUE(WriteTeamsFile(dir.path(), &error));
  DropTeamRecords();
  ASSERT_TRUE(ReadTeamsFile(dir.path(), &error));
  const CTeamStatLine& line = g_TeamList.at(0)->history.at(0)->seasonLine;
  EXPECT_EQ(line.Counter(9), 9);
  EXPECT_EQ(line.Counter(10), 0);
  EXPECT_EQ(line.Counter(37), 0);
}

TEST_F(TeamFileTest, DamagedFilesAreRefusedAndTheListsStay) {
  world.BuildTeamWorld();
  // The all-star records are decoded with the teams file's version, so the global has to name the
  // layout that the writer produces.
  g_TeamFileVersion = RecordFiles::Teams.writtenVersion;
  // ReadTeamsFile takes further optional arguments, which a function pointer cannot leave out; the
  // lambda gives it the two-argument form of the other readers.
  ExpectDamagedFilesRefused(
      RecordFiles::Teams, WriteTeamsFile, [](const QString& f, QString* e) { return ReadTeamsFile(f, e); }, g_TeamList);
  ExpectDamagedFilesRefused(RecordFiles::AllStarTeams, WriteAllStarTeamsFile, ReadAllStarTeamsFile, g_AllStarTeamList);
  ExpectDamagedFilesRefused(RecordFiles::TacticTemplates, WriteTacticTemplatesFile, ReadTacticTemplatesFile,
                            g_TacticTemplateList);
}

TEST_F(TeamFileTest, CountBeyondAFixedTableIsRefused) {
  world.BuildTeamWorld();
  const QList<CTeam*> before = g_TeamList;
  // A value different from the file's 19, so that a reader which stored the version before the
  // whole file had passed would be noticed.
  g_TeamFileVersion = 5;
  OldRecord tooMany;
  tooMany.forwardLineCount = kForwardLineSlots + 1;
  // The first record is good and the second is not, so the refusal comes after one team has
  // already been read. The list must still hold the very same pointers as before.
  ASSERT_TRUE(WriteFileBytes(FilePath(dir.path(), "teams.dat"), OldTeamsFile(19, {OldRecord(), tooMany})));
  EXPECT_FALSE(ReadTeamsFile(dir.path(), &error));
  EXPECT_TRUE(error.contains(QStringLiteral("teams.dat"))) << error.toStdString();
  EXPECT_EQ(g_TeamList, before);
  EXPECT_EQ(g_TeamFileVersion, 5);
}

TEST_F(TeamFileTest, OldVersionsReadWithTheirGatesAndDefaults) {
  // The draft and reserve lists in the old records refer to players 0 and 1, so both must exist
  // before the file is read.
  for (int p = 0; p < 2; ++p) world.AddPlayer();
  const CTeam fresh;
  using TeamFileVersion::kWithBudgetFields;
  // The versions lie on both sides of the layout changes: 7 and 8 for the dropped value, 11 and 12
  // for the helmet colours, 17 and 18 for the width of the zone cells.
  for (qint32 version : {1, 7, 8, 11, 12, 17, 18, 19, kWithBudgetFields, TeamFileVersion::kWithPopularity,
                         TeamFileVersion::kWithHelmetPictures}) {
    SCOPED_TRACE(version);
    // The checks look at the second record, because a first record read with the wrong length
    // would shift all of it.
    OldRecord second;
    second.id = 1;
    ASSERT_TRUE(WriteFileBytes(FilePath(dir.path(), "teams.dat"), OldTeamsFile(version, {OldRecord(), second})));
    Drop(g_TeamList);
    ASSERT_TRUE(ReadTeamsFile(dir.path(), &error)) << error.toStdString();
    ASSERT_EQ(g_TeamList.size(), 2);
    const CTeam& t = *g_TeamList.at(1);
    // Items on both sides of the gates.
    EXPECT_EQ(t.id, 1);
    EXPECT_EQ(t.nickname, QStringLiteral("Owls"));
    // The file holds one value for the forward lines; the slots it does not fill read as -1.
    EXPECT_EQ(t.forwardLines.mid(0, 2), (QVector<qint32>{2, -1}));
    EXPECT_EQ(t.seasonLine.Counter(22), 9);
    EXPECT_EQ(t.storedId2, 42);
    EXPECT_EQ(t.storedIds[2], 3);
    EXPECT_TRUE(t.extensionWindowNotice);
    EXPECT_EQ(t.textColor, QColor(0x77, 0x88, 0x99));
    EXPECT_EQ(t.averageAttendance, 1500);
    EXPECT_EQ(t.tacticSettings[122], 5);
    EXPECT_EQ(t.seasonSalaryCap, 81000000);
    // Gated items: read from their version on, else the constructor's values.
    EXPECT_EQ(t.scoutingLevel, version >= 2 ? 30 : 0);
    EXPECT_EQ(t.parentTeams[7], version >= 3 ? 1 : -1);
    EXPECT_EQ(t.negotiationCount, version >= 4 ? 1 : 0);
    EXPECT_EQ(t.gmHotSeat, version >= 5);
    EXPECT_EQ(t.offerSheetFlag, version >= 6);
    EXPECT_EQ(t.draftList, version >= 7 ? QList<CPlayer*>{g_PlayerList.at(0)} : QList<CPlayer*>{});
    EXPECT_EQ(t.reserveList, version >= 8 ? QList<CPlayer*>{g_PlayerList.at(1)} : QList<CPlayer*>{});
    EXPECT_EQ(t.headCoach, version >= 10 ? 4 : -1);
    // Below version 11 the total is counted from the players, and these have no contracts, which
    // gives 0 instead of the 555000 in the stream.
    EXPECT_EQ(t.openOfferSalaries, version >= 11 ? 555000 : 0);
    EXPECT_EQ(t.helmetColor1, version >= 12 ? QColor(0, 0x20, 0x30) : fresh.helmetColor1);
    EXPECT_EQ(t.uniformValues[0], version >= 13 ? 9 : 0);
    EXPECT_EQ(t.managerTexts[0], version >= 13 ? QStringLiteral("text") : QString());
    EXPECT_EQ(t.lateFlag, version >= 14);
    EXPECT_EQ(t.levelValue, version >= 15 ? 50 : 0);
    const int cell = ZoneCell(20, 4, 2);
    EXPECT_EQ(t.zoneTable[cell], version >= 17 ? 7 : fresh.zoneTable[cell]);
    EXPECT_EQ(t.gameplan[2][3], version >= 19 ? 1 : kNoGameplanTemplate);
    const bool budgets = version >= kWithBudgetFields;
    EXPECT_EQ(t.budget, budgets ? 2500000 : 0);
    EXPECT_DOUBLE_EQ(t.budgetFactor, budgets ? 0.75 : 1.0);
    EXPECT_EQ(t.budgetMode, budgets ? 2 : 1);
    EXPECT_EQ(t.ownerSlot, budgets ? 6 : -1);
    EXPECT_EQ(t.popularity, version >= TeamFileVersion::kWithPopularity ? 3.5 : kLowestPopularity);
    EXPECT_EQ(t.GetHelmetPicturePath(false),
              version >= TeamFileVersion::kWithHelmetPictures ? QStringLiteral("/u/helmet_owls.png") : QString());
  }
}

TEST_F(TeamFileTest, VersionZeroReportsGoToTheirPlayersOnlyWhenTheFileReads) {
  for (int p = 0; p < 2; ++p) world.AddPlayer();
  const qint32 playerFileVersion = g_PlayerFileVersion;
  // The player file version is a global that outlives the test, so the old value is kept above and
  // put back at the end.
  g_PlayerFileVersion = RecordFiles::Players.writtenVersion;
  OldRecord record;
  record.id = 0;
  CScoutingReport known, unknown;
  known.playerId = 1;
  known.abilityEstimate = 6.5;
  // No player has index 99. The file must still read, and this report then goes to nobody.
  unknown.playerId = 99;
  // The record only borrows the addresses of the two local reports, which have to live until
  // OldTeamsFile has written them.
  record.reports = {&known, &unknown};
  const QByteArray bytes = OldTeamsFile(0, {record});

  // The last six bytes of a version 0 record are a four-byte count and the two-byte team kind, so
  // cutting three fails the read long after the reports were parsed. The player must not have
  // received them by then.
  ASSERT_TRUE(WriteFileBytes(FilePath(dir.path(), "teams.dat"), bytes.left(bytes.size() - 3)));
  EXPECT_FALSE(ReadTeamsFile(dir.path(), &error));
  EXPECT_TRUE(g_PlayerList.at(1)->scoutingReports.isEmpty());

  ASSERT_TRUE(WriteFileBytes(FilePath(dir.path(), "teams.dat"), bytes));
  ASSERT_TRUE(ReadTeamsFile(dir.path(), &error)) << error.toStdString();
  EXPECT_TRUE(g_PlayerList.at(0)->scoutingReports.isEmpty());
  ASSERT_EQ(g_PlayerList.at(1)->scoutingReports.size(), 1);
  const CScoutingReport* report = g_PlayerList.at(1)->scoutingReports.at(0);
  EXPECT_EQ(report->abilityEstimate, 6.5);
  EXPECT_EQ(report->teamId, 0);
  EXPECT_EQ(report->reportId, 0);
  EXPECT_EQ(g_TeamList.at(0)->nickname, QStringLiteral("Owls"));
  g_PlayerFileVersion = playerFileVersion;
}

TEST_F(TeamFileTest, AllStarRecordsFollowTheTeamsFileVersion) {
  // An empty teams file of version 7 is enough to set g_TeamFileVersion; without reading it first,
  // the all-star record below would be decoded in another layout.
  ASSERT_TRUE(WriteFileBytes(FilePath(dir.path(), "teams.dat"), OldTeamsFile(7, {})));
  // The all-star file's own version (1) would read the record without the dropped value.
  ASSERT_TRUE(WriteFileBytes(FilePath(dir.path(), "allstarteams.dat"),
                             OldTeamsFile(7, {OldRecord()}, 1, RecordFiles::AllStarTeams.qt48Below)));
  ASSERT_TRUE(ReadTeamsFile(dir.path(), &error)) << error.toStdString();
  ASSERT_TRUE(ReadAllStarTeamsFile(dir.path(), &error)) << error.toStdString();
  EXPECT_EQ(g_TeamFileVersion, 7);
  EXPECT_EQ(g_AllStarTeamFileVersion, 1);
  ASSERT_EQ(g_AllStarTeamList.size(), 1);
  EXPECT_EQ(g_AllStarTeamList.at(0)->storedIds[0], 1);
  // The scouting level is stored from version 2 on, so 30 shows that the teams file's 7 was used
  // and not the 1 in the all-star header.
  EXPECT_EQ(g_AllStarTeamList.at(0)->scoutingLevel, 30);
}

TEST_F(TeamFileTest, OpenOfferTotalIsCountedOnThePlayers) {
  const TeamWorld w = world.BuildTeamWorld();
  const int springfield = w.springfield.team->id, blues = w.stLouis.team->id, laSalle = w.laSalle.team->id;
  const qint32 stored = w.stLouis.team->openOfferSalaries;
  const auto offer = [](CPlayer* player, qint32 team, quint16 status, qint32 salary) {
    CContract contract;
    contract.teamId = team;
    contract.status = status;
    contract.salaries[0] = salary;
    player->contracts << contract;
  };
  // Status 3 counts as an open offer and status 0 does not, so St. Louis has 400000 + 250000 =
  // 650000 and La Salle 1000000.
  offer(w.springfield.goalie, blues, 3, 400000);
  offer(w.laSalle.defenceman, blues, 3, 250000);
  offer(w.laSalle.defenceman, blues, 0, 900000);  // a current contract
  offer(w.springfield.leftWing, laSalle, 3, 1000000);

  ASSERT_TRUE(WriteTeamsFile(dir.path(), &error));
  DropTeamRecords();
  ASSERT_TRUE(ReadTeamsFile(dir.path(), &error));
  // With one manager the total stored in the file stands, whatever the contracts add up to. The
  // same file is read again below with MultipleManagers set, and then the sums from the contracts
  // replace it.
  EXPECT_EQ(GetTeamByIndex(blues)->openOfferSalaries, stored);

  world.Sim().MultipleManagers = true;
  DropTeamRecords();
  ASSERT_TRUE(ReadTeamsFile(dir.path(), &error));
  EXPECT_EQ(GetTeamByIndex(springfield)->openOfferSalaries, 0);
  EXPECT_EQ(GetTeamByIndex(blues)->openOfferSalaries, 650000);
  EXPECT_EQ(GetTeamByIndex(laSalle)->openOfferSalaries, 1000000);

  // Files without the total get it from the players as well.
  world.Sim().MultipleManagers = false;
  // The earlier offers are removed so that the single offer of 300000 is the whole sum; the 555000
  // that the old record carries must not appear.
  for (CPlayer* player : g_PlayerList) player->contracts.clear();
  const OldRecord old;
  offer(w.springfield.goalie, old.id, 3, 300000);
  ASSERT_TRUE(WriteFileBytes(FilePath(dir.path(), "teams.dat"), OldTeamsFile(10, {old})));
  DropTeamRecords();
  ASSERT_TRUE(ReadTeamsFile(dir.path(), &error));
  EXPECT_EQ(g_TeamList.at(0)->openOfferSalaries, 300000);
}

TEST_F(TeamFileTest, TeamsOfAnOpenGameComeWithTheirLogos) {
  const TeamWorld w = world.BuildTeamWorld();
  const int springfield = w.springfield.team->id, blues = w.stLouis.team->id;
  world.OpenGame();
  // The cache mode is a global, so it is saved here and restored at the end.
  const qint32 mode = g_LogoCacheMode;
  g_LogoCacheMode = 1;
  QImage logo(16, 16, QImage::Format_ARGB32);
  logo.fill(Qt::blue);
  // Only St. Louis gets a picture, saved under the name the team itself gives; that is why a
  // single idle call is expected for three teams.
  ASSERT_TRUE(logo.save(g_GameFolders.teamLogos->absoluteFilePath(w.stLouis.team->GetLogoFileName(true))));
  ASSERT_TRUE(WriteTeamsFile(dir.path(), &error));
  DropTeamRecords();
  // The idle call comes before each logo that is loaded, none for a team without one.
  int idles = 0;
  ASSERT_TRUE(ReadTeamsFile(dir.path(), &error, {}, [&] {
    ++idles;
    // The lookup already finds the team inside the callback, so the list is in place before the
    // logos are loaded, and this logo is still to come.
    EXPECT_FALSE(GetTeamByIndex(blues)->HasLogo());
  }));
  EXPECT_EQ(idles, 1);
  EXPECT_FALSE(GetTeamByIndex(springfield)->HasLogo());
  EXPECT_TRUE(GetTeamByIndex(blues)->HasLogo());
  EXPECT_EQ(GetTeamByIndex(blues)->GetLogoSize(), QSize(16, 16));
  g_LogoCacheMode = mode;
}

TEST_F(TeamFileTest, MissingFilesReadAsEmptyLists) {
  // Nothing was written to the folder. A missing file is no error: the read succeeds, the lists
  // are empty and the teams version is 0.
  ASSERT_TRUE(ReadAll(dir.path(), &error)) << error.toStdString();
  EXPECT_TRUE(g_TeamList.isEmpty());
  EXPECT_TRUE(g_AllStarTeamList.isEmpty());
  EXPECT_TRUE(g_TacticTemplateList.isEmpty());
  EXPECT_EQ(g_TeamFileVersion, 0);
}

}  // namespace
