/*
 * Checks the table of person names from import to drawing, linking and saving. Names come from
 * three text lists or are added one at a time; the table holds the entries, and the pools hold
 * pointers to them with a running total of weights. Drawing uses those totals to pick a name for a
 * person, and falls back to the whole table or to default names. The tables, folders and random
 * generator are global, so a test seeds the generator before it relies on particular draws.
 */
#include "world/records/names.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QSet>
#include <QTemporaryDir>

#include "fixtures/fixture_world.h"
#include "support/file_bytes.h"
#include "world/players/player.h"
#include "world/records/base/folders.h"
#include "world/records/base/random.h"
#include "world/records/database/database.h"
#include "world/records/database/personfiles.h"
#include "world/records/store/recordfile.h"
#include "world/records/store/worldlists.h"
#include "world/staff/personal.h"

namespace {
// Points the custom data folder at a temporary one with the given name lists.
class CustomNameLists {
 public:
  // The import looks for the three lists in a database subfolder of the custom data folder. The
  // previous folder is remembered before it is replaced, since the setting is global and outlives
  // this object.
  CustomNameLists(const QByteArray& first, const QByteArray& last, const QByteArray& nick) {
    QDir(m_dir.path()).mkpath(QStringLiteral("database"));
    const QDir db(m_dir.filePath(QStringLiteral("database")));
    EXPECT_TRUE(WriteFileBytes(db.filePath(QStringLiteral("first_names.txt")), first));
    EXPECT_TRUE(WriteFileBytes(db.filePath(QStringLiteral("names.txt")), last));
    EXPECT_TRUE(WriteFileBytes(db.filePath(QStringLiteral("nick_names.txt")), nick));
    m_saved = g_FolderList[VKR_CUST_DATA];
    g_FolderList[VKR_CUST_DATA] = m_dir.path();
  }
  // The destructor body runs before the members are destroyed, so the setting stops pointing at
  // the temporary folder before that folder is deleted.
  ~CustomNameLists() { g_FolderList[VKR_CUST_DATA] = m_saved; }

 private:
  QTemporaryDir m_dir;
  QString m_saved;
};

// Adds an entry directly, without the import or its defaults. A pool outside the valid range, such
// as -1, leaves the entry in the table only, where just a whole-table draw can reach it. Flags set
// on the returned entry come too late to affect the pool and its total.
CPersonName* AddEntry(const QString& text, bool first, int pool, qint16 weight) {
  auto* entry = new CPersonName(text);
  entry->firstName = first;
  entry->ethnicity = pool;
  entry->weight = weight;
  // Taken before the append, so it equals the position the entry is about to get; lookups and
  // person ids depend on that match.
  entry->index = g_NameList.size();
  g_NameList.append(entry);
  if (pool >= 0 && pool < kNamePoolCount) {
    (first ? g_FirstNamePools : g_LastNamePools)[pool].append(entry);
    (first ? g_FirstNameTotals : g_LastNameTotals)[pool] += weight;
  }
  return entry;
}
}  // namespace

