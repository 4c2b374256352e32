/*
 * Starts games from quick-start folders through StartQuickstartGame and checks the returned
 * failure, the reason text, the reported progress and the folders left on disk. The start works on
 * process-wide state such as g_FolderList, g_CSettings, g_Database and the world lists, so the
 * fixtures point the folder entries at test folders before each test and put them back afterwards.
 * The first test uses the built data. The others use a four-team world that SmallQuickstart writes
 * out and then closes, so a start has to load it from disk. A successful start leaves g_Database
 * open until CloseOpenGame, which TearDown also calls.
 */
#include "world/records/database/quickstartgame.h"

#include <gtest/gtest.h>

#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include "fixtures/fixture_world.h"
#include "support/test_paths.h"
#include "world/leagues/league.h"
#include "world/players/player.h"
#include "world/records/base/datafileproblems.h"
#include "world/records/base/folders.h"
#include "world/records/base/navhistory.h"
#include "world/records/base/settings.h"
#include "world/records/database/database.h"
#include "world/records/database/quickstart.h"
#include "world/records/injury.h"
#include "world/records/quickstartfiles.h"
#include "world/records/store/recordfile.h"
#include "world/records/store/worldlists.h"
#include "world/records/store/worldstate.h"
#include "world/teams/team.h"

namespace {

// Parent folders are made first because QFile::open does not create them, and truncation lets a
// second call on the same path replace the text. A failed open marks the test failed and leaves
// this helper, but the calling test goes on.
void WriteText(const QString& path, const QString& text) {
  QDir().mkpath(QFileInfo(path).path());
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
  file.write(text.toUtf8());
}

// Does nothing when no game is open, so a test may call it and TearDown may call it again. The
// pointer is cleared because the tests read a null g_Database as "no game open".
void CloseOpenGame() {
  if (!g_Database) return;
  g_Database->CloseGame(false);
  delete g_Database;
  g_Database = nullptr;
}

// What a start reported, in order: "open n", "step n text", "close", "wait", "waited".
struct Reports {
  // The lambdas capture `this`, so the Reports object must stay where it is and outlive every call
  // made through the returned callbacks.
  QuickstartCallbacks Callbacks() {
    QuickstartCallbacks c;
    c.openProgress = [this](int n) { log << QStringLiteral("open %1").arg(n); };
    c.updateProgress = [this](int step, const QString& text) {
      // The text is filled in last, so a percent sign inside it is not taken for a placeholder.
      log << QStringLiteral("step %1 %2").arg(step).arg(text);
    };
    c.closeProgress = [this] { log << QStringLiteral("close"); };
    c.showPleaseWait = [this] { log << QStringLiteral("wait"); };
    c.closePleaseWait = [this] { log << QStringLiteral("waited"); };
    return c;
  }
  QStringList log;
};

// A settings record and a preferences folder of the test's own, and the custom data folder
// pointed at `custom`.
class QuickstartGameTest : public testing::Test {
 protected:
  // Remembers the two folder entries before replacing them. The fresh settings record keeps a
  // value left by an earlier test, such as last_game_name, from satisfying an expectation here.
  void SetUp() override {
    savedPrefs = g_FolderList[VKR_PREF_DATA];
    savedCustom = g_FolderList[VKR_CUST_DATA];
    g_FolderList[VKR_PREF_DATA] = prefs.path();
    delete g_CSettings;
    g_CSettings = new CSettings();
  }
  // The game is closed first, while the settings record and the redirected folders are still in
  // place. Setting g_CSettings to null keeps the delete in the next SetUp harmless.
  void TearDown() override {
    CloseOpenGame();
    delete g_CSettings;
    g_CSettings = nullptr;
    g_FolderList[VKR_PREF_DATA] = savedPrefs;
    g_FolderList[VKR_CUST_DATA] = savedCustom;
  }
  // Lists folders only. Comparing the whole list, not just looking for one name, also catches a
  // half-made game folder left behind by a failed start.
  QStringList SavedGames() const { return QDir(world.SavedGamesFolder()).entryList(QDir::Dirs | QDir::NoDotAndDotDot); }

