/*
 * Exercises the saved-games catalogue: writing it, reading it back, reconciling it with the game
 * folders, clearing leftover temporaries and looking entries up by name. Every test works on the
 * global list g_SavedGames, which the fixture creates and frees, and on a saved-games folder
 * supplied by the fixture world. Catalogues come either from WriteSavedGamesCatalogue or, for
 * contents it would not produce, from bytes built with Stream and put on disk by
 * WriteCatalogueBytes. Reading refills the global list from the file, so a read after a write or a
 * scan shows what really reached the disk.
 */
#include "world/records/database/savedgames.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <functional>

#include "fixtures/fixture_world.h"

namespace {

// Sets only the name, the folder and the removed flag, so "Kept" gets the folder "Kept.lg"; path
// and the remaining fields keep their defaults.
CSavedGameEntry MakeEntry(const QString& name, bool removed = false) {
  CSavedGameEntry entry;
  entry.name = name;
  entry.folder = name + QStringLiteral(".lg");
  entry.removed = removed;
  return entry;
}

CSavedGameEntry* NewEntry(const QString& name, bool removed = false) {
  return new CSavedGameEntry(MakeEntry(name, removed));
}

class SavedGamesTest : public ::testing::Test {
 protected:
  void SetUp() override { g_SavedGames = new QList<CSavedGameEntry*>(); }
  // The list holds raw pointers, so its entries have to be cleared before the list itself is
  // deleted.
  void TearDown() override {
    ClearSavedGames(*g_SavedGames);
    delete g_SavedGames;
    g_SavedGames = nullptr;
  }

  QString Folder() const { return m_world.SavedGamesFolder(); }
  QString CataloguePath() const { return QDir(Folder()).filePath(QStringLiteral("saved_games.dat")); }
  // Returns void because ASSERT_ macros need it. A failed assertion leaves only this helper, and
  // the calling test runs on, marked as failed.
  void MakeGameFolder(const QString& dirName, bool withWorld) const {
    ASSERT_TRUE(QDir(Folder()).mkpath(dirName));
    if (!withWorld) return;
    QFile world(QDir(QDir(Folder()).filePath(dirName)).filePath(QStringLiteral("world.dat")));
    ASSERT_TRUE(world.open(QIODevice::WriteOnly));
    world.write("w");
  }
  // Replaces any earlier catalogue. An empty array still leaves a file of zero length, which is a
  // different case from no file.
  void WriteCatalogueBytes(const QByteArray& bytes) const {
    QFile file(CataloguePath());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
  }
  // Skips entries flagged as removed, so a test that must prove such an entry is absent also
  // checks the size of the list.
  static QStringList Names() {
    QStringList names;
    for (const CSavedGameEntry* entry : *g_SavedGames)
      if (!entry->removed) names << entry->name;
    return names;
  }