TEST(NameLists, ImportParsesFieldsAndDefaults) {
  FixtureWorld world;
  // With 256 letters the name is over the accepted length, so the line adds no entry.
  const QByteArray longLine = QByteArray(256, 'a') + ",5,1\n";
  CustomNameLists lists(
      "Pierre,40,7\n123,5,1\nAnna,3\nBob\nZed,4,99\nJi\xC5\x99\xC3\xAD,6,5\n,2,2\nOdd,x,3\n" + longLine,
      "X\nLee,2,3\n456,1,3\r\n", "Moose\n\nBulldog\n");
  EXPECT_TRUE(ImportNameLists().isEmpty());

  struct Expect {
    const char* text;
    int ethnicity;
    int weight;
    bool first;
    bool nickname;
  };
  // Fields are text, weight, pool. A name that is only digits or empty becomes "Jim" or "Smith"
  // but keeps its numbers: "123,5,1" gives Jim with weight 5 in pool 1. A missing weight counts as
  // 1 and a missing pool as 0, while a weight that is not a number gives 0. Entries follow the
  // order first names, last names, nicknames, and skipped lines leave no gap in the index.
  const Expect expected[] = {
      {"Pierre", 7, 40, true, false}, {"Jim", 1, 5, true, false},   {"Anna", 0, 3, true, false},
      {"Bob", 0, 1, true, false},     {"Zed", 99, 4, true, false},  {"Jiří", 5, 6, true, false},
      {"Jim", 2, 2, true, false},     {"Odd", 3, 0, true, false},   {"Lee", 3, 2, false, false},
      {"Smith", 3, 1, false, false},  {"Moose", 0, 1, false, true}, {"Bulldog", 0, 1, false, true}};
  // Has to stop the test on failure, because the loop below indexes the expected rows by table
  // position.
  ASSERT_EQ(g_NameList.size(), int(std::size(expected)));
  for (int i = 0; i < g_NameList.size(); ++i) {
    SCOPED_TRACE(i);
    const CPersonName* e = g_NameList.at(i);
    EXPECT_EQ(e->text, QString::fromUtf8(expected[i].text));
    EXPECT_EQ(e->ethnicity, expected[i].ethnicity);
    EXPECT_EQ(e->weight, expected[i].weight);
    EXPECT_EQ(e->firstName, expected[i].first);
    EXPECT_EQ(e->nickname, expected[i].nickname);
    EXPECT_EQ(e->index, i);
  }
  EXPECT_EQ(g_FirstNamePools[7], QList<CPersonName*>{g_NameList.at(0)});
  EXPECT_EQ(g_FirstNameTotals[7], 40);
  // The two nicknames also have pool 0 as their ethnicity, yet they do not enter the first-name
  // pool.
  EXPECT_EQ(g_FirstNamePools[0].size(), 2);  // Anna and Bob
  EXPECT_EQ(g_FirstNameTotals[0], 4);
  // Lee with 2 and Smith with 1 make 3.
  EXPECT_EQ(g_LastNameTotals[3], 3);
  EXPECT_EQ(g_FirstNamePools[3].size(), 1);  // Odd, weight 0
  EXPECT_EQ(g_FirstNameTotals[3], 0);
}

TEST(NameLists, ShippedListsFillEveryDocumentedPool) {
  FixtureWorld world;
  ImportNameLists();
  for (int pool = 0; pool <= 10; ++pool) {
    SCOPED_TRACE(pool);
    for (const bool first : {true, false}) {
      const QList<CPersonName*>& names = (first ? g_FirstNamePools : g_LastNamePools)[pool];
      EXPECT_GE(names.size(), 20);
      int sum = 0;
      for (const CPersonName* e : names) {
        EXPECT_FALSE(e->text.isEmpty());
        EXPECT_GT(e->weight, 0);
        sum += e->weight;
      }
      // A weighted draw relies on this total, so it must equal the sum of the weights in the pool;
      // if they differ, the odds are wrong or a draw can miss.
      EXPECT_EQ(sum, (first ? g_FirstNameTotals : g_LastNameTotals)[pool]);
    }
  }
  EXPECT_NE(FindName(QStringLiteral("Mäkinen")), nullptr);  // read as UTF-8
  EXPECT_NE(FindName(QStringLiteral("Moose")), nullptr);
}

TEST(NameLists, MissingListsLeaveAnEmptyTable) {
  FixtureWorld world;
  const QString savedData = g_FolderList[VKR_APP_DATA];
  // Points the shipped data at a folder without name lists. It is put back before the checks, so
  // the later tests find the real lists whatever the result.
  g_FolderList[VKR_APP_DATA] = world.SavedGamesFolder();
  const QStringList problems = ImportNameLists();
  g_FolderList[VKR_APP_DATA] = savedData;
  EXPECT_TRUE(g_NameList.isEmpty());
  EXPECT_EQ(problems, (QStringList{QStringLiteral("first_names.txt: missing"), QStringLiteral("names.txt: missing"),
                                   QStringLiteral("nick_names.txt: missing")}));
}

TEST(NameLists, ListsThatGiveNoNameAreReported) {
  FixtureWorld world;
  // Blank lines, a one-letter last name and an over-long first name give nothing.
  CustomNameLists lists("\n" + QByteArray(256, 'a') + "\n", "X\n\n", QByteArray());
  // A list that exists but yields nothing gets a different message from a missing one, and an
  // entirely empty file counts as such a list too.
  EXPECT_EQ(ImportNameLists(), (QStringList{QStringLiteral("first_names.txt: no usable lines"),
                                            QStringLiteral("names.txt: no usable lines"),
                                            QStringLiteral("nick_names.txt: no usable lines")}));
  EXPECT_TRUE(g_NameList.isEmpty());
}

