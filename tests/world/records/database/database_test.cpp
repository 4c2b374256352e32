/*
 * Checks how the folder name of a saved game turns into a game name and into folders on disk.
 * Constructing a DATABASE takes the name and resets global state without making folders;
 * CreateGameFolders makes them and sets the handles in g_GameFolders, and must refuse whatever
 * CheckGameFolder refuses. The refusal tests point the global saved-games entry at a scratch
 * folder and list the disk afterwards, so a folder made in the wrong place shows even if the
 * return value is right.
 */
#include "world/records/database/database.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include "fixtures/fixture_world.h"
#include "support/file_bytes.h"
#include "world/records/base/folders.h"
#include "world/records/store/recordfile.h"

TEST(Database, GameNameFromFolderName) {
  // The suffix is cut where a name is left before it and its case fits: "a.lg" gives "a", while
  // ".lg" and "x.LG" stay whole.
  const struct {
    const char* folder;
    const char* game;
  } cases[] = {{"Season 2026.lg", "Season 2026"},
               {"a.lg", "a"},
               {"ab", "ab"},
               {".lg", ".lg"},
               {"x.LG", "x.LG"},
               {"Plain", "Plain"}};
  for (const auto& c : cases) {
    DATABASE db(QString::fromUtf8(c.folder));
    EXPECT_EQ(db.GetGameName(), QString::fromUtf8(c.game)) << c.folder;
    EXPECT_EQ(db.folderName, QString::fromUtf8(c.folder));
    EXPECT_EQ(db.worldOption, 3);
    EXPECT_FALSE(g_GameFolders.gameOpen);
    EXPECT_EQ(g_GameFolders.game, nullptr);
  }
}

TEST(Database, ConstructionResetsThePlayerFileVersion) {
  // A version left by an earlier game must not be taken for the new one's, so construction sets
  // the global to 0; a version set before the DATABASE is made is lost.
  g_PlayerFileVersion = 41;
  DATABASE db(QStringLiteral("G.lg"));
  EXPECT_EQ(g_PlayerFileVersion, 0);
}

TEST(Database, CreateGameFoldersLaysOutTheFolder) {
  FixtureWorld world;
  DATABASE db(QStringLiteral("My Game.lg"));
  ASSERT_TRUE(db.CreateGameFolders());
  const QDir game(QDir(world.SavedGamesFolder()).filePath(QStringLiteral("My Game.lg")));
  // canonicalPath resolves links, such as a temporary folder reached through one, and is empty for
  // a missing folder, so this compares the real places.
  EXPECT_EQ(QDir(g_GameFolders.game->path()).canonicalPath(), game.canonicalPath());
  EXPECT_TRUE(game.exists(QStringLiteral("messages")));
  for (const char* sub : {"logo_teams", "logo_leagues", "player_pics", "personnel_pics", "helmet_pics", "jersey_pics"})
    EXPECT_TRUE(game.exists(QStringLiteral("graphics/") + QLatin1String(sub))) << sub;
  EXPECT_TRUE(g_GameFolders.jerseyPics->path().endsWith(QStringLiteral("graphics/jersey_pics")));
  // A second set-up replaces the handles and keeps the folders.
  ASSERT_TRUE(db.CreateGameFolders());
  EXPECT_TRUE(g_GameFolders.messages->exists());
}

namespace {
QStringList Entries(const QString& folder) {
  // Hidden and system entries are asked for too, so a stray dot folder shows in the listing;
  // sorting by name makes it comparable with a sorted list.
  return QDir(folder).entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::Hidden | QDir::System, QDir::Name);
}
}  // namespace

