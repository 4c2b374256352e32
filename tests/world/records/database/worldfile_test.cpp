/*
 * Checks that the settings of a game survive a trip through world.dat, that files of older
 * versions still load, and that a refused file changes nothing. The values live in globals such as
 * g_CSim and g_HallOfFame, so a test fills them, writes, scrambles them and reads back, which
 * shows that a value came from the file. The FTP password takes another path: it goes to the
 * credential store under the game's name. Layouts of older versions are built by hand, since the
 * writer produces only the current one.
 */
#include "world/records/database/worldfile.h"

#include <gtest/gtest.h>

#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QPair>
#include <memory>

#include "fixtures/fixture_world.h"
#include "sim/sim.h"
#include "world/leagues/halloffame.h"
#include "world/records/base/credentialstore.h"
#include "world/records/database/database.h"
#include "world/records/personpictures.h"
#include "world/records/store/recordfile.h"
#include "world/records/store/worldlists.h"

namespace {
class FakeBeardTable : public BeardTable {
 public:
  QList<QPair<qint32, qint16>> entries;
  int Count() const override { return entries.size(); }
  qint32 ModelNumber(int i) const override { return entries.at(i).first; }
  qint16 Weight(int i) const override { return entries.at(i).second; }
  // Overwrites an existing slot and never grows the list, so i must be below Count(). A test that
  // expects three pairs back has to put three entries in the table before the read.
  void Set(int i, qint32 model, qint16 weight) override { entries[i] = {model, weight}; }
};

const QString kPassword = QStringLiteral("Tr1cky-Pa55");

class WorldFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    SetCredentialStore(&store);
    SetBeardTable(&beards);
    database = std::make_unique<DATABASE>(QStringLiteral("North Shore.lg"));
    g_Database = database.get();
    folder = QDir(world.SavedGamesFolder()).filePath(QStringLiteral("North Shore.lg"));
    // Opening a file for writing does not create its folder, so the folder has to exist before the
    // first Write or SetBytes.
    QDir().mkpath(folder);
  }
  // The globals point at members of this fixture, which are destroyed after TearDown. Clearing
  // them here keeps later tests from reaching a store, table or database that is gone.
  void TearDown() override {
    SetCredentialStore(nullptr);
    SetBeardTable(nullptr);
    g_Database = nullptr;
  }

  QString Path() const { return QDir(folder).filePath(QStringLiteral("world.dat")); }
  // An unreadable file gives an empty array, the same as an empty file. A test that compares two
  // results should first assert that one is not empty, or two failed reads would count as equal.
  QByteArray Bytes() const {
    QFile f(Path());
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  }
  void SetBytes(const QByteArray& bytes) const {
    QFile f(Path());
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
  }
  // A failed ASSERT returns from this helper only, not from the test that called it, so the test
  // body runs on after the failure is recorded. The same holds for Read and SetBytes.
  void Write() const {
    QString error;
    ASSERT_TRUE(WriteWorldFile(folder, &error)) << error.toStdString();
  }
  void Read() const {
    QString error;
    ASSERT_TRUE(ReadWorldFile(folder, &error)) << error.toStdString();
  }

  // Every stored value differs from both the start values and the reset values.
  void FillWorld() {
    CSim& s = *g_CSim;
    s.Date = QDate(2019, 11, 23);
    s.NewGame = true;
    s.InjuryFrequency = 0.5;
    s.TrainingInjuryFrequency = 2.0;
    s.InjuriesEnabled = false;
    s.PlayerPeakAge = 27;
    s.AgingSpeed = 45;
    s.PhysicalPeakAge = 26;
    s.AutosaveFrequency = 3;
    s.DevelopmentEnabled = false;
    s.Season = 2019;
    s.GameMode = 1;
    s.HistoricalDraftRookies = false;
    s.HistoricalDraftPool = true;
    s.ReservedWorldFlag = true;
    s.HistoricalDevelopment = 1;
    s.HistoricalExpansionDraft = true;
    s.HistoricalAutoExpand = true;
    // The three layouts cover a list with a repeated value, an empty list and a single entry, so
    // the stored lengths have to be right for the values after them to be read correctly.
    s.ColumnLayouts.layouts[0] = {1, 30, 31, 30};
    s.ColumnLayouts.layouts[1] = {};
    s.ColumnLayouts.layouts[2] = {9};
    s.SigningsPerDay = 3;
    s.SigningQueue = {5, 2, 9};
    s.ScenarioEndFlag = true;
    s.StartSeason = 2015;
    s.BlindMode = true;
    s.MultipleManagers = true;
    s.FtpServer = QStringLiteral("ftp.league.test");
    s.FtpUser = QStringLiteral("gm-north");
    s.FtpPassword = kPassword;
    s.NoBeardFrequency = 80;
    s.IgnoreGames = false;
    s.FaceGenerationEnabled = false;
    CHallOfFame& h = *g_HallOfFame;
    h.name = QStringLiteral("Northern Hall");
    h.maxInducteesPerYear = 6;
    h.extraValue1 = 7;
    h.yearsRetired = 4;
    h.extraValue2 = 8;
    h.nomineeCount = 12;
    h.inductionDate = QDate(2020, 6, 26);
    h.inductionType = 2;
    h.minGamesDefence = 1001;
    h.minPointsDefence = 401;
    h.minGoalsDefence = 201;
    h.minPlusMinusDefence = 301;
    h.minPlusMinusForward = 151;
    h.minPointsForward = 1101;
    h.minGoalsForward = 451;
    h.minAssistsForward = 751;
    h.minGamesGoalie = 701;
    h.minWinsGoalie = 301;
    h.minSavePctGoalie = 0.925;
    h.minShutoutsGoalie = 61;
    h.minCriteria = 2;
    h.inducteeCount = 2;
    // Two entries belong to one inductee, so four entries go with an inducteeCount of 2.
    h.inductees = {40, 2017, 41, 2018};
    h.extraCount = 1;
    h.extraList1 = {3};
    h.nominees = {44, 45};
    h.extraList2 = {-6};
    g_CurrentManager = 12;
    database->worldOption = 5;
    beards.entries = {{3, 40}, {7, 0}, {11, 125}};
    g_EthnicityFaceTable = {{100, 200, 300, 200, 200}, {0, 0, 1000, 0, 0}};
  }

  // What closing the game leaves, plus other values in the fields the close keeps.
  void CloseAndScramble() {
    g_CSim->ResetWorld();
    g_CSim->IgnoreGames = true;
    g_CSim->FaceGenerationEnabled = true;
    g_CSim->NoBeardFrequency = 95;
    g_CSim->ScenarioEndFlag = false;
    g_CSim->HistoricalDraftPool = false;
    g_CSim->ReservedWorldFlag = false;
    g_CSim->HistoricalDevelopment = 0;
    g_CSim->HistoricalExpansionDraft = false;
    g_CSim->HistoricalAutoExpand = false;
    g_CSim->FtpServer.clear();
    g_CSim->FtpUser.clear();
    g_CSim->FtpPassword.clear();
    // A one-entry layout in each slot shows that a read replaces the list. Layout 1 was saved
    // empty and would still hold 77 if the read only appended.
    for (auto& layout : g_CSim->ColumnLayouts.layouts) layout = {77};
    *g_HallOfFame = CHallOfFame();
    g_CurrentManager = kNoManager;
    database->worldOption = 3;
    beards.entries = {{1, 1}, {1, 1}, {1, 1}};
    ClearAllRecordLists();
  }

  // Members are destroyed in reverse order, so the database goes before the beard table, the store
  // and, last of all, the fixture world.
  FixtureWorld world;
  MemoryCredentialStore store;
  FakeBeardTable beards;
  std::unique_ptr<DATABASE> database;
  QString folder;
};

