// The start page's quick start: the signals LoadModernGame emits and the game it leaves open.
#include "world/records/database/quickstart.h"

#include <gtest/gtest.h>

#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <memory>

#include "fixtures/fixture_world.h"
#include "support/edited_data_folder.h"
#include "support/scoped_settings.h"
#include "support/test_paths.h"
#include "ui/screens/start/startscreen.h"
#include "ui/shell/basescreen.h"
#include "world/helper/foldercopy.h"
#include "world/records/base/folders.h"
#include "world/records/database/database.h"
#include "world/records/store/worldlists.h"
#include "world/records/store/worldstate.h"

namespace {

// Does nothing without an open game, so TearDown may call it after a test that has closed the game
// itself. Resetting the pointer matters, because g_Database being null is how the tests tell that
// no game is open.
void CloseOpenGame() {
  if (!g_Database) return;
  g_Database->CloseGame(false);
  delete g_Database;
  g_Database = nullptr;
}

// The page on its own, every signal of the quick start written to `log`: messages as
// "message(title|text|ok)", the rest by name with their numbers.
class QuickstartPage : public testing::Test {
 protected:
  void SetUp() override {
    // The folder list is global and outlives the test, so both entries changed here are kept for
    // TearDown to put back.
    savedPrefs = g_FolderList[VKR_PREF_DATA];
    savedCustom = g_FolderList[VKR_CUST_DATA];
    g_FolderList[VKR_PREF_DATA] = prefs.path();
    // Without a parent or a shell, nothing but the connections below answers the page's signals.
    page = std::make_unique<StartScreen>(nullptr);
    StartScreen* p = page.get();
    // Each connection holds its own copy of this lambda, so it may go out of scope at the end of
    // SetUp. It writes through `this`, so the entries land in the fixture's log.
    auto note = [this](const QString& entry) { log << entry; };
    QObject::connect(p, &StartScreen::openMessageDialog, [note](QString a, QString b, QString c, QString, QString) {
      note(QStringLiteral("message(%1|%2|%3)").arg(a, b, c));
    });
    QObject::connect(p, &StartScreen::OpenProgressBar, [note](int n) { note(QStringLiteral("open(%1)").arg(n)); });
    QObject::connect(p, &StartScreen::CloseProgressBar, [note] { note(QStringLiteral("close")); });
    QObject::connect(p, &StartScreen::closeMessageDialog, [note] { note(QStringLiteral("closeMessage")); });
    QObject::connect(p, &StartScreen::closeDialog, [note] { note(QStringLiteral("closeDialog")); });
    QObject::connect(p, &StartScreen::openSelectLeaguesDialog, [note] { note(QStringLiteral("selectLeagues")); });
    // Steps are not logged, since the copy alone reports hundreds of files and would bury the
    // order of the other signals. Only the last one is kept.
    QObject::connect(p, &StartScreen::UpdateProgressBar, [this](int step, QString) { lastStep = step; });
  }
  // The page goes first, while the game and folders it works with still exist. The game is closed
  // next, and the folder list is restored last.
  void TearDown() override {
    page.reset();
    CloseOpenGame();
    g_FolderList[VKR_PREF_DATA] = savedPrefs;
    g_FolderList[VKR_CUST_DATA] = savedCustom;
  }
  // Points the custom data folder at default_data, which lies beside the build's data folder.
  // Tests that need the built quick starts call it before LoadModernGame, and TearDown undoes it.
  void UseBuiltQuickstarts() {
    g_FolderList[VKR_CUST_DATA] = QDir(QDir(BuildDataDir()).filePath(QStringLiteral("../default_data"))).absolutePath();
  }
  // Each saved game is a folder, so listing folders alone gives the games. An empty list shows
  // that a refused start left nothing behind.
  QStringList SavedGames() const { return QDir(world.SavedGamesFolder()).entryList(QDir::Dirs | QDir::NoDotAndDotDot); }
  // Must give the same form as the message entry written in SetUp, as the tests compare whole
  // strings.
  static QString Error(const char* text) { return QStringLiteral("message(Error!|%1|OK)").arg(QLatin1String(text)); }