TEST(Database, GameNamesThatWouldLeaveTheSavedGamesFolderAreRefused) {
  FixtureWorld world;
  // The saved-games folder lies two levels down a scratch folder, so that an escape shows there.
  QTemporaryDir root;
  ASSERT_TRUE(root.isValid());
  ASSERT_TRUE(QDir(root.path()).mkpath(QStringLiteral("a/b/saves")));
  const QString saves = root.filePath(QStringLiteral("a/b/saves"));
  // Replaces the folder the FixtureWorld set up, so it has to follow the world's construction.
  g_FolderList[VKR_SAVEDGAMES] = saves;
  const QString absolute = root.filePath(QStringLiteral("evil"));
  const QString longest(DATABASE::kMaxGameNameLength, QLatin1Char('n'));
  const QString tooLong = longest + QLatin1Char('x');
  // The name rule comes before the suffix rule: the absolute path without ".lg" is reported as an
  // invalid name, not for its ending. "...lg" is the name ".." plus the suffix, and "   .lg"
  // leaves nothing but blanks.
  const struct {
    QString folder;
    const char* why;  // null: accepted
  } cases[] = {
      {QStringLiteral("../x.lg"), "not a valid game name"},
      {QStringLiteral("../../x2.lg"), "not a valid game name"},
      {QStringLiteral("../evil.lg"), "not a valid game name"},
      {absolute + QStringLiteral(".lg"), "not a valid game name"},
      {QStringLiteral("a/b.lg"), "not a valid game name"},
      {QStringLiteral("a\\b.lg"), "not a valid game name"},
      {QStringLiteral("c:x.lg"), "not a valid game name"},
      {QStringLiteral(".hidden.lg"), "not a valid game name"},
      {QStringLiteral("...lg"), "not a valid game name"},
      {QStringLiteral(".lg"), "not a valid game name"},
      {QStringLiteral(" .lg"), "not a valid game name"},
      {QStringLiteral("   .lg"), "not a valid game name"},
      {QStringLiteral("tab\there.lg"), "not a valid game name"},
      {QStringLiteral("bell\x07.lg"), "not a valid game name"},
      {tooLong + QStringLiteral(".lg"), "longer than 64 characters"},
      {QStringLiteral("Plain"), "does not end in \".lg\""},
      {QStringLiteral("x.LG"), "does not end in \".lg\""},
      {absolute, "not a valid game name"},
      {longest + QStringLiteral(".lg"), nullptr},
      {QStringLiteral("North Shore.lg"), nullptr},
      {QStringLiteral("Zürich 2026 - Test_1.lg"), nullptr},
  };
  QStringList made;
  for (const auto& c : cases) {
    const std::string label = c.folder.toStdString();
    // Without this a handle from an accepted case would still be set when a later refused one
    // expects null.
    g_GameFolders.Clear();
    DATABASE db(c.folder);
    QString why;
    EXPECT_EQ(db.CheckGameFolder(&why), c.why == nullptr) << label;
    EXPECT_EQ(db.CreateGameFolders(), c.why == nullptr) << label;
    if (c.why) {
      EXPECT_TRUE(why.contains(QString::fromUtf8(c.why))) << label << ": " << why.toStdString();
      EXPECT_TRUE(why.contains(QLatin1Char('"') + db.GetGameName() + QLatin1Char('"')) ||
                  why.contains(QLatin1Char('"') + db.folderName + QLatin1Char('"')))
          << label << ": " << why.toStdString();
      EXPECT_EQ(g_GameFolders.game, nullptr) << label;
    } else {
      EXPECT_TRUE(why.isEmpty()) << label;
      EXPECT_EQ(QDir(g_GameFolders.game->path()).canonicalPath(), QDir(saves).canonicalPath() + '/' + c.folder);
      made << c.folder;
    }
  }
  EXPECT_TRUE(DATABASE::IsValidGameName(longest));
  EXPECT_FALSE(DATABASE::IsValidGameName(tooLong));
  // Nothing was made outside the saved-games folder.
  made.sort();
  EXPECT_EQ(Entries(saves), made);
  // Each level catches one kind of stray folder: "../x.lg" would appear beside saves in a/b,
  // "../../x2.lg" in a, and the absolute path as evil or evil.lg in the root.
  EXPECT_EQ(Entries(root.path()), QStringList{QStringLiteral("a")});
  EXPECT_EQ(Entries(root.filePath(QStringLiteral("a"))), QStringList{QStringLiteral("b")});
  EXPECT_EQ(Entries(root.filePath(QStringLiteral("a/b"))), QStringList{QStringLiteral("saves")});
}