// Writes the layout of an older file version by hand, with the values of OldFileValues below.
QByteArray OldLayout(qint32 v) {
  QByteArray bytes;
  QDataStream out(&bytes, QIODevice::WriteOnly);
  // The stream holds neither names nor types, so the order and width of each value here must be
  // exactly what the reader expects. The casts fix the width: quint16 takes two bytes and qint32
  // four, and one wrong cast would shift everything after it.
  out << v << QDate(2001, 10, 1) << true << 2.5;
  if (v >= 1) out << 0.25;
  out << false << quint16(26) << quint16(50) << quint16(21) << quint16(0) << false << qint32(2001) << quint16(2)
      << false << true << true << quint16(1) << true << true;
  // Each layout is a quint16 count followed by its values, here 2, then 7 and 8.
  for (int i = 0; i < 3; ++i) out << quint16(2) << quint16(7) << quint16(8);
  if (v >= 2) out << quint16(6) << qint32(2) << qint32(11) << qint32(12);
  if (v >= 6) out << true;
  if (v >= 11) out << quint16(1999);
  out << QStringLiteral("Old Hall");
  // The declared type of x sets the width written. The list holds plain ints, and with auto each
  // value would take four bytes instead of two.
  for (quint16 x : {31, 32, 33, 34, 35}) out << x;
  out << QDate(2002, 6, 26);
  for (quint16 x : {2, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19}) out << x;
  out << 0.9 << quint16(20) << quint16(21) << quint16(1) << qint32(2) << qint32(30) << qint32(1990) << quint16(0)
      << qint32(0) << qint32(1) << qint32(31) << qint32(0);
  out << quint16(4);
  if (v >= 3) out << true;
  if (v >= 4) out << true;
  if (v >= 5) out << QStringLiteral("old.host") << QStringLiteral("old-user") << QStringLiteral("old-secret");
  if (v >= 7) out << qint32(8);
  // One beard pair, model 99 with weight 33, follows its count. The other table entries are not in
  // the file, so a read has to leave them alone.
  if (v >= 9) out << quint16(60) << qint32(1) << qint32(99) << qint16(33);
  if (v >= 10) out << qint32(1) << quint16(1) << quint16(2) << quint16(3) << quint16(4) << quint16(5);
  if (v >= 12) out << false;
  if (v >= 13) out << false;
  return bytes;
}
}  // namespace

