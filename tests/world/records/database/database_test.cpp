#include <gtest/gtest.h>

#include <QDir>

#include "fixtures/fixture_world.h"
#include "world/records/database/database.h"
#include "world/records/store/recordfile.h"

TEST(Database, GameNameFromFolderName) {
  const struct {
    const char* folder;
    const char* game;
  } cases[] = {{"Season 2026.lg", "Season 2026"}, {"a.lg", "a"}, {"ab", "ab"}, {".lg", ".lg"}, {"x.LG", "x.LG"},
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
  g_PlayerFileVersion = 41;
  DATABASE db(QStringLiteral("G.lg"));
  EXPECT_EQ(g_PlayerFileVersion, 0);
}

TEST(Database, CreateGameFoldersLaysOutTheFolder) {
  FixtureWorld world;
  DATABASE db(QStringLiteral("My Game.lg"));
  ASSERT_TRUE(db.CreateGameFolders());
  const QDir game(QDir(world.SavedGamesFolder()).filePath(QStringLiteral("My Game.lg")));
  EXPECT_EQ(QDir(g_GameFolders.game->path()).canonicalPath(), game.canonicalPath());
  EXPECT_TRUE(game.exists(QStringLiteral("messages")));
  for (const char* sub : {"logo_teams", "logo_leagues", "player_pics", "personnel_pics", "helmet_pics", "jersey_pics"})
    EXPECT_TRUE(game.exists(QStringLiteral("graphics/") + QLatin1String(sub))) << sub;
  EXPECT_TRUE(g_GameFolders.jerseyPics->path().endsWith(QStringLiteral("graphics/jersey_pics")));
  // A second set-up replaces the handles and keeps the folders.
  ASSERT_TRUE(db.CreateGameFolders());
  EXPECT_TRUE(g_GameFolders.messages->exists());
}

TEST(Database, GameNamesThatWouldLeaveTheSavedGamesFolderAreRefused) {
  FixtureWorld world;
  for (const char* bad : {"../evil.lg", "a/b.lg", "a\\b.lg", "...lg", ".hidden.lg", " .lg", "tab\there.lg", "c:x.lg"}) {
    DATABASE db(QString::fromUtf8(bad));
    EXPECT_FALSE(db.CreateGameFolders()) << bad;
    EXPECT_EQ(g_GameFolders.game, nullptr) << bad;
  }
  EXPECT_TRUE(QDir(world.SavedGamesFolder()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries).isEmpty());
  EXPECT_FALSE(QDir(world.SavedGamesFolder() + QStringLiteral("/..")).exists(QStringLiteral("evil.lg")));
  EXPECT_TRUE(DATABASE::IsValidGameName(QStringLiteral("Zürich 2026 - Test_1")));
}