TEST(Database, GameFoldersThatResolveOutsideTheSavedGamesFolderAreRefused) {
  FixtureWorld world;
  QTemporaryDir root;
  ASSERT_TRUE(root.isValid());
  ASSERT_TRUE(QDir(root.path()).mkpath(QStringLiteral("saves")));
  ASSERT_TRUE(QDir(root.path()).mkpath(QStringLiteral("outside")));
  const QString saves = root.filePath(QStringLiteral("saves"));
  const QString outside = root.filePath(QStringLiteral("outside"));
  g_FolderList[VKR_SAVEDGAMES] = saves;
  // The link bears a valid name, so the name rule passes it and just its resolved target shows
  // that it leads outside.
  ASSERT_TRUE(QFile::link(outside, saves + QStringLiteral("/Linked.lg")));
  // This target does not exist; making folders through the link could create it, which the check
  // for "gone" below rules out.
  ASSERT_TRUE(QFile::link(root.filePath(QStringLiteral("gone")), saves + QStringLiteral("/Dangling.lg")));
  ASSERT_TRUE(WriteFileBytes(saves + QStringLiteral("/File.lg"), QByteArray("x")));
  ASSERT_TRUE(QDir(saves).mkdir(QStringLiteral("Real")));
  ASSERT_TRUE(QFile::link(saves + QStringLiteral("/Real"), saves + QStringLiteral("/Inside.lg")));
  const struct {
    const char* folder;
    const char* why;  // null: accepted
  } cases[] = {
      {"Linked.lg", "the game folder \"Linked.lg\" lies outside the saved-games folder"},
      {"Dangling.lg", "the game folder \"Dangling.lg\" lies outside the saved-games folder"},
      {"File.lg", "the game folder \"File.lg\" is not a folder"},
      {"Inside.lg", nullptr},  // a link to a folder directly inside
  };
  for (const auto& c : cases) {
    g_GameFolders.Clear();
    DATABASE db(QString::fromUtf8(c.folder));
    QString why;
    EXPECT_EQ(db.CheckGameFolder(&why), c.why == nullptr) << c.folder;
    EXPECT_EQ(why, QString::fromUtf8(c.why ? c.why : "")) << c.folder;
    EXPECT_EQ(db.CreateGameFolders(), c.why == nullptr) << c.folder;
  }
  // An empty folder here shows that no messages or graphics folder was made through the link
  // before the refusal.
  EXPECT_TRUE(Entries(outside).isEmpty());
  EXPECT_FALSE(QFileInfo::exists(root.filePath(QStringLiteral("gone"))));

  // Without the saved-games folder nothing is made.
  DATABASE db(QStringLiteral("North Shore.lg"));
  QString why;
  // A missing saved-games folder is refused and not made on the way, as a mkpath for the game
  // folder would do.
  g_FolderList[VKR_SAVEDGAMES] = root.filePath(QStringLiteral("missing"));
  EXPECT_FALSE(db.CheckGameFolder(&why));
  EXPECT_TRUE(why.contains(QStringLiteral("does not exist"))) << why.toStdString();
  EXPECT_FALSE(db.CreateGameFolders());
  EXPECT_FALSE(QFileInfo::exists(root.filePath(QStringLiteral("missing"))));
  g_FolderList[VKR_SAVEDGAMES].clear();
  EXPECT_FALSE(db.CheckGameFolder(&why));
  EXPECT_EQ(why, QStringLiteral("no saved-games folder is set for the game \"North Shore\""));
  EXPECT_FALSE(db.CreateGameFolders());
}