TEST_F(WorldFileTest, RoundTripRestoresEveryFieldAndRewritesTheSameBytes) {
  FillWorld();
  Write();
  const QByteArray first = Bytes();
  ASSERT_FALSE(first.isEmpty());
  CloseAndScramble();

  Read();

  const CSim& s = *g_CSim;
  EXPECT_EQ(g_WorldFileVersion, 13);
  EXPECT_EQ(s.Date, QDate(2019, 11, 23));
  EXPECT_EQ(s.Season, 2019);
  EXPECT_EQ(s.PlayerPeakAge, 27);
  EXPECT_EQ(s.PhysicalPeakAge, 26);
  EXPECT_DOUBLE_EQ(s.TrainingInjuryFrequency, 2.0);
  // The queue comes back in its saved order, 5, 2, 9, and not sorted.
  EXPECT_EQ(s.SigningQueue, QList<qint32>({5, 2, 9}));
  EXPECT_EQ(s.ColumnLayouts.layouts[0], QList<quint16>({1, 30, 31, 30}));
  EXPECT_TRUE(s.ColumnLayouts.layouts[1].isEmpty());
  EXPECT_FALSE(s.IgnoreGames);
  EXPECT_FALSE(s.FaceGenerationEnabled);
  EXPECT_TRUE(s.MultipleManagers);
  EXPECT_EQ(s.FtpUser, QStringLiteral("gm-north"));
  EXPECT_EQ(s.FtpPassword, kPassword);  // from the credential store
  EXPECT_EQ(g_CurrentManager, 12);
  EXPECT_EQ(database->worldOption, 5);
  EXPECT_EQ(g_HallOfFame->inductees, QList<qint32>({40, 2017, 41, 2018}));
  EXPECT_EQ(g_HallOfFame->maxInducteesPerYear, 6);
  EXPECT_DOUBLE_EQ(g_HallOfFame->minSavePctGoalie, 0.925);
  EXPECT_EQ(beards.entries, (QList<QPair<qint32, qint16>>{{3, 40}, {7, 0}, {11, 125}}));
  EXPECT_EQ(g_EthnicityFaceTable.size(), 2);
  // CloseAndScramble emptied this list, so its 27 entries were filled in by the read.
  EXPECT_EQ(g_MoodEventKindList.size(), 27);

  // Every stored field takes part in the bytes, so a second write shows any that was lost.
  Write();
  EXPECT_EQ(Bytes(), first);
}