  FixtureWorld world;
  QTemporaryDir prefs;
  QString savedPrefs;
  QString savedCustom;
};

// The standard world written as the quick start "Small.quick" into a custom data folder of its
// own; no game is open afterwards.
class SmallQuickstart : public QuickstartGameTest {
 protected:
  void SetUp() override {
    QuickstartGameTest::SetUp();
    world.BuildStandardWorld();
    ASSERT_GT(g_PlayerList.size(), 3);
    // The key has to be set before the quick start is written, because the presets test finds this
    // player by it after loading. Index 3 is why at least four players are required.
    g_PlayerList.at(3)->uniqueKey = QStringLiteral("key-3");
    const QString target = Quickstarts().filePath(QStringLiteral("Small.quick"));
    QString error;
    ASSERT_TRUE(WriteQuickstartFolder(target, g_Database->GameFolderPath(),
                                      {QStringLiteral("Small"), QStringLiteral("Small")}, {}, &error))
        << qPrintable(error);
    CloseOpenGame();
    // The game folder made for the fixture world would otherwise show up in SavedGames(), which
    // the tests expect to be empty until a start succeeds.
    QDir(world.SavedGamesFolder()).removeRecursively();
    QDir().mkpath(world.SavedGamesFolder());
    g_FolderList[VKR_CUST_DATA] = custom.path();
  }
  // Creates the folder on each call if it is missing, so callers can write into it straight away.
  QDir Quickstarts() const {
    QDir(custom.path()).mkpath(QStringLiteral("quickstart_games"));
    return QDir(QDir(custom.path()).filePath(QStringLiteral("quickstart_games")));
  }
  // A copy of "Small.quick" named `name`, for a test that spoils it.
  QString CopySmall(const QString& name) const {
    const QString copy = Quickstarts().filePath(name);
    QDir().mkpath(copy);
    // Only files directly in the folder are copied, not subfolders. QFile::copy does not
    // overwrite, so `name` should be one not used before in the test.
    for (const QString& file : QDir(Quickstarts().filePath(QStringLiteral("Small.quick"))).entryList(QDir::Files))
      QFile::copy(Quickstarts().filePath(QStringLiteral("Small.quick/") + file), QDir(copy).filePath(file));
    return copy;
  }