  FixtureWorld m_world;
};

// Fixes the stream version, since the encoding of Qt types depends on it and the bytes must match
// what the catalogue reader expects.
QByteArray Stream(const std::function<void(QDataStream&)>& write) {
  QByteArray bytes;
  QDataStream out(&bytes, QIODevice::WriteOnly);
  out.setVersion(QDataStream::Qt_5_15);
  write(out);
  return bytes;
}

TEST_F(SavedGamesTest, WriteDropsRemovedEntriesAndReadRestoresEveryField) {
  CSavedGameEntry* full = NewEntry(QStringLiteral("Coastal League"));
  // Texts and dates all differ from one another, so two of them swapped in the stored order would
  // fail a comparison.
  full->path = QStringLiteral("/games/Coastal League.lg");
  full->league = QStringLiteral("Premier Division");
  full->text2 = QStringLiteral("two");
  full->text3 = QStringLiteral("three");
  full->text7 = QStringLiteral("seven");
  full->date = QDate(2031, 10, 12);
  full->date2 = QDate(2030, 1, 2);
  full->date3 = QDate(2030, 3, 4);
  full->date4 = QDate(2030, 5, 6);
  full->flag1 = full->flag2 = full->flag3 = true;
  full->value1 = -42;
  full->row = 7;
  QList<CSavedGameEntry*> list{full, NewEntry(QStringLiteral("Old"), true), NewEntry(QStringLiteral("Second"))};
  ASSERT_TRUE(WriteSavedGamesCatalogue(list, Folder()));
  ASSERT_EQ(list.size(), 2);  // the removed entry is gone from the list as well

  // The file holds the count, then each entry's fields in their stored order.
  QFile file(CataloguePath());
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  QDataStream in(&file);
  in.setVersion(QDataStream::Qt_5_15);
  qint32 count = 0;
  QString name, path, league, text2, text3, folder, text7;
  QDate date, date2, date3, date4;
  // Each flag starts as the opposite of the expected value, so one that is never read cannot pass
  // by accident.
  bool flag1 = false, removed = true, flag2 = false, flag3 = false;
  qint32 value1 = 0;
  in >> count >> name >> path >> date >> league >> text2 >> text3 >> flag1 >> removed >> folder >> flag2 >> date2 >>
      text7 >> date4 >> date3 >> flag3 >> value1;
  EXPECT_EQ(count, 2);
  EXPECT_EQ(name, full->name);
  EXPECT_EQ(path, full->path);
  EXPECT_EQ(date, full->date);
  EXPECT_EQ(QStringList({league, text2, text3, folder, text7}),
            QStringList({full->league, full->text2, full->text3, full->folder, full->text7}));
  EXPECT_TRUE(flag1 && flag2 && flag3 && !removed);
  EXPECT_EQ(date2, full->date2);
  EXPECT_EQ(date3, full->date3);
  EXPECT_EQ(date4, full->date4);
  EXPECT_EQ(value1, -42);
  file.close();

  // Reading fills g_SavedGames with entries of its own, so "full" in the local list stays valid
  // for comparison until that list is cleared at the end.
  ASSERT_TRUE(ReadSavedGamesCatalogue(Folder()));
  ASSERT_EQ(Names(), QStringList({QStringLiteral("Coastal League"), QStringLiteral("Second")}));
  const CSavedGameEntry& back = *g_SavedGames->at(0);
  EXPECT_EQ(back.league, full->league);
  EXPECT_EQ(back.date4, full->date4);
  EXPECT_EQ(back.value1, -42);
  EXPECT_EQ(back.row, -1);  // not stored
  ClearSavedGames(list);
}

// WriteSavedGamesCatalogue drops removed entries, so the bytes are built by hand. The removed
// entry comes first: the reader has to consume all its fields to find the start of the live one.
TEST_F(SavedGamesTest, ReadSkipsEntriesStoredAsRemoved) {
  const CSavedGameEntry live = MakeEntry(QStringLiteral("Live"));
  const CSavedGameEntry dropped = MakeEntry(QStringLiteral("Dropped"), true);
  WriteCatalogueBytes(Stream([&](QDataStream& out) {
    out << qint32(2);
    dropped.Write(out);
    live.Write(out);
  }));
  ASSERT_TRUE(ReadSavedGamesCatalogue(Folder()));
  EXPECT_EQ(Names(), QStringList({QStringLiteral("Live")}));
  EXPECT_EQ(g_SavedGames->size(), 1);
}

TEST_F(SavedGamesTest, MissingEmptyOrDamagedCatalogueLeavesTheListEmpty) {
  const CSavedGameEntry one = MakeEntry(QStringLiteral("One"));
  const struct {
    const char* what;
    QByteArray bytes;
  } cases[] = {
      {"empty file", QByteArray()},
      {"negative count", Stream([](QDataStream& out) { out << qint32(-1); })},
      {"count beyond the bytes left", Stream([&](QDataStream& out) {
         out << qint32(1000);
         one.Write(out);
       })},
      {"second entry cut short", Stream([&](QDataStream& out) {
                                   // Cutting 20 bytes takes value1, flag3 and date3 (4 + 1 + 8)
                                   // and the last 7 bytes of date4 from the second entry. The
                                   // first still reads whole, yet must not stay in the list.
                                   out << qint32(2);
                                   one.Write(out);
                                   one.Write(out);
                                 }).chopped(20)},
  };
  EXPECT_FALSE(ReadSavedGamesCatalogue(Folder()));  // no file at all
  for (const auto& c : cases) {
    // With a leftover entry present before each read, an empty list afterwards proves that the
    // failed read cleared it.
    g_SavedGames->append(NewEntry(QStringLiteral("Stale")));
    WriteCatalogueBytes(c.bytes);
    EXPECT_FALSE(ReadSavedGamesCatalogue(Folder())) << c.what;
    EXPECT_TRUE(g_SavedGames->isEmpty()) << c.what;
  }
}

// Needs a case-sensitive file system, as "Test.lg" and "test.lg" must be two folders.
TEST_F(SavedGamesTest, ScanReconcilesTheCatalogueWithTheFolders) {
  MakeGameFolder(QStringLiteral("Kept.lg"), true);
  MakeGameFolder(QStringLiteral("Test.lg"), true);
  MakeGameFolder(QStringLiteral("test.lg"), true);    // another game: names are case-sensitive
  MakeGameFolder(QStringLiteral("Empty.lg"), false);  // no world.dat
  MakeGameFolder(QStringLiteral("Other"), true);      // not a game folder
  MakeGameFolder(QStringLiteral("Upper.LG"), true);   // games are opened as name + ".lg"
  MakeGameFolder(QStringLiteral("Gone.lg"), true);
  QList<CSavedGameEntry*> list{NewEntry(QStringLiteral("Kept")), NewEntry(QStringLiteral("Gone"))};
  ASSERT_TRUE(WriteSavedGamesCatalogue(list, Folder()));
  // From here the file alone carries "Kept" and "Gone" forward to the read below.
  ClearSavedGames(list);
  ASSERT_TRUE(QDir(QDir(Folder()).filePath(QStringLiteral("Gone.lg"))).removeRecursively());  // deleted by hand

  ASSERT_TRUE(ReadSavedGamesCatalogue(Folder()));
  ASSERT_TRUE(ScanSavedGames(Folder()));
  EXPECT_EQ(Names(), QStringList({QStringLiteral("Kept"), QStringLiteral("Test"), QStringLiteral("test")}));
  EXPECT_EQ(CountSavedGames(), 3);
  // The scan appends games it discovers, and fills in their folder name and absolute path.
  const CSavedGameEntry* added = g_SavedGames->last();
  EXPECT_EQ(added->folder, QStringLiteral("test.lg"));
  EXPECT_EQ(added->path, QDir(Folder()).absoluteFilePath(QStringLiteral("test.lg")));

  ASSERT_TRUE(ReadSavedGamesCatalogue(Folder()));  // the file was rewritten without "Gone"
  EXPECT_EQ(Names(), QStringList({QStringLiteral("Kept"), QStringLiteral("Test"), QStringLiteral("test")}));
}

TEST_F(SavedGamesTest, ScanWritesAMissingOrEmptyCatalogue) {
  // The result is false when no game is found, but the catalogue is written all the same.
  EXPECT_FALSE(ScanSavedGames(Folder()));  // no game folders yet
  ASSERT_TRUE(QFile::exists(CataloguePath()));
  // A stored count of zero is a valid catalogue and reads successfully, unlike the zero-length
  // file below.
  EXPECT_TRUE(ReadSavedGamesCatalogue(Folder()));
  EXPECT_EQ(CountSavedGames(), 0);

  WriteCatalogueBytes(QByteArray());
  MakeGameFolder(QStringLiteral("Test.lg"), true);
  EXPECT_FALSE(ReadSavedGamesCatalogue(Folder()));
  EXPECT_TRUE(ScanSavedGames(Folder()));
  ASSERT_TRUE(ReadSavedGamesCatalogue(Folder()));
  EXPECT_EQ(Names(), QStringList({QStringLiteral("Test")}));
}

// Of the names tried, only the catalogue's full name followed by a six-letter suffix is deleted.
// The catalogue, the ".bak" copy, another file's temporary and a folder sharing the prefix stay.
TEST_F(SavedGamesTest, StaleCatalogueTemporariesAreRemoved) {
  WriteCatalogueBytes(QByteArray());
  MakeGameFolder(QStringLiteral("saved_games.dat.Kept.lg"), true);
  const QDir dir(Folder());
  for (const char* name : {"saved_games.dat.xYzAbC", "saved_games.dat.bak", "settings.dat.xYzAbC"}) {
    QFile file(dir.filePath(QString::fromLatin1(name)));
    // Opening for writing is enough to create the file, and it closes at the end of each pass,
    // before the cleanup runs.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << name;
  }
  RemoveStaleCatalogueTemps(Folder());
  RemoveStaleCatalogueTemps(QString());  // no folder: nothing
  EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("saved_games.dat.xYzAbC"))));
  for (const char* name : {"saved_games.dat", "saved_games.dat.bak", "settings.dat.xYzAbC", "saved_games.dat.Kept.lg"})
    EXPECT_TRUE(QFileInfo::exists(dir.filePath(QString::fromLatin1(name)))) << name;
}