TEST(NameLists, AListOfRandomBytesIsReportedAndNothingOfItIsRead) {
  FixtureWorld world;
  QByteArray noise;
  // Unsigned 32-bit arithmetic wraps around in a defined way, so the fixed start value gives the
  // same 2048 bytes on every run.
  for (quint32 x = 5; noise.size() < 2048;) noise.append(char((x = x * 1103515245u + 12345u) >> 24));
  CustomNameLists lists(noise, "Lee,2,3\n", "Moose\n");
  EXPECT_EQ(ImportNameLists(), QStringList{QStringLiteral("first_names.txt: not a text file")});
  // Refusing one list does not stop the others: the last name and the nickname take indexes 0 and
  // 1.
  ASSERT_EQ(g_NameList.size(), 2);
  EXPECT_EQ(g_NameList.at(0)->text, QStringLiteral("Lee"));
  EXPECT_EQ(g_NameList.at(1)->text, QStringLiteral("Moose"));
}

TEST(NameTable, LookupsAndAddedNames) {
  FixtureWorld world;
  AddEntry(QStringLiteral("Ann"), true, 0, 1);
  AddEntry(QString(), false, 0, 1);
  AddEntry(QStringLiteral("Ann"), false, 1, 1);
  // The two lookups differ on duplicates: with "Ann" at 0 and 2, FindName returns the first entry
  // and FindNameIndex the last position. Swapping one for the other can change which entry a
  // person gets.
  EXPECT_EQ(FindName(QStringLiteral("Ann")), g_NameList.at(0));
  EXPECT_EQ(FindNameIndex(QStringLiteral("Ann")), 2);
  EXPECT_EQ(FindName(QString()), g_NameList.at(1));
  EXPECT_EQ(FindNameIndex(QStringLiteral("Nobody")), -1);
  EXPECT_EQ(FindName(QStringLiteral("Nobody")), nullptr);

  // Names added this way go to the end of the table with weight 1. First and last names also join
  // the pool for added names, but the nickname carries that pool number without raising either
  // total.
  CPersonName* first = AddFirstName(QStringLiteral("Kai"));
  CPersonName* last = AddLastName(QStringLiteral("Berg"));
  CPersonName* nick = AddNickName(QStringLiteral("Ace"));
  EXPECT_EQ(first->index, 3);
  EXPECT_EQ(nick->index, 5);
  EXPECT_TRUE(first->firstName);
  EXPECT_FALSE(last->firstName);
  EXPECT_TRUE(nick->nickname);
  for (const CPersonName* e : {first, last, nick}) EXPECT_EQ(e->ethnicity, kAddedNamePool);
  EXPECT_EQ(g_FirstNamePools[kAddedNamePool], QList<CPersonName*>{first});
  EXPECT_EQ(g_LastNamePools[kAddedNamePool], QList<CPersonName*>{last});
  EXPECT_EQ(g_FirstNameTotals[kAddedNamePool], 1);
  EXPECT_EQ(g_LastNameTotals[kAddedNamePool], 1);
}

TEST(NameDraw, WeightedPoolDrawFollowsTheWeights) {
  FixtureWorld world;
  AddEntry(QStringLiteral("Rare"), true, 4, 1);
  AddEntry(QStringLiteral("Common"), true, 4, 3);
  // A heavy weight in another pool: if the draw mixed pools, this name would soon appear and fail
  // the check.
  AddEntry(QStringLiteral("Elsewhere"), true, 5, 50);
  AddEntry(QStringLiteral("Last"), false, 4, 2);
  RandSeedValue(1234);
  CPlayer person;
  int common = 0;
  const int draws = 4000;
  for (int i = 0; i < draws; ++i) {
    person.firstNameId = -1;
    DrawPersonName(&person, 4, 4);
    ASSERT_TRUE(person.firstName->text == QLatin1String("Common") || person.firstName->text == QLatin1String("Rare"))
        << person.firstName->text.toStdString();
    if (person.firstName->text == QLatin1String("Common")) ++common;
    EXPECT_EQ(person.lastName->text, QLatin1String("Last"));
  }
  // The expected share is 3 / (1 + 3) = 0.75. Over 4000 draws the standard deviation is about
  // 0.007, so 0.03 leaves more than four of them, and the fixed seed makes the result repeatable.
  EXPECT_NEAR(double(common) / draws, 0.75, 0.03);
  EXPECT_EQ(g_NameList.size(), 4);  // every draw found a name
}