  QTemporaryDir custom;
};

// An empty file name with kind 0 selects "Majors.quick". The typed name is trimmed and its inner
// runs of spaces become one, so "  My   Game " gives the folder "My Game.lg".
TEST_F(QuickstartGameTest, StartsTheBuiltMajorsWorldUnderItsSimplifiedName) {
  const QString built = QDir(BuildDataDir()).filePath(QStringLiteral("../default_data"));
  ASSERT_TRUE(QDir(built).exists(QStringLiteral("quickstart_games/Majors.quick")));
  g_FolderList[VKR_CUST_DATA] = QDir(built).absolutePath();
  // A made-up history entry, so that the later checks for 0 and -1 show that the start cleared the
  // history rather than found it empty.
  g_ScreenHistory[0].screenId = 4;
  g_HistoryTop = 1;
  Reports reports;
  QString reason;
  ASSERT_EQ(StartQuickstartGame(QStringLiteral("  My   Game "), QString(), 0, reports.Callbacks(), &reason),
            QuickstartFailure::kNone)
      << qPrintable(reason);

  EXPECT_EQ(SavedGames(), QStringList{QStringLiteral("My Game.lg")});
  ASSERT_TRUE(g_Database);
  EXPECT_EQ(g_Database->GetGameName(), QStringLiteral("My Game"));
  EXPECT_TRUE(g_GameFolders.gameOpen);
  ASSERT_GT(g_PersonalList.size(), 1);
  // The current manager is the last person in the list; as the list holds more than one, the index
  // cannot be the default-looking 0.
  EXPECT_EQ(g_CurrentManager, g_PersonalList.size() - 1);
  EXPECT_EQ(g_CSettings->last_game_name, QStringLiteral("My Game.lg"));
  EXPECT_TRUE(g_WorldState->NewGame);
  EXPECT_FALSE(g_InjuryTypeList.isEmpty());
  EXPECT_EQ(GetLeagueByIndex(0)->abbreviation, QStringLiteral("THL"));  // the shipped "fake.inc" keeps its names
  EXPECT_EQ(g_HistoryTop, 0);
  EXPECT_EQ(g_ScreenHistory[0].screenId, -1);

  // Counting, copying with a bar of one step per file, then the load on a bar of 61 steps.
  ASSERT_GE(reports.log.size(), 8);
  EXPECT_EQ(reports.log.mid(0, 2), (QStringList{QStringLiteral("wait"), QStringLiteral("waited")}));
  EXPECT_TRUE(reports.log.at(2).startsWith(QLatin1String("open ")));
  // Skips the five characters of "open " and reads the rest as the number of files to copy.
  EXPECT_GT(reports.log.at(2).mid(5).toInt(), 200);
  EXPECT_EQ(reports.log.at(3), QStringLiteral("close"));
  EXPECT_EQ(reports.log.mid(4, 3),
            (QStringList{QStringLiteral("open 61"), QStringLiteral("step 7 Setup Text Engine ..."),
                         QStringLiteral("step 14 Load Data ...")}));
  EXPECT_TRUE(reports.log.contains(QStringLiteral("step 15 Load Continents ...")));
  // A step can pass the count the bar was opened with, here 64 on a bar of 61, so a receiver of
  // these callbacks has to cope with that.
  EXPECT_TRUE(reports.log.contains(QStringLiteral("step 64 Finished Loading ...")));
  EXPECT_NE(reports.log.last(), QStringLiteral("close"));  // the caller closes the bar

  // The same name again, in other spacing, is refused and the game stays.
  CloseOpenGame();
  EXPECT_EQ(StartQuickstartGame(QStringLiteral("My Game"), QString(), 0, {}), QuickstartFailure::kNameExists);
  // The first game was closed before this attempt, so a null pointer shows that the refused start
  // opened nothing.
  EXPECT_FALSE(g_Database);
  EXPECT_EQ(SavedGames(), QStringList{QStringLiteral("My Game.lg")});
}

// Each row pairs one bad value with otherwise usable ones, so the expected failure has a single
// cause. The empty log shows that the refusal comes before any callback runs.
TEST_F(SmallQuickstart, RefusesBadNamesAndFoldersBeforeMakingAnything) {
  const QDir outside(custom.path());
  outside.mkpath(QStringLiteral("Outside.quick"));
  // The link stands among the quick starts under an acceptable name but leads out of their folder,
  // and it must count as not found.
  ASSERT_TRUE(QFile::link(outside.filePath(QStringLiteral("Outside.quick")),
                          Quickstarts().filePath(QStringLiteral("Linked.quick"))));
  struct Case {
    const char* name;
    const char* file;
    // Decides the folder only when `file` is empty: "Small.quick" starts the same world with kind
    // 9999 as with kind 1 below.
    quint16 kind;
    QuickstartFailure failure;
  };
  const Case cases[] = {
      {"   ", "Small.quick", 9999, QuickstartFailure::kInvalidName},
      {"a/b", "Small.quick", 9999, QuickstartFailure::kInvalidName},
      {"..", "Small.quick", 9999, QuickstartFailure::kInvalidName},
      {"x:y", "Small.quick", 9999, QuickstartFailure::kInvalidName},
      {"Game", "../Small.quick", 9999, QuickstartFailure::kQuickstartNotFound},
      {"Game", "quickstart_games/Small.quick", 9999, QuickstartFailure::kQuickstartNotFound},
      {"Game", "Missing.quick", 9999, QuickstartFailure::kQuickstartNotFound},
      {"Game", "Linked.quick", 9999, QuickstartFailure::kQuickstartNotFound},
      {"Game", "", 0, QuickstartFailure::kQuickstartNotFound},  // no "Majors.quick" here
      {"Game", "", 7, QuickstartFailure::kQuickstartNotFound},  // no folder for the kind
  };
  for (const Case& c : cases) {
    Reports reports;
    EXPECT_EQ(StartQuickstartGame(QString::fromUtf8(c.name), QString::fromUtf8(c.file), c.kind, reports.Callbacks()),
              c.failure)
        << c.name << " " << c.file;
    EXPECT_TRUE(reports.log.isEmpty()) << c.name << " " << c.file;
  }
  // Length is checked as well: these 66 characters would be acceptable one by one.
  EXPECT_EQ(StartQuickstartGame(QString(66, QLatin1Char('x')), QStringLiteral("Small.quick"), 9999, {}),
            QuickstartFailure::kInvalidName);
  EXPECT_TRUE(SavedGames().isEmpty());
  EXPECT_FALSE(g_Database);

  // The list dialog's folder is used whatever the kind; letters outside ASCII stay in the name.
  EXPECT_EQ(StartQuickstartGame(QString::fromUtf8("Fan's Öz"), QStringLiteral("Small.quick"), 1, {}),
            QuickstartFailure::kNone);
  // Four teams identify the small world.
  EXPECT_EQ(g_TeamList.size(), 4);
  ASSERT_TRUE(g_Database);
  EXPECT_EQ(g_Database->GetGameName(), QString::fromUtf8("Fan's Öz"));
  EXPECT_TRUE(QFileInfo(QDir(g_FolderList.value(VKR_SAVEDGAMES)).filePath(QString::fromUtf8("Fan's Öz.lg"))).isDir());
}

// Both spoiled quick starts are tried under the name "Game", so the successful start under that
// name at the end proves that the failures left nothing in its way.
TEST_F(SmallQuickstart, AFailedLoadRemovesItsFolderAndNamesTheCause) {
  // continents.dat of another data version, then a quick start without its teams.
  const QString other = CopySmall(QStringLiteral("Other.quick"));
  QByteArray bytes;
  {
    QDataStream out(&bytes, QIODevice::WriteOnly);
    // The version text comes first in the stream, and the reason given to the user must quote it.
    out << QStringLiteral("1.0.1") << qint32(2) << qint32(0);
  }
  QFile continents(QDir(other).filePath(QStringLiteral("continents.dat")));
  ASSERT_TRUE(continents.open(QIODevice::WriteOnly | QIODevice::Truncate));
  continents.write(bytes);
  // Closed by hand because the file object lives until the end of the test, and its buffered bytes
  // must be on disk before the start reads them.
  continents.close();
  const QString broken = CopySmall(QStringLiteral("Broken.quick"));
  ASSERT_TRUE(QFile::remove(QDir(broken).filePath(QStringLiteral("teams.dat"))));

  Reports reports;
  QString reason;
  EXPECT_EQ(
      StartQuickstartGame(QStringLiteral("Game"), QStringLiteral("Other.quick"), 9999, reports.Callbacks(), &reason),
      QuickstartFailure::kInvalidVersion);
  EXPECT_TRUE(reason.contains(QLatin1String("1.0.1"))) << qPrintable(reason);
  // A failed start closes the bar itself, unlike a successful one.
  EXPECT_EQ(reports.log.last(), QStringLiteral("close"));
  EXPECT_FALSE(g_Database);
  EXPECT_TRUE(SavedGames().isEmpty());

  EXPECT_EQ(StartQuickstartGame(QStringLiteral("Game"), QStringLiteral("Broken.quick"), 9999, {}, &reason),
            QuickstartFailure::kCannotLoad);
  EXPECT_TRUE(reason.contains(QLatin1String("teams.dat"))) << qPrintable(reason);
  EXPECT_TRUE(SavedGames().isEmpty());
  EXPECT_TRUE(g_TeamList.isEmpty());

  // The name is free again; the game's later saves no longer report to the start's callbacks.
  reports.log.clear();
  EXPECT_EQ(StartQuickstartGame(QStringLiteral("Game"), QStringLiteral("Small.quick"), 9999, reports.Callbacks()),
            QuickstartFailure::kNone);
  EXPECT_EQ(SavedGames(), QStringList{QStringLiteral("Game.lg")});
  // `reports` is a local that is gone by the time TearDown closes the game, so the database must
  // not keep callbacks that point into it.
  const int reported = reports.log.size();
  ASSERT_TRUE(g_Database->SaveGame());
  EXPECT_EQ(reports.log.size(), reported);
}

TEST_F(SmallQuickstart, AppliesTheQuickstartsPresetsAndReplacesTheInjuryList) {
  // The key picks player 3, and the values after it come back below as the injury's name, its
  // date, 21 days left and, from the final 0, not playing hurt.
  WriteText(Quickstarts().filePath(QStringLiteral("Small.quick/presets.txt")),
            QStringLiteral("0,,,key-3,Charley Horse,2014/10/1,21,0\n"));
  ASSERT_EQ(StartQuickstartGame(QStringLiteral("First"), QStringLiteral("Small.quick"), 9999, {}),
            QuickstartFailure::kNone);
  const int types = g_InjuryTypeList.size();
  ASSERT_GT(types, 1);
  const CPlayer* player = GetPlayerByIndex(3);
  ASSERT_TRUE(player);
  ASSERT_TRUE(GetInjuryTypeByIndex(player->injury));
  EXPECT_EQ(GetInjuryTypeByIndex(player->injury)->name, QStringLiteral("Charley Horse"));
  EXPECT_EQ(player->injuryDaysLeft, 21);
  EXPECT_EQ(player->injuryDate, QDate(2014, 10, 1));
  EXPECT_FALSE(player->playingHurt);

  CloseOpenGame();
  // Needs a new name, since the folder of "First" is still on disk. Loading the same data again
  // would double the number of types if the list were appended to.
  ASSERT_EQ(StartQuickstartGame(QStringLiteral("Second"), QStringLiteral("Small.quick"), 9999, {}),
            QuickstartFailure::kNone);
  EXPECT_EQ(g_InjuryTypeList.size(), types);  // replaced, not appended
}

}  // namespace

