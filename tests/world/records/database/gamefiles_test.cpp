/*
 * Checks saving the open game under a new name, copying a folder's files with progress calls, and
 * deleting a saved game. The save-as tests start from SavedFixtureGame, a game already on disk
 * with pictures and a news text; SaveOpenGameAs checks the name, copies those files, moves
 * g_Database, g_GameFolders and the last-game setting to the new folder and saves there, or puts
 * them back if the save fails. Copies report through FileProgress callbacks, which ProgressLog
 * records in order, and deletion is judged by its result and by what is left on disk.
 */
#include "world/records/database/gamefiles.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "fixtures/fixture_world.h"
#include "support/file_bytes.h"
#include "support/scoped_settings.h"
#include "world/records/database/database.h"
#include "world/records/database/savedgames.h"
#include "world/records/store/gamefolders.h"
#include "world/records/store/worldlists.h"
#include "world/records/store/worldstate.h"

namespace {

// A failed ASSERT_TRUE leaves just this helper, not the test that called it, so the test goes on
// without the file.
void WriteFile(const QString& path, const QByteArray& bytes = "x") {
  QDir().mkpath(QFileInfo(path).absolutePath());
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(bytes);
}

QStringList Entries(const QString& folder) {
  return QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDir::Name);
}

// The progress calls, as "open 4", "close", "3 Copy Files ...".
struct ProgressLog {
  QStringList calls;
  FileProgress progress;
  // The callbacks hold this object's address, so a ProgressLog must stay where it was made and
  // outlive the call it is passed to.
  ProgressLog() {
    progress.open = [this](int maximum) { calls << QStringLiteral("open %1").arg(maximum); };
    progress.close = [this] { calls << QStringLiteral("close"); };
    progress.update = [this](int value, const QString& text) { calls << QStringLiteral("%1 %2").arg(value).arg(text); };
  }
  int Count(const QString& text) const { return calls.filter(text).size(); }
};

// The standard world saved as "fixture", with portraits, logos and a news text in its folder.
struct SavedFixtureGame {
  ScopedSettings settings;
  FixtureWorld world;
  QString saves;
  QString source;
  SavedFixtureGame() {
    world.BuildStandardWorld();
    QString error;
    EXPECT_TRUE(g_Database->SaveGame(&error)) << error.toStdString();
    saves = world.SavedGamesFolder();
    // Kept as a string, because a successful save-as points g_Database at the new folder and the
    // old path could no longer be asked for.
    source = g_Database->GameFolderPath();
    const QDir graphics(QDir(source).filePath(QStringLiteral("graphics")));
    for (int i = 0; i < 3; ++i) WriteFile(graphics.filePath(QStringLiteral("player_pics/%1.png").arg(i)));
    WriteFile(graphics.filePath(QStringLiteral("logo_teams/north.png")));
    WriteFile(graphics.filePath(QStringLiteral("personnel_pics/coach.png")));
    WriteFile(QDir(source).filePath(QStringLiteral("messages/message1.txt")));
    settings.settings.last_game_name = QStringLiteral("fixture.lg");
  }
};

}  // namespace