TEST(NameDraw, FallbacksAndEmptyPools) {
  FixtureWorld world;
  CPersonName* drawable = AddEntry(QStringLiteral("Only"), true, 3, 5);
  // Excluded and nickname entries must stay out of the whole-table draw, whereas "Zero" may come
  // up there because that draw ignores weights.
  AddEntry(QStringLiteral("Hidden"), true, 3, 5)->excluded = true;
  AddEntry(QStringLiteral("Nick"), true, -1, 1)->nickname = true;
  CPersonName* zero = AddEntry(QStringLiteral("Zero"), true, 6, 0);
  AddEntry(QStringLiteral("Stone"), false, 2, 4);
  RandSeedValue(99);

  // Pools 69 and -1 and an empty pool draw uniformly among drawable first names.
  for (const int pool : {kAddedNamePool, -1, 12, 70}) {
    for (int i = 0; i < 50; ++i) {
      CPlayer person;
      DrawPersonName(&person, pool, pool);
      ASSERT_TRUE(person.firstName == drawable || person.firstName == zero) << pool;
      // "Stone" sits in last-name pool 2, which none of these calls asks for, so it can only come
      // from the whole-table fallback.
      EXPECT_EQ(person.lastName->text, QLatin1String("Stone"));
    }
  }
  // A pool with total 0 never matches: a named person keeps his name, a new one gets "Jim".
  CPlayer named;
  named.firstName = drawable;
  named.firstNameId = drawable->index;
  // Pool 6 has an entry but a total of 0, which is not the same as an empty pool: there is no fall
  // back to the whole table here.
  DrawPersonName(&named, 6, 2);
  EXPECT_EQ(named.firstName, drawable);
  CPlayer fresh;
  DrawPersonName(&fresh, 6, 2);
  EXPECT_EQ(fresh.GetFirstName(), QLatin1String("Jim"));
  // The default name is a real table entry, so the person's id and pointer agree.
  EXPECT_EQ(fresh.firstNameId, fresh.firstName->index);
  // A null person is accepted and nothing is drawn.
  DrawPersonName(nullptr, 0, 0);
}

// Seeded draws from the shipped lists, from pools and from the whole table, with a name added to
// the table between them: the names drawn and the draws after them stay as they are.
TEST(NameDraw, SeededDrawsFromTheShippedListsArePinned) {
  FixtureWorld world;
  ImportNameLists();
  RandSeedValue(2014);
  QStringList drawn;
  auto drawSome = [&drawn](int firstPool, int lastPool) {
    for (int i = 0; i < 4; ++i) {
      CPlayer person;
      DrawPersonName(&person, firstPool, lastPool);
      drawn << person.GetFullName();
    }
  };
  drawSome(-1, -1);
  drawSome(0, 7);
  drawSome(kAddedNamePool, 3);
  const CPersonName* added = AddFirstName(QStringLiteral("Zebulon"));
  drawSome(-1, -1);
  drawn << QString::number(RandIndex(1000000));  // the draws go on from the same place
  // These values depend on the contents and order of the shipped lists and on how many random
  // numbers a draw uses. A change to any of these moves the names, and the closing number shows
  // whether the generator was advanced by a different amount.
  const QStringList pinned{QStringLiteral("Jānis Takáč"),
                           QStringLiteral("Clint Čech"),
                           QStringLiteral("Gilles Logan"),
                           QStringLiteral("Floris Johannessen"),
                           QStringLiteral("Steven Hoffmann"),
                           QStringLiteral("Keith Ludwig"),
                           QStringLiteral("Graham Werner"),
                           QStringLiteral("Cole Moser"),
                           QStringLiteral("Daniel Kuusela"),
                           QStringLiteral("Keisuke Rajala"),
                           QStringLiteral("Sławomir Mattila"),
                           QStringLiteral("Sawyer Salminen"),
                           QStringLiteral("Esa Leskinen"),
                           QStringLiteral("Dmitri Maslov"),
                           QStringLiteral("Bedřich Joly"),
                           QStringLiteral("Tagir Górski"),
                           QStringLiteral("339459")};
  EXPECT_EQ(drawn, pinned);
  // Still the last entry, so the draws after it added no default name to the table.
  EXPECT_EQ(added->index, g_NameList.size() - 1);
}