  FixtureWorld world;
  ScopedSettings settings;
  QTemporaryDir prefs;
  QString savedPrefs;
  QString savedCustom;
  std::unique_ptr<StartScreen> page;
  QStringList log;
  int lastStep = 0;
};

TEST_F(QuickstartPage, StartsMajorsFromTheNameDialogAndOpensTheLeagueChoiceOnce) {
  UseBuiltQuickstarts();
  // Spaces at the ends are dropped and runs inside become one, so "  My   Game " is stored as "My
  // Game.lg".
  page->LoadModernGame(QStringLiteral("  My   Game "), QString(), 0);

  ASSERT_TRUE(g_Database);
  EXPECT_EQ(g_Database->folderName, QStringLiteral("My Game.lg"));
  EXPECT_EQ(SavedGames(), QStringList{QStringLiteral("My Game.lg")});
  // The new human manager is the last person added, so his id is the size of the list less one.
  EXPECT_EQ(g_CurrentManager, g_PersonalList.size() - 1);
  EXPECT_EQ(settings.settings.last_game_name, QStringLiteral("My Game.lg"));
  EXPECT_EQ(lastStep, 64);
  // Counting under a message, the copy on a bar of one step per file, the load on a bar of 61.
  ASSERT_EQ(log.size(), 8) << qPrintable(log.join(QLatin1Char('\n')));
  // Takes the number out of the fourth entry. "open(240)" becomes "240)" without its first five
  // characters and "240" without the last one.
  const int files = log.at(3).mid(5).chopped(1).toInt();
  // A text that is no number would convert to 0, so this bound also shows that the entry had the
  // expected form.
  EXPECT_GT(files, 200);
  EXPECT_EQ(log,
            (QStringList{QStringLiteral("closeDialog"), QStringLiteral("message(PLEASE WAIT|Initializing Game...|)"),
                         QStringLiteral("closeMessage"), QStringLiteral("open(%1)").arg(files), QStringLiteral("close"),
                         QStringLiteral("open(61)"), QStringLiteral("close"), QStringLiteral("selectLeagues")}));

  // Once more with the same name: the open game is saved and closed, then the name is refused.
  log.clear();
  // Typed without the extra spaces, the name still meets the folder made by the first call,
  // because that one was stored in its tidied form.
  page->LoadModernGame(QStringLiteral("My Game"), QString(), 0);
  EXPECT_FALSE(g_Database);
  EXPECT_EQ(log.last(), Error("This game name already exists!"));
  EXPECT_EQ(log.count(QStringLiteral("selectLeagues")), 0);
}

TEST_F(QuickstartPage, ShowsOneMessageForEachRefusalAndMakesNoFolder) {
  UseBuiltQuickstarts();
  // Kind 0 needs no file name, 7 matches no quick start, and 9999 goes with one named by its file.
  // The last two rows name something that is not a plain quick start folder: a path leading out
  // and back in, and an ordinary file.
  const struct {
    const char* name;
    const char* file;
    USHORT kind;
    const char* message;
  } cases[] = {
      {"   ", "", 0, "Invalid Game Name!"},
      {"a/b", "", 0, "Invalid Game Name! A game name cannot hold \"/\"."},
      {"Game", "", 7, "Quickstart not found!"},
      {"Game", "../quickstart_games/Majors.quick", 9999, "Quickstart not found!"},
      {"Game", "info.dat", 9999, "Quickstart not found!"},
  };
  for (const auto& c : cases) {
    log.clear();
    page->LoadModernGame(QString::fromUtf8(c.name), QString::fromUtf8(c.file), c.kind);
    // The whole log is compared, so a refused start may not open a progress bar or show a second
    // message.
    EXPECT_EQ(log, (QStringList{QStringLiteral("closeDialog"), Error(c.message)})) << c.name << " " << c.file;
  }
  EXPECT_TRUE(SavedGames().isEmpty());
  EXPECT_FALSE(g_Database);
}

TEST_F(QuickstartPage, TellsAVersionMismatchFromADamagedWorld) {
  // The standard world as two quick starts of the test's own: one with continents of another
  // data version, one without its teams.
  QTemporaryDir custom;
  // Opens a game whose folder serves as the source of both quick starts, so it has to stay open
  // until they are written.
  world.BuildStandardWorld();
  const QDir quickstarts(QDir(custom.path()).filePath(QStringLiteral("quickstart_games")));
  for (const char* name : {"Other.quick", "Broken.quick"})
    ASSERT_TRUE(WriteQuickstartFolder(quickstarts.filePath(QLatin1String(name)), g_Database->GameFolderPath(),
                                      {QStringLiteral("Test"), QStringLiteral("Test")}));
  // Closed here so that the starts below do not first have to save and close an open game.
  CloseOpenGame();
  g_FolderList[VKR_CUST_DATA] = custom.path();
  QByteArray bytes;
  {
    // The inner block ends the stream before its bytes are used. What it writes replaces the whole
    // continents file, starting with the other data version.
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out << QStringLiteral("1.0.1") << qint32(2) << qint32(0);
  }
  QFile continents(quickstarts.filePath(QStringLiteral("Other.quick/continents.dat")));
  // Truncate removes the old content, which would otherwise follow the shorter new data.
  ASSERT_TRUE(continents.open(QIODevice::WriteOnly | QIODevice::Truncate));
  continents.write(bytes);
  // Closing writes the buffered bytes to disk, where the load is going to read them.
  continents.close();
  ASSERT_TRUE(QFile::remove(quickstarts.filePath(QStringLiteral("Broken.quick/teams.dat"))));

  page->LoadModernGame(QStringLiteral("Game"), QStringLiteral("Other.quick"), 9999);
  // The progress bar has to close before the error shows, so the last two entries are checked
  // together.
  EXPECT_EQ(log.mid(log.size() - 2), (QStringList{QStringLiteral("close"), Error("Invalid Database Version!")}));
  log.clear();
  // Uses the same game name as the failed start before. Had that one left its folder, this call
  // would be refused for an existing name instead.
  page->LoadModernGame(QStringLiteral("Game"), QStringLiteral("Broken.quick"), 9999);
  EXPECT_EQ(log.last(), Error("Could not load game!"));
  EXPECT_FALSE(g_Database);
  // The files were already copied when the load failed, so the half-made game folder has to be
  // removed again.
  EXPECT_FALSE(QDir(world.SavedGamesFolder()).exists(QStringLiteral("Game.lg")));
}

TEST_F(QuickstartPage, TextTemplatesOrAnInjuryListMissingRefuseTheStartNamingTheFile) {
  UseBuiltQuickstarts();
  const struct {
    const char* file;
    const char* message;
  } cases[] = {
      {"text/english.xml", "english.xml: missing"},
      {"database/injuries.txt", "injuries.txt: missing"},
  };
  for (const auto& c : cases) {
    // A copy of the data folder without the file; the built quick starts' folder has neither.
    EditedDataFolder data(BuildDataDir(), [&c](const QDir& folder) {
      // If the file could not be removed, the start would run on complete data and prove nothing.
      EXPECT_TRUE(QFile::remove(folder.filePath(QLatin1String(c.file))));
    });
    log.clear();
    page->LoadModernGame(QStringLiteral("Game"), QString(), 0);
    // The message gives the bare file name, so "text/english.xml" is reported as "english.xml:
    // missing".
    EXPECT_EQ(log.last(), Error(c.message)) << qPrintable(log.join(QLatin1Char('\n')));
    EXPECT_EQ(log.count(QStringLiteral("selectLeagues")), 0);
    EXPECT_EQ(log.count(QStringLiteral("close")), 2) << "the copy's and the load's progress";
    EXPECT_FALSE(g_Database);
    // Also what lets the next case use the name "Game" again.
    EXPECT_TRUE(SavedGames().isEmpty());
  }
}

// Starting a new game saves the open one first. When that save is refused, the old game has to
// stay as it was and the new one must not begin.
TEST_F(QuickstartPage, AFailedSaveKeepsTheOpenGameAndStartsNothing) {
  UseBuiltQuickstarts();
  world.BuildStandardWorld();
  // The pointer and the number of players together tell later whether the same game is still
  // loaded.
  DATABASE* open = g_Database;
  const int players = g_PlayerList.size();
  {
    // The guard covers only this call. It is gone before TearDown closes the game.
    WorldAdvanceGuard advancing;  // saving is refused while a day is played
    page->LoadModernGame(QStringLiteral("New Game"), QString(), 0);
  }
  EXPECT_EQ(g_Database, open);
  EXPECT_EQ(g_PlayerList.size(), players);
  ASSERT_FALSE(log.isEmpty());
  // Only the start of the message is compared, which leaves the wording of the reason open.
  EXPECT_TRUE(log.last().startsWith(QLatin1String("message(Error!|"))) << qPrintable(log.last());
  EXPECT_EQ(log.count(QStringLiteral("selectLeagues")), 0);
  EXPECT_FALSE(QDir(world.SavedGamesFolder()).exists(QStringLiteral("New Game.lg")));
}

}  // namespace