TEST_F(WorldFileTest, PasswordGoesToTheCredentialStoreNeverIntoTheFile) {
  FillWorld();
  Write();
  const QByteArray bytes = Bytes();
  QByteArray utf16BigEndian;
  // QDataStream stores a QString as big-endian UTF-16, high byte first, so a leaked password would
  // appear in this form. The plain UTF-8 form is looked for as well.
  for (QChar c : kPassword) utf16BigEndian.append(char(c.unicode() >> 8)).append(char(c.unicode() & 0xff));
  EXPECT_FALSE(bytes.contains(utf16BigEndian));
  EXPECT_FALSE(bytes.contains(kPassword.toUtf8()));
  EXPECT_EQ(store.Load(QStringLiteral("North Shore")), kPassword);

  // Clearing the password removes it from the store at the next save.
  g_CSim->FtpPassword.clear();
  Write();
  EXPECT_FALSE(store.Load(QStringLiteral("North Shore")).has_value());
}

TEST_F(WorldFileTest, OlderVersionsReadWhatTheyHoldAndKeepTheRest) {
  // The chosen versions fall on both sides of several gates in OldLayout. Version 8 adds nothing
  // to 7, so it shows the beard values being kept, while 9 is the first version that carries them.
  for (qint32 v : {0, 1, 4, 5, 8, 9, 12, 13}) {
    SCOPED_TRACE(v);
    FillWorld();
    // These resets give the kept side a known value. For version 1, which has no signing queue, an
    // empty queue is expected, while SigningsPerDay stays at the 3 set by FillWorld.
    g_CSim->SigningQueue.clear();
    g_EthnicityFaceTable.clear();
    *g_HallOfFame = CHallOfFame();
    g_CSim->FtpPassword.clear();
    // The store outlives a pass of the loop. Without the removal, the password stored for version
    // 5 would still be there for version 8 and hide a read that stores nothing.
    store.Remove(QStringLiteral("North Shore"));
    ClearAllRecordLists();
    SetBytes(OldLayout(v));

    Read();

    const CSim& s = *g_CSim;
    // Gives the file's value when version v already holds the field, and otherwise the value from
    // before the read. With v = 4, pick(5, ...) takes the kept server name, and with v = 5 it
    // takes old.host.
    auto pick = [v](qint32 since, auto file, auto kept) { return v >= since ? file : kept; };
    EXPECT_EQ(s.Date, QDate(2001, 10, 1));
    EXPECT_DOUBLE_EQ(s.InjuryFrequency, 2.5);
    EXPECT_DOUBLE_EQ(s.TrainingInjuryFrequency, pick(1, 0.25, 2.0));
    EXPECT_EQ(s.AgingSpeed, 50);
    EXPECT_EQ(s.Season, 2001);
    EXPECT_EQ(s.GameMode, 2);
    EXPECT_EQ(s.ColumnLayouts.layouts[2], QList<quint16>({7, 8}));
    EXPECT_EQ(s.SigningsPerDay, pick(2, 6, 3));
    EXPECT_EQ(s.SigningQueue, pick(2, QList<qint32>({11, 12}), QList<qint32>()));
    EXPECT_EQ(s.ScenarioEndFlag, true);  // read true from v6, kept true before
    EXPECT_EQ(s.StartSeason, pick(11, 1999, 2015));
    EXPECT_EQ(g_HallOfFame->name, QStringLiteral("Old Hall"));
    EXPECT_EQ(g_HallOfFame->inductees, QList<qint32>({30, 1990}));
    EXPECT_EQ(g_HallOfFame->nominees, QList<qint32>({31}));
    const CHallOfFame& h = *g_HallOfFame;
    EXPECT_EQ(QList<int>({h.maxInducteesPerYear, h.extraValue1, h.yearsRetired, h.extraValue2, h.nomineeCount}),
              QList<int>({31, 32, 33, 34, 35}));
    EXPECT_EQ(h.inductionDate, QDate(2002, 6, 26));
    // The numbers in the file rise field by field, so a value read one place too early or late
    // shows up. Minimum games is 10, for instance, and plus-minus for defence, three places on, is
    // 13.
    EXPECT_EQ(QList<int>({h.inductionType, h.minGamesDefence, h.minPlusMinusDefence, h.minPlusMinusForward,
                          h.minAssistsForward, h.minWinsGoalie, h.minShutoutsGoalie, h.minCriteria}),
              QList<int>({2, 10, 13, 14, 17, 19, 20, 21}));
    EXPECT_DOUBLE_EQ(h.minSavePctGoalie, 0.9);
    EXPECT_EQ(g_CurrentManager, 4);
    EXPECT_EQ(s.BlindMode, true);
    EXPECT_EQ(s.MultipleManagers, true);
    EXPECT_EQ(s.FtpServer, pick(5, QStringLiteral("old.host"), QStringLiteral("ftp.league.test")));
    EXPECT_EQ(s.FtpPassword, pick(5, QStringLiteral("old-secret"), QString()));
    EXPECT_EQ(database->worldOption, pick(7, 8, 5));
    EXPECT_EQ(s.NoBeardFrequency, pick(9, 60, 80));
    EXPECT_EQ(beards.entries.at(0), pick(9, qMakePair(99, qint16(33)), qMakePair(3, qint16(40))));
    EXPECT_EQ(beards.entries.at(1), qMakePair(7, qint16(0)));
    EXPECT_EQ(g_EthnicityFaceTable.size(), pick(10, 1, 0));
    EXPECT_EQ(s.IgnoreGames, false);  // the file holds false; FillWorld set false as well
    EXPECT_EQ(s.FaceGenerationEnabled, false);
    EXPECT_EQ(g_MoodEventKindList.size(), 27);

    if (v >= 5) {
      // The old password moves into the store and leaves the file at the next save.
      EXPECT_EQ(store.Load(QStringLiteral("North Shore")), QStringLiteral("old-secret"));
      Write();
      // The pattern is "old-s" with zero bytes between the letters, nine bytes in all. It reaches
      // as far as the s because the user name old-user starts with the same four characters and
      // may stay in the file.
      EXPECT_FALSE(Bytes().contains(QByteArray("o\0l\0d\0-\0s", 9)));
    }
  }
}