// The whole-table draw follows the table as it changes: a name added, the table emptied and
// filled again.
TEST(NameDraw, WholeTableDrawFollowsTheTable) {
  FixtureWorld world;
  CPersonName* only = AddEntry(QStringLiteral("Only"), true, -1, 1);
  AddEntry(QStringLiteral("Stone"), false, -1, 1);
  RandSeedValue(7);
  auto firstNames = [](int draws) {
    QSet<QString> names;
    for (int i = 0; i < draws; ++i) {
      CPlayer person;
      DrawPersonName(&person, -1, -1);
      names << person.GetFirstName();
    }
    return names;
  };
  EXPECT_EQ(firstNames(5), QSet<QString>{only->text});
  AddFirstName(QStringLiteral("Added"));
  // With two equally likely names, 60 draws miss one of them with a chance of about 2 to the power
  // of -59.
  EXPECT_EQ(firstNames(60), (QSet<QString>{QStringLiteral("Only"), QStringLiteral("Added")}));
  // This frees the entries, so the pointer "only" must not be used from here on.
  ClearNamePools();
  AddEntry(QStringLiteral("Fresh"), true, -1, 1);
  AddEntry(QStringLiteral("Stone"), false, -1, 1);
  EXPECT_EQ(firstNames(5), QSet<QString>{QStringLiteral("Fresh")});
  AddNickName(QStringLiteral("Moose"));  // a nickname is never a first name
  EXPECT_EQ(firstNames(20), QSet<QString>{QStringLiteral("Fresh")});
}

TEST(NameDraw, EmptyTableGivesDefaultNames) {
  FixtureWorld world;
  CPlayer person;
  DrawPersonName(&person, 0, 0);
  EXPECT_EQ(person.GetFullName(), QLatin1String("Jim Unknown"));
  // Both default names were added to the table, which is why it no longer is empty.
  EXPECT_EQ(g_NameList.size(), 2);
}

TEST(NameLinks, LinkingSuppliesDefaults) {
  FixtureWorld world;
  world.OpenGame();
  // The order matters, because the ids set below are table positions: 0 is Ann, 1 the empty text,
  // 2 the "NULL" nickname and 3 Berg.
  AddEntry(QStringLiteral("Ann"), true, 0, 1);
  AddEntry(QString(), false, 0, 1);
  AddEntry(QStringLiteral("NULL"), false, -1, 1)->nickname = true;
  AddEntry(QStringLiteral("Berg"), false, 0, 1);

  CPersonal* staff = world.AddStaff();
  staff->firstNameId = -1;
  staff->lastNameId = 3;
  staff->thirdNameId = 2;
  auto* retired = new CPlayer();
  retired->retired = true;
  retired->firstNameId = 0;
  retired->lastNameId = 1;
  g_RetiredPlayerList.append(retired);
  CPlayer* removed = world.AddPlayer();
  removed->removed = true;
  removed->firstNameId = 0;

  // Linking turns stored ids into pointers. An id of -1 gives the first name "Jim", an entry with
  // empty text gives the last name "Smith", and a "NULL" nickname clears both the pointer and the
  // id. Retired players are linked as well, but a player marked as removed is passed over.
  LinkPersonNames();
  EXPECT_EQ(staff->GetFirstName(), QLatin1String("Jim"));
  EXPECT_EQ(staff->GetLastName(), QLatin1String("Berg"));
  EXPECT_EQ(staff->thirdName, nullptr);
  EXPECT_EQ(staff->thirdNameId, kNoIndex);
  EXPECT_EQ(staff->firstNameId, -1);  // ids are kept
  EXPECT_EQ(retired->GetFullName(), QLatin1String("Ann Smith"));
  EXPECT_EQ(removed->firstName, nullptr);
  EXPECT_EQ(DefaultNameIndex(true), FindNameIndex(QStringLiteral("Jim")));
  const int unknown = DefaultNameIndex(false);
  EXPECT_EQ(unknown, FindNameIndex(QStringLiteral("Unknown")));
  EXPECT_EQ(DefaultNameIndex(false), unknown);  // added once
}