TEST_F(SavedGamesTest, FindOrAddMatchesLiveEntriesExactly) {
  CSavedGameEntry* alpha = NewEntry(QStringLiteral("Alpha"));
  g_SavedGames->append(alpha);
  g_SavedGames->append(NewEntry(QStringLiteral("Beta"), true));

  EXPECT_EQ(FindOrAddSavedGame(QStringLiteral("Alpha")), alpha);
  CSavedGameEntry* lower = FindOrAddSavedGame(QStringLiteral("alpha"));
  ASSERT_NE(lower, nullptr);
  EXPECT_NE(lower, alpha);
  CSavedGameEntry* beta = FindOrAddSavedGame(QStringLiteral("Beta"));  // the removed one is skipped
  ASSERT_NE(beta, nullptr);
  EXPECT_FALSE(beta->removed);
  // The removed entry had the folder "Beta.lg", so an empty folder shows that this is a new entry
  // and not the old one revived.
  EXPECT_TRUE(beta->folder.isEmpty());
  EXPECT_EQ(FindOrAddSavedGame(QString()), nullptr);
  // Two entries at the start plus "alpha" and the new "Beta" make 4, of which 3 are live; the null
  // name added nothing.
  EXPECT_EQ(g_SavedGames->size(), 4);
  EXPECT_EQ(CountSavedGames(), 3);

  // This list is local, so TearDown does not reach it and the test clears it itself, even though
  // the write into a folder that does not exist fails.
  QList<CSavedGameEntry*> list{NewEntry(QStringLiteral("X"))};
  EXPECT_FALSE(WriteSavedGamesCatalogue(list, QDir(Folder()).filePath(QStringLiteral("absent"))));
  ClearSavedGames(list);
}

}  // namespace