TEST_F(WorldFileTest, GateFlagsOfTheNewestVersionsKeepTheirValueInOlderFiles) {
  FillWorld();
  // FillWorld sets both flags to false, which is also what the files hold, so they must be true
  // here to tell a kept value from a read one. Version 11 has neither flag; version 12 has only
  // IgnoreGames.
  g_CSim->IgnoreGames = true;
  g_CSim->FaceGenerationEnabled = true;
  SetBytes(OldLayout(11));
  Read();
  EXPECT_TRUE(g_CSim->IgnoreGames);
  EXPECT_TRUE(g_CSim->FaceGenerationEnabled);
  SetBytes(OldLayout(12));
  Read();
  EXPECT_FALSE(g_CSim->IgnoreGames);
  EXPECT_TRUE(g_CSim->FaceGenerationEnabled);
}

TEST_F(WorldFileTest, BeardPairsBeyondTheTableAreDroppedAndEntriesBeyondTheFileKept) {
  FillWorld();
  Write();
  // The file holds three pairs and the table now has two slots, so the third pair has nowhere to
  // go. It must still be consumed, as more values follow it in the file.
  beards.entries = {{0, 0}, {0, 0}};
  Read();
  EXPECT_EQ(beards.entries, (QList<QPair<qint32, qint16>>{{3, 40}, {7, 0}}));

  beards.entries = {{0, 0}, {0, 0}, {0, 0}, {5, 5}};
  Read();
  EXPECT_EQ(beards.entries, (QList<QPair<qint32, qint16>>{{3, 40}, {7, 0}, {11, 125}, {5, 5}}));
}