TEST(GameFilesSaveAs, CopiesTheGameAndPlaysOnUnderTheNewName) {
  SavedFixtureGame game;
  const QStringList sourceFiles = QDir(game.source).entryList(QDir::Files, QDir::Name);
  const QByteArray oldWorld = ReadFileBytes(QDir(game.source).filePath(QStringLiteral("world.dat")));
  ProgressLog log;
  QString message;
  // The name is trimmed and its inner blanks run together, so "  My   Save " becomes "My Save" and
  // the folder "My Save.lg".
  ASSERT_TRUE(SaveOpenGameAs(QStringLiteral("  My   Save "), log.progress, &message)) << qPrintable(message);

  const QString target = QDir(game.saves).filePath(QStringLiteral("My Save.lg"));
  for (const QString& file : sourceFiles) EXPECT_TRUE(QFile::exists(QDir(target).filePath(file))) << qPrintable(file);
  const QString graphics = QDir(target).filePath(QStringLiteral("graphics"));
  for (const char* sub :
       {"logo_teams", "logo_leagues", "player_pics", "jersey_pics", "helmet_pics", "arena_backgrounds"})
    EXPECT_TRUE(QDir(graphics).exists(QLatin1String(sub))) << sub;
  EXPECT_EQ(Entries(QDir(graphics).filePath(QStringLiteral("player_pics"))).size(), 3);
  EXPECT_TRUE(QFile::exists(QDir(graphics).filePath(QStringLiteral("logo_teams/north.png"))));
  EXPECT_TRUE(QFile::exists(QDir(target).filePath(QStringLiteral("messages/message1.txt"))));
  // The staff portraits stay behind (the save makes their folder, empty).
  EXPECT_TRUE(Entries(QDir(graphics).filePath(QStringLiteral("personnel_pics"))).isEmpty());

  EXPECT_EQ(g_Database->GetGameName(), QStringLiteral("My Save"));
  EXPECT_EQ(g_Database->folderName, QStringLiteral("My Save.lg"));
  ASSERT_TRUE(g_GameFolders.game);
  EXPECT_EQ(QDir(g_GameFolders.game->path()).canonicalPath(), QDir(target).canonicalPath());
  EXPECT_EQ(game.settings.settings.last_game_name, QStringLiteral("My Save.lg"));
  EXPECT_EQ(ReadFileBytes(QDir(game.source).filePath(QStringLiteral("world.dat"))), oldWorld);

  // Three portraits under a maximum of 20: one update each; the save runs in a pop-up of 15.
  EXPECT_EQ(log.Count(QStringLiteral("Copy Player Pics ...")), 3);
  EXPECT_EQ(log.Count(QStringLiteral("Copy Jersey Pics ...")), 0);
  EXPECT_TRUE(log.calls.contains(QStringLiteral("14 Load Data ...")));
  EXPECT_EQ(log.calls.first(), QStringLiteral("open 4"));
  // The copy's pop-up closes before the one for the save opens; nothing is logged between "open
  // 15" and its close, so "14 Load Data ..." comes from an earlier pop-up.
  EXPECT_EQ(log.calls.mid(log.calls.size() - 3),
            (QStringList{QStringLiteral("close"), QStringLiteral("open 15"), QStringLiteral("close")}));
}

TEST(GameFilesSaveAs, RefusedNamesLeaveTheGameAndTheFolderAsTheyWere) {
  SavedFixtureGame game;
  const QStringList before = Entries(game.saves);
  // Blanks are trimmed before the search for an existing game, so " fixture " meets the same
  // refusal as "fixture". The hex escape in the last name ends before the n; a letter from a to f
  // there would be read as part of the number.
  const struct {
    const char* name;
    const char* message;
  } cases[] = {
      {"fixture", "This game name already exists!"},  // the default name
      {" fixture ", "This game name already exists!"},
      {"a/b", "Invalid Game Name! A game name cannot hold \"/\"."},
      {"a\\b", "Invalid Game Name! A game name cannot hold \"\\\"."},
      {"   ", "Invalid Game Name!"},
      {"..", "Invalid Game Name! A game name cannot begin with \".\"."},
      {".hidden", "Invalid Game Name! A game name cannot begin with \".\"."},
      {"tab\x01name", "Invalid Game Name! A game name cannot hold the control character U+0001."},
  };
  for (const auto& c : cases) {
    ProgressLog log;
    QString message;
    EXPECT_FALSE(SaveOpenGameAs(QString::fromLatin1(c.name), log.progress, &message)) << c.name;
    EXPECT_EQ(message, QLatin1String(c.message)) << c.name;
    // An empty log and an unchanged listing show that the name is checked before a pop-up opens or
    // a folder is made.
    EXPECT_TRUE(log.calls.isEmpty()) << c.name;
    EXPECT_EQ(Entries(game.saves), before) << c.name;
    EXPECT_EQ(g_Database->GetGameName(), QStringLiteral("fixture")) << c.name;
    EXPECT_EQ(game.settings.settings.last_game_name, QStringLiteral("fixture.lg")) << c.name;
  }
}