// The other small-world tests start without this file in their custom folder, so its presence here
// is what changes the outcome.
TEST_F(SmallQuickstart, AnInjuryListItCannotRunWithoutRefusesTheStartAndDamagedLinesAreNoted) {
  const QString list = QDir(custom.path()).filePath(QStringLiteral("database/injuries.txt"));
  WriteText(list, QStringLiteral("MinDays,MaxDays\n"));
  QString reason;
  EXPECT_EQ(StartQuickstartGame(QStringLiteral("Game"), QStringLiteral("Small.quick"), 9999, {}, &reason),
            QuickstartFailure::kDataFileUnusable);
  EXPECT_EQ(reason, QStringLiteral("injuries.txt: no injury types"));
  EXPECT_FALSE(g_Database);
  EXPECT_TRUE(g_TeamList.isEmpty());
  EXPECT_TRUE(SavedGames().isEmpty());

  // A damaged line is read as far as it goes: the game starts and the line is noted for the user.
  WriteText(list, QStringLiteral("MinDays,MaxDays\n1,3,10,0,1,1,1,0,0,0,3,Bruise,bruise,12,Bruise\n3,7\n"));
  ASSERT_EQ(StartQuickstartGame(QStringLiteral("Game"), QStringLiteral("Small.quick"), 9999, {}, &reason),
            QuickstartFailure::kNone);
  EXPECT_EQ(g_InjuryTypeList.size(), 2);
  EXPECT_EQ(TakeDataFileProblems(), QStringList{QStringLiteral("injuries.txt: damaged lines 3")});
}
