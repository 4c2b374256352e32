/*
 * Checks the master database from its binary records up to a finished world. The format tests
 * write records and read them back, the letter test covers the scan for accented letters, the
 * import tests write a small world to a temporary folder and load it again, and the last two read
 * the shipped databases. After an import the tests find players, teams and leagues in the
 * MasterImport object but nations, cities and drafts in the global lists. SetUpMasterWorld must
 * run before teams and leagues are looked for there too.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "fixtures/fixture_world.h"
#include "fixtures/modernworld_world.h"
#include "support/test_paths.h"
#include "world/leagues/draft.h"
#include "world/leagues/league.h"
#include "world/leagues/tournament.h"
#include "world/masterdb/masterformat.h"
#include "world/masterdb/masterimport.h"
#include "world/masterdb/mastersetup.h"
#include "world/players/player.h"
#include "world/records/arena.h"
#include "world/records/base/folders.h"
#include "world/records/base/random.h"
#include "world/records/database/database.h"
#include "world/records/geography.h"
#include "world/records/leaguerules.h"
#include "world/records/store/worldlists.h"
#include "world/teams/team.h"
#include "world/texts/textlibrary.h"

namespace {

using K = MasterKind;

// Every field of the record set to a value of its own: numbers by field number, texts naming
// the field, lists of two elements (or a colour).
MasterRecord DistinctRecord(MasterKind kind) {
  MasterRecord r(kind);
  const char* layout = MasterLayout(kind);
  // The layout holds one letter for each field and ends with a zero character. Fields count from
  // 1, so field f is described by letter f - 1.
  for (int f = 1; layout[f - 1]; ++f) {
    switch (layout[f - 1]) {
      case 'i':
        // Negative, and beyond 16 bits in later fields (field 40 gets -40000), so a read that is
        // too narrow or unsigned does not give the value back.
        r.SetInt(f, -1000 * f);
        break;
      case 'u':
      case 'f':
        r.SetInt(f, f);
        break;
      case 'b':
      case 'g':
        r.SetInt(f, 1);
        break;
      case 't':
        r.SetDate(f, QDate(2015, 5, 17));
        break;
      case 'd':
        // A quarter is exact in binary, so the value can be compared for equality after the round
        // trip.
        r.SetDouble(f, f + 0.25);
        break;
      case 's':
        // The accented letter lies outside ASCII, so a text written or read as plain ASCII would
        // not compare equal.
        r.SetText(f, QStringLiteral("é%1").arg(f));
        break;
      case 'S':
        // The second text is empty on purpose: an empty element must keep its place in the list.
        r.SetTexts(f, {QStringLiteral("a%1").arg(f), QString()});
        break;
      case 'N':
        r.SetTexts(f, {QStringLiteral("n"), QStringLiteral("k")});
        break;
      case 'c':
        r.SetList(f, {1, 0xFFFF, 0x1200, 0x3400, 0x5600, 0});
        break;
      case 'K':
        // This list and the next three have a fixed length and repeat one value. That reveals a
        // wrong length or the list of another field, but not a changed order within the list.
        r.SetList(f, QVector<qint32>(29, f));
        break;
      case 'G':
        r.SetList(f, QVector<qint32>(15, f));
        break;
      case 'R':
        r.SetList(f, QVector<qint32>(9, f));
        break;
      case 'H':
        r.SetList(f, QVector<qint32>(30, -f));
        break;
      case 'W':
        r.SetList(f, {f, f + 1});
        break;
      case 'X':
        r.SetList(f, {f, f + 1, f + 2});
        break;
      case 'P':
        r.SetList(f, {f, -f});
        break;
      case 'U':
      case 'M':
        r.SetList(f, {f, f + 1});
        break;
      case 'L':
        // Such a field holds a number as well as a list, and both are set because SameRecord
        // compares both.
        r.SetInt(f, 1);
        r.SetList(f, {-f, f});
        break;
      case 'I':
        r.SetList(f, {-f, f});
        break;
      default:
        // A letter without a case leaves its field as MasterRecord made it, so a new letter in a
        // layout needs a case here to be tested with a value of its own.
        break;
    }
  }
  return r;
}

bool SameRecord(const MasterRecord& a, const MasterRecord& b) {
  // The four stores are compared whole, so a value that was read into the wrong field is noticed
  // as well as a missing one.
  return a.numbers == b.numbers && a.strings == b.strings && a.lists == b.lists && a.textLists == b.textLists;
}

QByteArray PlayerFile(int records) {
  // The records are all the same and therefore equally long, which lets the test of short files
  // work out the size of one by division.
  return WriteMasterRecords(QVector<MasterRecord>(records, DistinctRecord(K::kPlayers)), K::kPlayers, true);
}

}  // namespace

TEST(MasterFormat, EveryKindReadsBackEveryFieldItWrote) {
  // The counts stand in the order of MasterKind and must change together with the layouts.
  const int fieldCounts[kMasterKindCount] = {24, 7, 5, 7, 4, 157, 102, 64, 54, 120, 37, 5, 48, 68};
  for (int k = 0; k < kMasterKindCount; ++k) {
    const auto kind = static_cast<MasterKind>(k);
    SCOPED_TRACE(MasterKindWord(kind).toStdString());
    const MasterRecord record = DistinctRecord(kind);
    EXPECT_EQ(record.FieldCount(), fieldCounts[k]);
    // Two records are written because a first record that reads too many or too few bytes would
    // leave the second one starting at the wrong place.
    const QVector<MasterRecord> back = ReadMasterRecords(WriteMasterRecords({record, record}, kind, true), kind, true);
    ASSERT_EQ(back.size(), 2);
    EXPECT_TRUE(SameRecord(back[0], record));
    EXPECT_TRUE(SameRecord(back[1], record));
  }
  // A database without face types carries neither field 155 nor 156.
  const QByteArray withFaces = WriteMasterRecords({DistinctRecord(K::kPlayers)}, K::kPlayers, true);
  const QByteArray without = WriteMasterRecords({DistinctRecord(K::kPlayers)}, K::kPlayers, false);
  // The two face fields take three bytes together. Field 157 follows directly after them, so
  // reading it correctly shows that the reader skips both.
  EXPECT_EQ(withFaces.size() - without.size(), 3);
  EXPECT_EQ(ReadMasterRecords(without, K::kPlayers, false).value(0).Int(157), 1);
}

TEST(MasterFormat, ShortAndLyingFilesEndWithTheLastWholeRecord) {
  const QByteArray three = PlayerFile(3);
  // The header takes six bytes and begins with the record count in four bytes, highest byte first.
  // That is why changing byte 0 alone makes the count huge.
  const int recordBytes = (three.size() - 6) / 3;
  struct Case {
    const char* name;
    QByteArray bytes;
    int records;
  };
  QByteArray hugeCount = three;
  hugeCount[0] = 0x7F;  // two thousand million records announced
  QByteArray hugeList = PlayerFile(1);
  // The draft-record list (field 81) of the only record announces more ints than the file holds.
  const int at = hugeList.indexOf(QByteArray::fromHex("00000002ffffffaf"));
  // The bytes searched for are the element count 2 followed by -81, the first value DistinctRecord
  // gives to field 81. Setting the count's top byte to 0x40 announces 1073741826 elements.
  ASSERT_GT(at, 0);
  hugeList[at] = 0x40;
  // The announced count is only an upper bound. Reading ends where the bytes run out and a partly
  // read record is dropped: a cut after two and a half records leaves 2, and a list that is too
  // long costs the only record.
  const Case cases[] = {
      {"whole", three, 3},
      {"cut inside the third record", three.left(6 + 2 * recordBytes + recordBytes / 2), 2},
      {"cut after the header", three.left(6), 0},
      {"empty", QByteArray(), 0},
      {"count above the bytes", hugeCount, 3},
      {"list count above the bytes", hugeList, 0},
      {"negative count", QByteArray::fromHex("ffffffff0001"), 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(ReadMasterRecords(c.bytes, K::kPlayers, true).size(), c.records);
  }
  // A file that does not exist reads as no records, just like an empty one.
  EXPECT_TRUE(ReadMasterRecords(QStringLiteral("/nonexistent/master_player.dat"), K::kPlayers, true).isEmpty());
  EXPECT_EQ(MasterKindFile(QStringLiteral("/db/master_info.dat"), K::kNations),
            QStringLiteral("/db/master_nations.dat"));
}

TEST(MasterLetters, TheScanCutsOneLetterEachAndEmptyStringsAreSkipped) {
  // The scan looks at fixed record numbers, the highest being 20032 here, so the list needs at
  // least 20033 records.
  QVector<MasterRecord> players(20033, MasterRecord(K::kPlayers));
  const auto name = [&](int record, const char* first, const char* last) {
    // Field 3 holds the first name and field 2 the last name.
    players[record].SetText(3, QString::fromUtf8(first));
    players[record].SetText(2, QString::fromUtf8(last));
  };
  name(20032, "Ana", "Castañon");
  name(18118, "Jiří", "Kočí");
  name(18019, "René", "X");
  name(18127, "Ole", "Schlüter");
  name(17396, "Ivo", "Đokić");
  name(17419, "Ivo", "Marković");
  QString letters[12];
  ScanMasterLetters(players, letters);
  // The letters come in pairs of capital and small, except for the last two. None of the names
  // contains Ñ, Ř, Č, É or Ü, yet the scan has to deliver them beside their small forms.
  const char* expected[12] = {"Ñ", "ñ", "Ř", "ř", "Č", "č", "É", "é", "Ü", "ü", "Đ", "ć"};
  for (int k = 0; k < 12; ++k) EXPECT_EQ(letters[k], QString::fromUtf8(expected[k])) << k;
  QString text = QString::fromUtf8("Ñúñez Dvořák Đorđević Müller");
  ReplaceMasterLetters(letters, text);
  // Only the twelve letters are replaced. The ú and á stay because they are not among them, and in
  // Đorđević the capital Đ becomes D while the small đ remains.
  EXPECT_EQ(text, QString::fromUtf8("Núnez Dvorák Dorđevic Muller"));
  // With fewer records the strings stay empty and change nothing.
  QString none[12];
  ScanMasterLetters(players.mid(0, 100), none);
  QString plain = QStringLiteral("Smith");
  // Replacing an empty search text in a QString would insert the new letter between all the
  // characters, so empty strings have to be passed over.
  ReplaceMasterLetters(none, plain);
  EXPECT_EQ(plain, QStringLiteral("Smith"));
}

class MasterImportTest : public ::testing::Test {
 protected:
  void SetUp() override {
    standard = world.BuildStandardWorld();
    ASSERT_TRUE(folder.isValid());
    // The records are taken from the world in memory, so the standard world must be built first.
    // Tests may then change records before Import writes them to disk.
    database = BuildMasterDatabase({QStringLiteral("<b>x</b>"), QStringLiteral("us"), QStringLiteral("d")});
  }
  // Writes the database, empties the world and imports it for the start.
  std::unique_ptr<MasterImport> Import(const MasterStart& start) {
    QString error;
    // Whether face fields are written follows from the start, as the reader has to expect the same
    // layout or each later field would be misplaced.
    EXPECT_TRUE(WriteMasterDatabase(folder.path(), database, start.PlayersWithFaces(), &error)) << error.toStdString();
    // Emptying the world makes sure that whatever is found afterwards came from the files.
    // Pointers and references into the old world must not be used from here on.
    world.Reset();
    return ImportMasterDatabase(MasterInfoFile(folder.path()), start, {});
  }
  // This is a reference into the database, so a change counts only if it is made before Import.
  // Record k becomes player k of the import.
  MasterRecord& PlayerRecord(int k) { return database.Of(K::kPlayers)[k]; }

  FixtureWorld world;
  StandardWorld standard;
  QTemporaryDir folder;
  MasterDatabase database;
};

TEST_F(MasterImportTest, AWrittenWorldImportsWithTheFieldsTheReaderKeeps) {
  // The first player under contract is looked for, so that the import can be shown to bring a
  // contract back.
  int signedPlayer = 0;
  while (signedPlayer < g_PlayerList.size() && !g_PlayerList.at(signedPlayer)->GetContract(false, false))
    ++signedPlayer;
  ASSERT_LT(signedPlayer, g_PlayerList.size());
  const CPlayer& player = *g_PlayerList.at(signedPlayer);
  // The values are copied because Import empties the world, and the reference to the player is no
  // longer valid after that.
  const QString first = player.GetFirstName(), last = player.GetLastName();
  const QDate born = player.birthDate;
  const quint16 passing = player.passing, reflexes = player.reflexes, weight = player.weight;
  const qint32 team = player.team, potential = player.offensivePotential;
  const QString teamName = g_TeamList.at(1)->name;
  const QColor colour = g_TeamList.at(1)->primaryColor;
  const QString leagueName = g_LeagueList.at(0)->name, nation = g_NationList.at(2)->name;
  const qint32 cap = g_RulesList.at(0)->salaryCap, capacity = g_ArenaList.at(0)->capacity;
  const QString city = g_CityList.at(3)->name, draft = g_DraftList.value(0) ? g_DraftList.at(0)->name : QString();
  // Active and retired players share one file, so the import's player list is as long as both
  // lists together.
  const int players = g_PlayerList.size() + g_RetiredPlayerList.size();
  // Nothing has been written yet, and a missing info file gives an empty name.
  EXPECT_EQ(ReadMasterInfo(MasterInfoFile(folder.path())).name, QString());

  std::unique_ptr<MasterImport> import = Import({false, false, 2015});
  EXPECT_EQ(ReadMasterInfo(MasterInfoFile(folder.path())).name, QStringLiteral("<b>x</b>"));
  ASSERT_EQ(import->players.size(), players);
  const CPlayer& back = *import->players.at(signedPlayer);
  EXPECT_EQ(back.GetFirstName(), first);
  EXPECT_EQ(back.GetLastName(), last);
  EXPECT_EQ(back.birthDate, born);
  EXPECT_EQ(back.passing, passing);
  EXPECT_EQ(back.reflexes, reflexes);
  EXPECT_EQ(back.weight, weight);
  EXPECT_EQ(back.team, team);
  EXPECT_EQ(back.offensivePotential, potential);
  EXPECT_NE(back.GetContract(false, false), nullptr);
  EXPECT_EQ(import->teams.at(1)->name, teamName);
  EXPECT_EQ(import->teams.at(1)->primaryColor, colour);
  EXPECT_EQ(import->leagues.at(0)->name, leagueName);
  EXPECT_FALSE(import->leagues.at(0)->penaltyTypes.isEmpty());
  EXPECT_EQ(g_NationList.at(2)->name, nation);
  EXPECT_EQ(g_CityList.at(3)->name, city);
  EXPECT_EQ(import->rules.at(0)->salaryCap, cap);
  EXPECT_EQ(import->arenas.at(0)->capacity, capacity);
  EXPECT_EQ(g_DraftList.value(0) ? g_DraftList.at(0)->name : QString(), draft);
  EXPECT_EQ(import->letters[0], QString());  // a database without the scan records
  // The import made a new text library and the game object "test".
  ASSERT_NE(g_Database, nullptr);
  EXPECT_EQ(g_Database->gameName, QStringLiteral("test"));
  EXPECT_NE(g_TextLibrary, nullptr);
}

TEST_F(MasterImportTest, ThePlayerRulesRepairTheStartsBlock) {
  const MasterPlayerBlock& c = MasterPlayerCurrentBlock();
  const MasterPlayerBlock& o = MasterPlayerOpeningBlock();
  // Record 0: another team in the opening-day block, with a three-year contract whose next
  // value differs; record 1: potentials to draw, no proneness, an impossible birth date;
  // record 2: a team without franchise; record 3: a franchise without team.
  MasterRecord& split = PlayerRecord(0);
  split.SetInt(o.team, 1);
  split.SetInt(o.franchise, 1);
  split.SetInt(o.jersey, 44);
  split.SetInt(o.length, 3);
  // The salaries are pairs, one for each year of the contract. Since the next value differs from
  // the current one, the contract is split: 1000 and 500 stay in the current one, and the years
  // with 2000 and 3000 form the next one.
  split.SetList(o.salary, {1000, 500, 2000, 600, 3000, 700});
  split.SetInt(o.value, 5);
  split.SetInt(o.nextValue, 6);
  split.SetList(o.rights, {-1, 3});
  // The current block gets team 0, so an import that reads the wrong block shows up as 0 instead
  // of 1.
  split.SetInt(c.team, 0);
  split.SetInt(c.franchise, 0);
  MasterRecord& drawn = PlayerRecord(1);
  // A negative potential stands for a range to draw from: -3 gives 101 to 150 and -1 gives 0 to
  // 50. The 0 in field 78 is an ordinary value and is kept.
  drawn.SetInt(77, -3);
  drawn.SetInt(78, 0);
  drawn.SetInt(79, -1);
  drawn.SetInt(28, 0);
  drawn.SetInt(5, 1850);
  drawn.SetInt(6, 13);
  drawn.SetInt(7, 40);
  MasterRecord& teamOnly = PlayerRecord(2);
  teamOnly.SetInt(o.team, 1);
  teamOnly.SetInt(o.franchise, -1);
  MasterRecord& franchiseOnly = PlayerRecord(3);
  franchiseOnly.SetInt(o.team, -1);
  franchiseOnly.SetInt(o.franchise, 1);
  // A fixed seed makes the drawn potentials the same on each run; the checks accept the whole
  // range.
  RandSeedValue(7);
  // The first flag makes the import read the opening-day block, which is where the records above
  // carry their changes.
  std::unique_ptr<MasterImport> import = Import({true, false, 2014});

  const CPlayer& p = *import->players.at(0);
  EXPECT_EQ(p.team, 1);
  EXPECT_EQ(p.franchiseTeamId, 1);
  EXPECT_EQ(p.jersey, 44);
  EXPECT_EQ(p.GetRightsTeam(1), 3);
  const CContract* current = p.GetContract(false, false);
  const CContract* next = p.GetContract(true, false);
  ASSERT_NE(current, nullptr);
  ASSERT_NE(next, nullptr);
  EXPECT_EQ(current->GetSalary(0, 0), 1000);
  // The current contract covers one year only, so its second year answers -1.
  EXPECT_EQ(current->GetSalary(1, 0), -1);
  EXPECT_EQ(next->status, CContract::kNext);
  EXPECT_EQ(next->type, CContract::kStandard);
  EXPECT_EQ(next->GetSalary(0, 0), 2000);
  EXPECT_EQ(next->GetSalary(1, 1), 700);
  EXPECT_EQ(next->GetSalary(2, 0), -1);

  const CPlayer& d = *import->players.at(1);
  EXPECT_GE(d.offensivePotential, 101);
  EXPECT_LE(d.offensivePotential, 150);
  EXPECT_EQ(d.defensivePotential, 0);
  EXPECT_GE(d.goaliePotential, 0);
  EXPECT_LE(d.goaliePotential, 50);
  EXPECT_EQ(d.injuryProneness, 100);
  // At least one of the four further values reaches 110 and none goes above it.
  EXPECT_EQ(std::max({d.injuryProneness2, d.injuryProneness3, d.injuryProneness4, d.injuryProneness5}), 110);
  // Year 1850, month 13 and day 40 form no valid date, so a fixed one takes its place.
  EXPECT_EQ(d.birthDate, QDate(1960, 1, 1));

  // A missing team or franchise is filled in from the other. The player who had only a team gets
  // no contract by this, while the one who had only a franchise ends up with a contract with that
  // team.
  EXPECT_EQ(import->players.at(2)->franchiseTeamId, 1);
  EXPECT_EQ(import->players.at(2)->GetContract(false, false), nullptr);
  EXPECT_EQ(import->players.at(3)->team, 1);
  ASSERT_NE(import->players.at(3)->GetContract(false, false), nullptr);
  EXPECT_EQ(import->players.at(3)->GetContract(false, false)->teamId, 1);
}

TEST_F(MasterImportTest, AHistoricalStartReplacesNoLetterAndATruncatedFileEndsTheImport) {
  PlayerRecord(0).SetText(2, QString::fromUtf8("Müller"));
  QString error;
  // The files are written here without the Import helper, because the player file has to be cut
  // between writing and importing.
  ASSERT_TRUE(WriteMasterDatabase(folder.path(), database, true, &error));
  const QString playerFile = MasterKindFile(MasterInfoFile(folder.path()), K::kPlayers);
  QFile file(playerFile);
  ASSERT_TRUE(file.open(QIODevice::ReadWrite));
  const qint64 size = file.size();
  // Half the file keeps some whole records but not all of them, which the two bounds on the player
  // count below rely on.
  ASSERT_TRUE(file.resize(size / 2));
  file.close();
  const int whole = database.Of(K::kPlayers).size();
  world.Reset();
  MasterStart historical{false, true, 2015};
  std::unique_ptr<MasterImport> import = ImportMasterDatabase(MasterInfoFile(folder.path()), historical, {});
  EXPECT_GT(import->players.size(), 0);
  EXPECT_LT(import->players.size(), whole);
  EXPECT_EQ(import->players.at(0)->GetLastName(), QString::fromUtf8("Müller"));
  for (const QString& letter : import->letters) EXPECT_TRUE(letter.isEmpty());
  EXPECT_FALSE(import->teams.isEmpty());  // the files after the cut one are read
}

TEST_F(MasterImportTest, TheSetUpKeepsANonFullLeagueUnplayableAndAddsCupAndAllStars) {
  database.Of(K::kLeagues)[1].SetInt(3, 0);  // the second league is not full
  database.Of(K::kRules)[0].SetInt(50, 8);   // eight games a club for the first league
  std::unique_ptr<MasterImport> import = Import({false, false, 2015});
  const int teams = import->teams.size();
  SetUpMasterWorld(*import, {false, false, 2015}, {});
  ASSERT_EQ(g_LeagueList.size(), 2);
  EXPECT_FALSE(g_LeagueList.at(1)->isPlayable);
  // The clubs of the league that is not full are not deleted. They leave the league and stay in
  // the list, so the count and the team indexes remain as they were.
  EXPECT_EQ(g_TeamList.size(), teams);
  for (const CTeam* team : g_TeamList) {
    if (team->league == 1) ADD_FAILURE() << "a club still in the league that is not full";
  }
  int inactive = 0;
  for (const CTeam* team : g_TeamList) inactive += team->active ? 0 : 1;
  EXPECT_GT(inactive, 0);
  // The cup is appended, so it is the last tournament in the list.
  const CTournament* cup = g_TournamentList.isEmpty() ? nullptr : g_TournamentList.last();
  ASSERT_NE(cup, nullptr);
  EXPECT_EQ(cup->name, QStringLiteral("CHL Cup"));
  // The cup is played in the spring after the starting year: 2015 gives May 2016, and 2014 gives
  // May 2015.
  EXPECT_EQ(cup->startDate, QDate(2016, 5, 17));
  EXPECT_EQ(AppendJuniorCup(import->tournaments, 2014)->startDate, QDate(2015, 5, 17));
  QStringList allStars;
  for (const CTeam* team : g_AllStarTeamList) allStars << team->name + QLatin1Char('/') + team->abbreviation;
  const QString abbreviation = g_LeagueList.at(0)->abbreviation;
  // Only the first league is playable, so there is just one pair of all-star teams, named after
  // its abbreviation.
  EXPECT_EQ(allStars, QStringList({abbreviation + QStringLiteral(" All-Stars 1/AST 1"),
                                   abbreviation + QStringLiteral(" All-Stars 2/AST 2")}));
  EXPECT_FALSE(g_LeagueList.at(0)->schedule.isEmpty());
  // A player without a team has -1, which passes this check. Only an index past the end of the
  // list fails.
  for (const CPlayer* player : g_PlayerList) EXPECT_TRUE(player->team < g_TeamList.size());
  for (const CPlayer* player : g_RetiredPlayerList) EXPECT_EQ(player->team, -1);
}

TEST(ShippedMasterDatabase, HoldsEveryKindTheScanRecordsAndTheNamedRecords) {
  const QDir root(QDir(BuildDataDir()).filePath(QStringLiteral("../default_data/database")));
  for (const char* folder : {"master", "master_2014"}) {
    SCOPED_TRACE(folder);
    const QString info = MasterInfoFile(root.filePath(QLatin1String(folder)));
    ASSERT_TRUE(QFile::exists(info));
    EXPECT_FALSE(ReadMasterInfo(info).name.isEmpty());
    for (int k = 0; k < kMasterKindCount; ++k)
      EXPECT_TRUE(QFile::exists(MasterKindFile(info, static_cast<MasterKind>(k)))) << k;
    // Only the first folder's player file has the face fields. The wrong flag would shift the
    // fields that follow them and spoil the later records.
    const bool faces = QLatin1String(folder) == QLatin1String("master");
    const QVector<MasterRecord> players = ReadMasterRecords(MasterKindFile(info, K::kPlayers), K::kPlayers, faces);
    // This is the smallest number of records that includes number 20032, the last one the letter
    // scan needs.
    EXPECT_GE(players.size(), 20033);
    QString letters[12];
    ScanMasterLetters(players, letters);
    for (const QString& letter : letters) {
      EXPECT_EQ(letter.size(), 1);
      // Each letter must lie outside ASCII, since a plain letter would mean that the scan cut the
      // wrong place or the wrong record.
      EXPECT_GT(letter.at(0).unicode(), 127);
    }
    // The opening-day block repeats the current one.
    const MasterPlayerBlock& c = MasterPlayerCurrentBlock();
    const MasterPlayerBlock& o = MasterPlayerOpeningBlock();
    EXPECT_EQ(players.at(0).Int(c.team), players.at(0).Int(o.team));
    EXPECT_EQ(players.at(0).List(c.salary), players.at(0).List(o.salary));
    const QVector<MasterRecord> nations = ReadMasterRecords(MasterKindFile(info, K::kNations), K::kNations, faces);
    // The check has to stop the test here, because the next line reads record 174.
    ASSERT_GT(nations.size(), 174);
    EXPECT_EQ(nations.at(174).Text(3), QStringLiteral("The United States"));
    QStringList regions;
    bool id45 = false;
    for (const MasterRecord& r : ReadMasterRecords(MasterKindFile(info, K::kRegions), K::kRegions, faces)) {
      regions << r.Text(2);
      id45 = id45 || r.Int(1) == 45;
    }
    EXPECT_TRUE(id45);
    EXPECT_TRUE(regions.contains(QStringLiteral("USA & CANADA: All of USA + Canada")));
    EXPECT_TRUE(regions.contains(QStringLiteral("CANADIAN PROVINCE: Ontario")));
  }
}

TEST(ShippedMasterDatabase, Current2015GivesPlayableLeaguesWithSchedulesAndValidReferences) {
  FixtureWorld world;
  const std::unique_ptr<MasterImport> import = ImportShippedMasterWorld(MasterStart{false, false, 2015});
  for (const QString& letter : import->letters) EXPECT_FALSE(letter.isEmpty());
  EXPECT_GE(g_PlayerList.size() + g_RetiredPlayerList.size(), 20000);
  EXPECT_FALSE(g_RetiredPlayerList.isEmpty());
  int playable = 0;
  for (const CLeague* league : g_LeagueList) {
    if (!league->isPlayable) continue;
    ++playable;
    EXPECT_FALSE(league->schedule.isEmpty()) << qPrintable(league->name);
  }
  EXPECT_GT(playable, 0);
  // Each playable league gets its two all-star teams, and leagues that are not playable get none.
  EXPECT_EQ(g_AllStarTeamList.size(), 2 * playable);
  for (const CPlayer* player : g_PlayerList) {
    if (player->team >= g_TeamList.size() || player->franchiseTeamId >= g_TeamList.size())
      ADD_FAILURE() << qPrintable(player->GetFullName());
    // 0xF1 is ñ, one of the letters the scan finds, so a name that still contains it was missed by
    // the replacement.
    if (player->GetFullName().contains(QChar(0xF1)))
      ADD_FAILURE() << "a letter left: " << qPrintable(player->GetFullName());
  }
}
