/*
 * Writes an open game world out as a quick start folder and checks the result against a regular
 * save, as a loadable game, and in its graphics, progress steps and failures. The Quickstart
 * fixture builds a filled world, and its tests pass the game folder and a target to
 * WriteQuickstartFolder, which produces the record files, the copied graphics and info.dat.
 * Comparisons with the saved game need SaveGame to run first, since they read its files. The
 * QuickstartInfo tests handle info.dat alone in a temporary folder and need no world.
 */
#include "world/records/database/quickstart.h"

#include <gtest/gtest.h>

#include <QDataStream>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QPair>
#include <QTemporaryDir>

#include "fixtures/fixture_world.h"
#include "support/file_bytes.h"
#include "support/world_print.h"
#include "world/gm/tradehistory.h"
#include "world/players/player.h"
#include "world/records/base/credentialstore.h"
#include "world/records/database/database.h"
#include "world/records/store/recordfile.h"
#include "world/records/store/worldlists.h"
#include "world/records/store/worldstate.h"
#include "world/staff/personal.h"

namespace {

// Reads four bytes at the offset as a big-endian number, the default order of QDataStream. If the
// bytes are missing the result is 0, which matches none of the versions or counts expected below.
qint32 ReadInt(const QByteArray& bytes, int at) {
  QDataStream in(bytes.mid(at, 4));
  qint32 value = 0;
  in >> value;
  return value;
}

// Builds the expected info.dat without the code under test. QDataStream stores a string as a
// 32-bit length in bytes followed by UTF-16, so "text" takes 4 + 8 bytes.
QByteArray InfoBytes(const QString& description, const QString& name) {
  QByteArray bytes;
  QDataStream out(&bytes, QIODevice::WriteOnly);
  out << description << name;
  return bytes;
}

// The varied standard world saved as the game "fixture" and written as the quick start
// "Test.quick" beside the saved-games folder.
class Quickstart : public testing::Test {
 protected:
  void SetUp() override {
    SetCredentialStore(&credentials);
    world.BuildStandardWorld();
    world.BuildPlayerHistories();
    world.FillEveryField();
    ASSERT_FALSE(g_TradeHistoryList.isEmpty());
    // Fills the history up to seven entries by copying the first one, each copy taking its list
    // position as id. The file's entry count can then be compared with a fixed 7.
    for (int i = g_TradeHistoryList.size(); i < 7; ++i) {
      auto* entry = new CTradeHistoryEntry(*g_TradeHistoryList.first());
      entry->id = i;
      g_TradeHistoryList.append(entry);
    }
    // With an empty password, the later check that none is kept for the quick start would prove
    // nothing.
    ASSERT_FALSE(g_WorldState->FtpPassword.isEmpty());
    // Remembered here because Load replaces g_Database, while the tests go on using the path.
    gameFolder = g_Database->GameFolderPath();
    target = QDir(quickstarts.path()).filePath(QStringLiteral("Test.quick"));
  }
  // The store is a member of the fixture, so the global pointer has to be reset before the fixture
  // is destroyed.
  void TearDown() override { SetCredentialStore(nullptr); }

  bool Write(QString* error, const QuickstartProgress& progress = {}) {
    return WriteQuickstartFolder(target, gameFolder, {QStringLiteral("A test world"), QStringLiteral("Test")}, progress,
                                 error);
  }

  // Closes the open game and loads the game folder `folderName` of the saved-games folder.
  static bool Load(const QString& folderName, QString* error) {
    // The old game must be closed while its DATABASE still exists. A new object then takes over
    // the global pointer before anything is loaded.
    g_Database->CloseGame(false);
    delete g_Database;
    g_Database = new DATABASE(folderName);
    g_Database->CreateGameFolders();
    return g_Database->LoadGame(error);
  }

  // The loaded world without the news and the inbox, which a quick start does not carry.
  static QString PrintWorldWithoutNews() {
    // Puts the kind before each list's records, so a record that moved to another list also
    // changes the text.
    QString text;
    for (const PrintedList& list : PrintWorld()) {
      if (list.kind == QLatin1String("message") || list.kind == QLatin1String("inbox entry")) continue;
      text += list.kind + QLatin1Char('\n') + list.records.join(QString());
    }
    return text;
  }