TEST(NamesFile, RoundTripIsByteIdentical) {
  FixtureWorld world;
  ImportNameLists();
  // An excluded entry and one without text are added so that the file has to preserve these cases
  // too.
  AddNickName(QStringLiteral("Ace"))->excluded = true;
  AddFirstName(QString());
  const QString folder = world.SavedGamesFolder();
  const QString path = QDir(folder).filePath(QStringLiteral("names.dat"));
  QString error;
  ASSERT_TRUE(WriteNamesFile(folder, &error)) << error.toStdString();
  const QByteArray first = ReadFileBytes(path);
  // Texts and the pool size are copied as plain values, because clearing the table frees the
  // entries they come from.
  const QStringList texts = [] {
    QStringList t;
    for (const CPersonName* e : g_NameList) t << e->text;
    return t;
  }();
  const int pool7 = g_FirstNamePools[7].size();

  ClearNamePools();
  ASSERT_TRUE(ReadNamesFile(folder, &error)) << error.toStdString();
  EXPECT_EQ(g_NameFileVersion, 1);
  EXPECT_EQ(g_NameList.size(), texts.size());
  EXPECT_EQ(g_FirstNamePools[7].size(), pool7);
  // The pools read back must point at the table's own entries and not at copies, so looking up a
  // pool entry's index has to lead to the same object.
  EXPECT_EQ(g_FirstNamePools[7].value(0), g_NameList.at(g_FirstNamePools[7].value(0)->index));
  ASSERT_TRUE(WriteNamesFile(folder, &error));
  EXPECT_EQ(ReadFileBytes(path), first);
}

TEST(NamesFile, DamagedFilesAreRefusedWhole) {
  FixtureWorld world;
  const QString folder = world.SavedGamesFolder();
  const QString path = QDir(folder).filePath(QStringLiteral("names.dat"));
  AddEntry(QStringLiteral("Ann"), true, 0, 1);
  ASSERT_TRUE(WriteNamesFile(folder));
  const QByteArray good = ReadFileBytes(path);
  // The first pool entry index follows: version, count, the entry and the first pool's count.
  const int entryBytes = 4 + 6 + 4 + 4 + 2 + 3;
  const int firstPoolCount = 4 + 4 + entryBytes;
  struct Case {
    const char* what;
    QByteArray bytes;
  };
  QByteArray badIndex = good;
  {
    // Last-name pool 0 is empty; make it list index 5 of a one-entry table.
    QByteArray patch;
    QDataStream s(&patch, QIODevice::WriteOnly);
    s << qint32(1) << qint32(5);
    // The 4-byte count of 0 gives way to 8 bytes, a count of 1 and the index 5, so the rest of the
    // file moves along and stays intact; only the index is wrong, as the table's single entry is
    // at 0.
    badIndex.replace(firstPoolCount, 4, patch);
  }
  const Case cases[] = {{"truncated", good.left(good.size() - 3)}, {"pool index outside the table", badIndex}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ClearNamePools();
    EXPECT_TRUE(WriteFileBytes(path, c.bytes));
    QString error;
    EXPECT_FALSE(ReadNamesFile(folder, &error));
    EXPECT_TRUE(error.contains(QLatin1String("names.dat"))) << error.toStdString();
    // The entry itself reads well in the second case, so an empty table shows that a failure later
    // in the file also discards what was already read.
    EXPECT_TRUE(g_NameList.isEmpty());
  }
  QFile::remove(path);
  EXPECT_TRUE(ReadNamesFile(folder));  // a missing file is an empty table
}

TEST(NameTable, ClosingTheWorldEmptiesTableAndPools) {
  FixtureWorld world;
  CPlayer* player = world.AddPlayer();
  player->firstName = AddFirstName(QStringLiteral("Kai"));
  // Clearing also resets the name pointers of people in the world, since they point at entries
  // that are about to be freed.
  ClearNamePools();
  EXPECT_EQ(player->firstName, nullptr);  // no pointer into the freed table
  AddFirstName(QStringLiteral("Kai"));
  // Closing the world has to empty the pools and totals together with the table; a pool left
  // filled would hold pointers to freed entries.
  ClearAllRecordLists();
  EXPECT_TRUE(g_NameList.isEmpty());
  EXPECT_TRUE(g_FirstNamePools[kAddedNamePool].isEmpty());
  EXPECT_EQ(g_FirstNameTotals[kAddedNamePool], 0);
}