TEST_F(WorldFileTest, RefusedFileLeavesTheWorldAsItWas) {
  FillWorld();
  Write();
  const QByteArray good = Bytes();
  CloseAndScramble();
  // These values appear nowhere in the saved file, so any part of a refused read that reached the
  // globals would overwrite them and be seen below.
  g_CSim->Date = QDate(2040, 1, 1);
  g_CurrentManager = 3;
  g_WorldFileVersion = 0;

  QByteArray newer = good;
  // The version is a big-endian qint32 at the start of the file, so its low byte is at index 3.
  // Changing 13 to 14 there leaves the rest of a valid file untouched.
  newer[3] = 14;
  struct Case {
    const char* what;
    QByteArray bytes;
    const char* message;
  };
  // Two bytes do not even cover the four-byte version. With only the last byte missing, nearly
  // every value can be read, so that case fails if values are applied before the whole file has
  // been accepted.
  const Case cases[] = {
      {"header only", good.left(2), "truncated"},
      {"cut in the options", good.left(40), "truncated"},
      {"cut in the hall of fame", good.left(good.size() / 2), ""},
      {"last byte missing", good.left(good.size() - 1), "truncated"},
      {"newer version", newer, "newer"},
      {"missing", QByteArray(), "missing"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // An entry without bytes stands for a file that does not exist.
    if (c.bytes.isEmpty())
      QFile::remove(Path());
    else
      SetBytes(c.bytes);
    QString error;
    EXPECT_FALSE(ReadWorldFile(folder, &error));
    EXPECT_TRUE(error.contains(QStringLiteral("world.dat"))) << error.toStdString();
    EXPECT_TRUE(error.contains(QLatin1String(c.message))) << error.toStdString();
    // The world is not rebuilt between cases, so these checks also catch anything an earlier case
    // left behind.
    EXPECT_EQ(g_CSim->Date, QDate(2040, 1, 1));
    EXPECT_EQ(g_CSim->Season, 2014);
    EXPECT_TRUE(g_CSim->SigningQueue.isEmpty());
    EXPECT_EQ(g_CSim->FtpServer, QString());
    EXPECT_EQ(g_CurrentManager, 3);
    EXPECT_EQ(g_HallOfFame->name, QStringLiteral("Hockey Hall Of Fame"));
    EXPECT_TRUE(g_HallOfFame->inductees.isEmpty());
    EXPECT_EQ(beards.entries.at(0), qMakePair(1, qint16(1)));
    EXPECT_TRUE(g_EthnicityFaceTable.isEmpty());
    EXPECT_TRUE(g_MoodEventKindList.isEmpty());
    EXPECT_EQ(g_WorldFileVersion, 0);
  }
}

TEST(WorldFile, CredentialKeyIsTheGameName) {
  // Both spellings of the folder have to give one key, or a password saved through one path would
  // not be found through the other.
  EXPECT_EQ(WorldCredentialKey(QStringLiteral("/saves/North Shore.lg")), QStringLiteral("North Shore"));
  EXPECT_EQ(WorldCredentialKey(QStringLiteral("/saves/North Shore.lg/")), QStringLiteral("North Shore"));
}