  // Declared before the world, so it is destroyed after it: members go in reverse order of
  // declaration.
  MemoryCredentialStore credentials;
  FixtureWorld world;
  QTemporaryDir quickstarts;
  QString gameFolder;
  QString target;
};

TEST_F(Quickstart, HoldsTheRecordFilesOfTheGameSaveAndInfo) {
  QString error;
  // Puts the regular record files into the game folder; the byte comparison below reads them from
  // there.
  ASSERT_TRUE(g_Database->SaveGame(&error)) << error.toStdString();
  ASSERT_TRUE(Write(&error)) << error.toStdString();

  QStringList expected = QuickstartRecordFiles();
  ASSERT_EQ(expected.size(), 24);
  EXPECT_EQ(expected.first(), QStringLiteral("continents.dat"));
  EXPECT_EQ(expected.last(), QStringLiteral("faces_personnel.dat"));
  expected << QStringLiteral("info.dat");
  QStringList present = QDir(target).entryList(QDir::Files | QDir::Hidden);
  // Both lists are sorted, because the record files are listed in writing order and a folder
  // listing has its own order.
  present.sort();
  expected.sort();
  EXPECT_EQ(present, expected) << "no news, no manifest";

  // The record layouts are the game save's own.
  for (const QString& name : QuickstartRecordFiles())
    EXPECT_TRUE(ReadFileBytes(QDir(target).filePath(name)) == ReadFileBytes(QDir(gameFolder).filePath(name)))
        << name.toStdString() << " differs from the saved game's";

  const QByteArray continents = ReadFileBytes(QDir(target).filePath(QStringLiteral("continents.dat")));
  // This file opens with a version text ahead of its format number, so it is read apart from the
  // table below, whose files begin with the number itself.
  QDataStream in(continents);
  QString dataVersion;
  qint32 format = 0;
  in >> dataVersion >> format;
  EXPECT_EQ(dataVersion, QStringLiteral("2.9.121"));
  EXPECT_EQ(format, 2);
  // Leagues, teams, players, retired players and rules are at the game save's later versions, compared above.
  const QPair<const char*, qint32> formats[] = {
      {"nations.dat", 3},          {"states.dat", 1},         {"cities.dat", 1},       {"regions.dat", 1},
      {"tactic_templates.dat", 3}, {"allstarteams.dat", 1},   {"template.dat", 1},     {"personal.dat", 13},
      {"tournaments.dat", 1},      {"arenas.dat", 1},         {"draft.dat", 1},        {"trade.dat", 1},
      {"trade_history.dat", 2},    {"world.dat", 13},         {"league_event.dat", 1}, {"names.dat", 1},
      {"faces_players.dat", 4},    {"faces_personnel.dat", 4}};
  for (const auto& f : formats)
    EXPECT_EQ(ReadInt(ReadFileBytes(QDir(target).filePath(QLatin1String(f.first))), 0), f.second) << f.first;

  // The count follows the four-byte format number, hence offset 4. Seven is the size SetUp gave
  // the history.
  EXPECT_EQ(ReadInt(ReadFileBytes(QDir(target).filePath(QStringLiteral("trade_history.dat"))), 4), 7)
      << "every history entry";
  // Counts the players the file should cover: those present, not removed and having face data. The
  // check for more than zero keeps an empty file from passing.
  int faces = 0;
  for (const CPlayer* player : qAsConst(g_PlayerList))
    if (player && !player->removed && player->faceData) ++faces;
  ASSERT_GT(faces, 0);
  EXPECT_EQ(ReadInt(ReadFileBytes(QDir(target).filePath(QStringLiteral("faces_players.dat"))), 4), faces);

  QuickstartInfo info;
  ASSERT_TRUE(ReadQuickstartInfo(target, &info, &error)) << error.toStdString();
  EXPECT_EQ(info.description, QStringLiteral("A test world"));
  EXPECT_EQ(info.name, QStringLiteral("Test"));

  // The open game keeps its password; none is kept for the quick start.
  EXPECT_FALSE(g_WorldState->FtpPassword.isEmpty());
  // The folder name serves as the key here; an entry under it would mean that writing the quick
  // start had also stored the password.
  EXPECT_FALSE(credentials.Load(QStringLiteral("Test.quick")).has_value());
}

TEST_F(Quickstart, LoadsAsAGameWithoutNews) {
  QString error;
  ASSERT_TRUE(g_Database->SaveGame(&error)) << error.toStdString();
  ASSERT_TRUE(Write(&error)) << error.toStdString();
  // Taken before the first Load, which replaces these lists.
  const int teams = g_TeamList.size(), players = g_PlayerList.size(), staff = g_PersonalList.size();

  const QString copy = QDir(world.SavedGamesFolder()).filePath(QStringLiteral("FromQuick.lg"));
  QDirIterator it(target, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
  while (it.hasNext()) {
    const QString from = it.next();
    const QString to = QDir(copy).filePath(QDir(target).relativeFilePath(from));
    // QFile::copy does not create missing folders, so the parent of each file is made first. The
    // relative path keeps files from subfolders in their places.
    ASSERT_TRUE(QDir().mkpath(QFileInfo(to).path()));
    ASSERT_TRUE(QFile::copy(from, to));
  }

  // The reference is the saved game after loading, not the world in memory, so both sides of the
  // comparison have gone through the same loading.
  ASSERT_TRUE(Load(QDir(gameFolder).dirName(), &error)) << error.toStdString();
  g_WorldState->FtpPassword.clear();  // the saved game's own, kept in the credential store
  const QString saved = PrintWorldWithoutNews();
  ASSERT_TRUE(Load(QStringLiteral("FromQuick.lg"), &error)) << error.toStdString();
  EXPECT_EQ(g_TeamList.size(), teams);
  EXPECT_EQ(g_PlayerList.size(), players);
  EXPECT_EQ(g_PersonalList.size(), staff);
  EXPECT_TRUE(g_Database->news.isEmpty());
  EXPECT_TRUE(PrintWorldWithoutNews() == saved) << "the quick start loads as the saved game does";
}

TEST_F(Quickstart, CopiesGraphicsAndReportsTheSteps) {
  const char* const folders[] = {"logo_leagues", "logo_teams", "jersey_pics", "helmet_pics"};
  for (const char* folder : folders) {
    const QDir source(QDir(gameFolder).filePath(QStringLiteral("graphics/") + QLatin1String(folder)));
    // The subfolder and its file are there to show that the copy takes the files directly inside
    // each graphics folder and goes no deeper.
    ASSERT_TRUE(QDir().mkpath(source.filePath(QStringLiteral("inner"))));
    ASSERT_TRUE(WriteFileBytes(source.filePath(QStringLiteral("a.png")), QByteArray("new a")));
    ASSERT_TRUE(WriteFileBytes(source.filePath(QStringLiteral("b.png")), QByteArray("new b")));
    ASSERT_TRUE(WriteFileBytes(source.filePath(QStringLiteral("inner/c.png")), QByteArray("inner")));
  }
  // Placed in the target before the write, in just one of the four folders. It must keep its old
  // bytes while b.png beside it is still copied, so one existing file does not stop the rest.
  const QString kept = QDir(target).filePath(QStringLiteral("graphics/logo_teams/a.png"));
  ASSERT_TRUE(QDir().mkpath(QFileInfo(kept).path()));
  ASSERT_TRUE(WriteFileBytes(kept, QByteArray("old a")));

  QList<QPair<int, QString>> steps;
  QString error;
  ASSERT_TRUE(Write(&error, [&](int value, const QString& text) {
    steps.append({value, text});
  })) << error.toStdString();

  for (const char* folder : folders) {
    const QDir copied(QDir(target).filePath(QStringLiteral("graphics/") + QLatin1String(folder)));
    // Lists folders as well as files, so a copied "inner" would show up as a third name.
    EXPECT_EQ(copied.entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
              QStringList({QStringLiteral("a.png"), QStringLiteral("b.png")}))
        << folder << ": files only";
    EXPECT_EQ(ReadFileBytes(copied.filePath(QStringLiteral("b.png"))), QByteArray("new b")) << folder;
  }
  EXPECT_EQ(ReadFileBytes(kept), QByteArray("old a")) << "an existing file is not replaced";

  // Fixes the order, the numbers and the texts together. Some numbers repeat with a different
  // text, 15 is skipped, and the graphics are reported before the records, so a step added or
  // moved in the writer has to be matched here.
  const QList<QPair<int, QString>> expected = {
      {1, "Copy Graphics"},        {2, "Copy Graphics"}, {2, "Save Nations"},      {3, "Save States"},
      {4, "Save Cities"},          {4, "Save Regions"},  {5, "Save Leagues"},      {6, "Save Teams"},
      {6, "Save All-Star Teams"},  {7, "Save Players"},  {7, "Save Templates"},    {8, "Save Personnel"},
      {9, "Save Retired Players"}, {10, "Save Rules"},   {11, "Save Tournaments"}, {12, "Save Arenas"},
      {12, "Save Drafts"},         {12, "Save Trades"},  {13, "Save World"},       {14, "Save Events"},
      {16, "Save Face Data ..."}};
  EXPECT_EQ(steps, expected);
}

TEST_F(Quickstart, AFolderOrFileThatCannotBeWrittenStopsTheWrite) {
  // This is a file, so a folder below its path cannot be created.
  const QString plain = QDir(quickstarts.path()).filePath(QStringLiteral("plain"));
  ASSERT_TRUE(WriteFileBytes(plain, QByteArray("x")));
  const QStringList cwdBefore = QDir::current().entryList(QDir::AllEntries | QDir::Hidden);
  // The second path is empty, which QDir would take as the current folder. That is why the current
  // folder's listing is recorded above and compared afterwards.
  for (const QString& bad : {QDir(plain).filePath(QStringLiteral("Below.quick")), QString()}) {
    SCOPED_TRACE(bad.toStdString());
    QString error;
    EXPECT_FALSE(WriteQuickstartFolder(bad, gameFolder, {}, {}, &error));
    EXPECT_FALSE(error.isEmpty());
  }
  EXPECT_EQ(FilesBelow(quickstarts.path()), QStringList({QStringLiteral("plain")})) << "nothing written elsewhere";
  EXPECT_EQ(QDir::current().entryList(QDir::AllEntries | QDir::Hidden), cwdBefore);

  // A record file that cannot be written: the write stops there, without "info.dat".
  ASSERT_TRUE(QDir().mkpath(QDir(target).filePath(QStringLiteral("players.dat"))));
  QString error;
  EXPECT_FALSE(Write(&error));
  EXPECT_TRUE(error.contains(QLatin1String("players.dat"))) << error.toStdString();
  // The all-star teams are written just before the players and the templates just after them. One
  // file present and the other absent shows that the write stopped at the blocked name.
  EXPECT_TRUE(QFile::exists(QDir(target).filePath(QStringLiteral("allstarteams.dat"))));
  EXPECT_FALSE(QFile::exists(QDir(target).filePath(QStringLiteral("template.dat"))));
  EXPECT_FALSE(QFile::exists(QDir(target).filePath(QStringLiteral("info.dat"))));
}

TEST(QuickstartInfo, RoundTripsAndStoresAnEmptyDescriptionAsEmpty) {
  QTemporaryDir dir;
  const QString path = QDir(dir.path()).filePath(QStringLiteral("info.dat"));
  // Umlauts, a dash, quotes and a line break check that the text passes through unchanged.
  const QuickstartInfo written{QStringLiteral("Zwölf Ligen – \"ready\"\nsecond line"), QStringLiteral("Majors")};
  QString error;
  ASSERT_TRUE(WriteQuickstartInfo(dir.path(), written, &error)) << error.toStdString();
  EXPECT_EQ(ReadFileBytes(path), InfoBytes(written.description, written.name)) << "description, then name";
  QuickstartInfo read;
  ASSERT_TRUE(ReadQuickstartInfo(dir.path(), &read, &error)) << error.toStdString();
  EXPECT_EQ(read.description, written.description);
  EXPECT_EQ(read.name, written.name);

  // QDataStream writes a null string with the length 0xFFFFFFFF and an empty one with the length
  // 0. Four zero bytes at the start therefore show that both kinds are stored as empty.
  for (const QString& empty : {QString(), QString(QLatin1String(""))}) {
    ASSERT_TRUE(WriteQuickstartInfo(dir.path(), {empty, QStringLiteral("Q")}, &error));
    EXPECT_EQ(ReadFileBytes(path).left(4), QByteArray(4, '\0')) << "an empty string, not a null one";
    ASSERT_TRUE(ReadQuickstartInfo(dir.path(), &read, &error));
    EXPECT_TRUE(read.description.isEmpty());
    EXPECT_EQ(read.name, QStringLiteral("Q"));
  }

  // One character over the limit is refused, and the file must still hold the last content from
  // the loop above. The length therefore has to be checked before the file is opened for writing.
  const QString tooLong(kMaxQuickstartDescriptionLength + 1, QLatin1Char('d'));
  EXPECT_FALSE(WriteQuickstartInfo(dir.path(), {tooLong, QStringLiteral("Q")}, &error));
  EXPECT_FALSE(error.isEmpty());
  EXPECT_EQ(ReadFileBytes(path), InfoBytes(QString(QLatin1String("")), QStringLiteral("Q"))) << "old file kept";
}

TEST(QuickstartInfo, RefusesDamagedFiles) {
  const QByteArray good = InfoBytes(QStringLiteral("text"), QStringLiteral("Name"));
  QByteArray odd = good;
  // The length is big-endian, so index 3 is its lowest byte and 8 becomes 7, which cannot be a
  // whole number of two-byte characters.
  odd[3] = 7;  // an odd byte length
  QByteArray beyond = good;
  // Changes the length from 0x0008 to 0x1008, that is 4104 bytes in a file of 24.
  beyond[2] = 0x10;  // longer than the file
  const struct {
    const char* what;
    QByteArray bytes;
  } cases[] = {
      {"empty", QByteArray()},
      {"short length", good.left(3)},
      {"name missing", good.left(4 + 8)},
      {"name cut short", good.left(good.size() - 1)},
      {"odd length", odd},
      {"length beyond the file", beyond},
      {"description over the limit",
       InfoBytes(QString(kMaxQuickstartDescriptionLength + 1, QLatin1Char('d')), QStringLiteral("N"))},
      {"name over the limit", InfoBytes(QStringLiteral("d"), QString(kMaxQuickstartNameLength + 1, QLatin1Char('n')))},
  };
  QTemporaryDir dir;
  const QString path = QDir(dir.path()).filePath(QStringLiteral("info.dat"));
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ASSERT_TRUE(WriteFileBytes(path, c.bytes));
    // Filled beforehand, so that a refused file can be seen to leave the caller's description
    // alone.
    QuickstartInfo info{QStringLiteral("before"), QStringLiteral("before")};
    QString error;
    EXPECT_FALSE(ReadQuickstartInfo(dir.path(), &info, &error));
    EXPECT_TRUE(error.contains(QLatin1String("info.dat"))) << error.toStdString();
    EXPECT_EQ(info.description, QStringLiteral("before"));
  }

  QuickstartInfo info;
  QString error;
  ASSERT_TRUE(QFile::remove(path));
  EXPECT_FALSE(ReadQuickstartInfo(dir.path(), &info, &error)) << "missing";
  // A folder now stands under the file's name. It exists, yet it cannot be read as a file and must
  // be refused like a missing one.
  ASSERT_TRUE(QDir().mkpath(path));
  EXPECT_FALSE(ReadQuickstartInfo(dir.path(), &info, &error)) << "a folder";
  // A null string from another writer reads as empty.
  ASSERT_TRUE(QDir(path).removeRecursively());
  // The description is written here as a null string, whose length field is 0xFFFFFFFF. The reader
  // must recognise that value before it tests lengths against the file size, or this valid file
  // would be refused.
  ASSERT_TRUE(WriteFileBytes(path, InfoBytes(QString(), QStringLiteral("N"))));
  ASSERT_TRUE(ReadQuickstartInfo(dir.path(), &info, &error)) << error.toStdString();
  EXPECT_TRUE(info.description.isEmpty());
  EXPECT_EQ(info.name, QStringLiteral("N"));
}

}  // namespace