TEST(GameFilesSaveAs, AFailedSaveSwitchesBackAndWithoutAGameNothingHappens) {
  SavedFixtureGame game;
  {
    // Held just for this block: once the guard is gone, SaveGame further down succeeds again.
    WorldAdvanceGuard advancing;  // the save is refused now
    ProgressLog log;
    QString message;
    EXPECT_FALSE(SaveOpenGameAs(QStringLiteral("Second"), log.progress, &message));
    EXPECT_EQ(message, QStringLiteral("Could not save game!"));
    EXPECT_EQ(log.calls.last(), QStringLiteral("close"));
  }
  // Name, folder name, handles and setting have to go back together, or the next save would write
  // into the folder of the failed copy.
  EXPECT_EQ(g_Database->GetGameName(), QStringLiteral("fixture"));
  EXPECT_EQ(g_Database->folderName, QStringLiteral("fixture.lg"));
  ASSERT_TRUE(g_GameFolders.game);
  EXPECT_EQ(QDir(g_GameFolders.game->path()).canonicalPath(), QDir(game.source).canonicalPath());
  EXPECT_EQ(game.settings.settings.last_game_name, QStringLiteral("fixture.lg"));
  QString error;
  EXPECT_TRUE(g_Database->SaveGame(&error)) << qPrintable(error);  // the old folder is still the game's

  g_GameFolders.gameOpen = false;
  // Listed after the failed attempt, so whatever "Second" left on disk is counted in and just
  // "Third" could change it.
  const QStringList before = Entries(game.saves);
  ProgressLog log;
  QString message;
  EXPECT_FALSE(SaveOpenGameAs(QStringLiteral("Third"), log.progress, &message));
  EXPECT_FALSE(message.isEmpty());
  EXPECT_EQ(Entries(game.saves), before);
  g_GameFolders.gameOpen = true;
}

TEST(GameFilesCopy, StepsFollowTheFileCountAndExistingFilesStay) {
  QTemporaryDir dir;
  // The step is files / maximum, at least 1: 40 / 20 gives an update every 2 files, so 20 of them;
  // 50 / 20 is cut to 2 and gives 25, past the maximum of 20; 3 / 4 becomes 1 and gives 3.
  const struct {
    int files, maximum, updates, lastCounter;
  } cases[] = {{40, 20, 20, 20}, {50, 20, 25, 25}, {3, 4, 3, 3}, {0, 4, 0, 0}};
  for (const auto& c : cases) {
    const QString source = dir.filePath(QStringLiteral("s%1").arg(c.files));
    const QString target = dir.filePath(QStringLiteral("t%1").arg(c.files));
    QDir().mkpath(source);
    QDir().mkpath(target);
    for (int i = 0; i < c.files; ++i)
      WriteFile(QDir(source).filePath(QStringLiteral("f%1.png").arg(i, 2, 10, QLatin1Char('0'))));
    // This file is in the target already, so it is not copied and the result is one less than the
    // file count; it still moves the progress, as 3 files give 3 updates and 2 copies.
    if (c.files) WriteFile(QDir(target).filePath(QStringLiteral("f00.png")), "kept");
    QDir().mkpath(QDir(source).filePath(QStringLiteral("sub")));  // folders are not copied
    ProgressLog log;
    const int copied = CopyFolderFiles(source, target, c.maximum, QStringLiteral("T"), log.progress);
    EXPECT_EQ(copied, qMax(0, c.files - 1)) << c.files;
    // Count looks for the text anywhere in a call; the blank in front keeps it to the updates,
    // which read like "1 T".
    EXPECT_EQ(log.Count(QStringLiteral(" T")), c.updates) << c.files;
    // The copy first closes the pop-up before it and opens one with its own maximum, even for an
    // empty folder.
    EXPECT_EQ(log.calls.mid(0, 2), (QStringList{QStringLiteral("close"), QStringLiteral("open %1").arg(c.maximum)}));
    if (c.updates) {
      EXPECT_EQ(log.calls.last(), QStringLiteral("%1 T").arg(c.lastCounter)) << c.files;
    }
    EXPECT_FALSE(QDir(target).exists(QStringLiteral("sub")));
    if (c.files) {
      EXPECT_EQ(ReadFileBytes(QDir(target).filePath(QStringLiteral("f00.png"))), QByteArray("kept"));
    }
  }
}

TEST(GameFilesDelete, OnlyASavedGameFolderInsideTheSavedGamesFolderGoes) {
  FixtureWorld world;
  const QDir saves(world.SavedGamesFolder());
  QTemporaryDir outside;
  WriteFile(saves.filePath(QStringLiteral("Old.lg/world.dat")));
  WriteFile(saves.filePath(QStringLiteral("Old.lg/graphics/player_pics/1.png")));
  WriteFile(saves.filePath(QStringLiteral("Empty.lg/notes.txt")));  // no world.dat
  WriteFile(QDir(outside.path()).filePath(QStringLiteral("x.lg/world.dat")));
  WriteFile(QDir(outside.path()).filePath(QStringLiteral("linked/world.dat")));
  // The link lies inside the saved-games folder and leads to a folder with a world.dat, so neither
  // its name nor that file tells it from a real game.
  ASSERT_TRUE(
      QFile::link(QDir(outside.path()).filePath(QStringLiteral("linked")), saves.filePath(QStringLiteral("Link.lg"))));
  // The ".." steps lead to a real game folder, so a deletion that just joined the paths would find
  // a world.dat there and remove it.
  const QString escape = QDir(saves.path()).relativeFilePath(QDir(outside.path()).filePath(QStringLiteral("x.lg")));

  const struct {
    QString folder;
    SavedGameDeletion result;
  } cases[] = {
      {QStringLiteral("../x"), SavedGameDeletion::kNotDeleted},
      {escape, SavedGameDeletion::kNotDeleted},
      {QDir(outside.path()).filePath(QStringLiteral("x.lg")), SavedGameDeletion::kNotDeleted},
      {QStringLiteral(".lg"), SavedGameDeletion::kNotDeleted},
      {QString(), SavedGameDeletion::kNotDeleted},
      {QStringLiteral("Empty.lg"), SavedGameDeletion::kNotDeleted},
      {QStringLiteral("Link.lg"), SavedGameDeletion::kNotDeleted},
      {QStringLiteral("Missing.lg"), SavedGameDeletion::kNotDeleted},
      {QStringLiteral("Old.lg"), SavedGameDeletion::kDeleted},
  };
  for (const auto& c : cases) {
    CSavedGameEntry entry;
    entry.folder = c.folder;
    EXPECT_EQ(DeleteSavedGame(entry), c.result) << qPrintable(c.folder);
    // The entry is marked removed even where nothing was deleted, so the flag does not tell
    // whether the folder is gone; the return value does.
    EXPECT_TRUE(entry.removed) << qPrintable(c.folder);
  }
  EXPECT_FALSE(saves.exists(QStringLiteral("Old.lg")));
  EXPECT_TRUE(QFile::exists(QDir(outside.path()).filePath(QStringLiteral("x.lg/world.dat"))));
  EXPECT_TRUE(QFile::exists(QDir(outside.path()).filePath(QStringLiteral("linked/world.dat"))));
  EXPECT_TRUE(QFile::exists(saves.filePath(QStringLiteral("Empty.lg/notes.txt"))));

  // The open game's own folder is refused and its entry kept.
  world.OpenGame(QStringLiteral("Open"));
  // With a world.dat in place the refusal rests on the game being open, not on a folder that holds
  // no game.
  WriteFile(saves.filePath(QStringLiteral("Open.lg/world.dat")));
  CSavedGameEntry open;
  open.folder = QStringLiteral("Open.lg");
  EXPECT_EQ(DeleteSavedGame(open), SavedGameDeletion::kOpenGameRefused);
  EXPECT_FALSE(open.removed);
  EXPECT_TRUE(QFile::exists(saves.filePath(QStringLiteral("Open.lg/world.dat"))));
}
