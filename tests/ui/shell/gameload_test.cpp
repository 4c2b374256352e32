/*
 * Drives the shell through loading a save, visiting the start screen and starting a new game, and
 * checks what is left open afterwards. Most load tests first write the standard world to disk with
 * SaveAndCloseStandardWorld, which leaves g_Database null, then build a ShellHarness and call
 * loadGame with the returned name. Results are read from shared state: g_Database for the open
 * game, the manager's screens and open dialogs, and the settings. Data files are edited after the
 * save and before the load, so only the load meets the change.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTemporaryDir>

#include "fixtures/fixture_world.h"
#include "sim/sim.h"
#include "support/edited_data_folder.h"
#include "support/scoped_settings.h"
#include "support/test_paths.h"
#include "ui/screens/manager/homescreen.h"
#include "ui/screens/simulation/helpdialog.h"
#include "ui/screens/start/startscreen.h"
#include "ui/shell/basescreen.h"
#include "ui/shell/progressdialog.h"
#include "ui/shell/shell_harness.h"
#include "world/helper/foldercopy.h"
#include "world/records/base/folders.h"
#include "world/records/base/navhistory.h"
#include "world/records/database/database.h"
#include "world/records/store/worldlists.h"
#include "world/staff/personal.h"
#include "world/teams/team.h"

namespace {
// Notes the number of steps of every progress dialog the manager shows.
class ProgressSpy : public QObject {
 public:
  // The filter sits on the manager because Qt sends child events to the parent. Qt drops the
  // filter by itself when the spy is destroyed.
  explicit ProgressSpy(QObject* manager) { manager->installEventFilter(this); }
  QList<int> steps;

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    // ChildPolished comes once the child is fully constructed. At ChildAdded the child may still
    // be only a QWidget, and the cast to ProgressDialog would give null.
    if (event->type() == QEvent::ChildPolished) {
      auto* dialog = qobject_cast<ProgressDialog*>(static_cast<QChildEvent*>(event)->child());
      // Takes the maximum as it stands at this moment; one entry per dialog, in the order they
      // appear.
      if (dialog) steps << dialog->bar->maximum();
    }
    // False lets the event go on to the manager, so watching changes nothing.
    return false;
  }
};

// The standard world saved under its name and closed again: no game is open.
QString SaveAndCloseStandardWorld(FixtureWorld& world, bool shared = false) {
  StandardWorld w = world.BuildStandardWorld();
  // Both changes come before SaveGame, so that the load meets a world with several managers.
  if (shared) {
    g_HumanManagerList.append(world.AddHumanManager(w.leagues.southA->id));
    world.Sim().MultipleManagers = true;
  }
  QString error;
  // EXPECT rather than ASSERT, since gtest's ASSERT macros return without a value and cannot be
  // used in a function that returns a QString.
  EXPECT_TRUE(g_Database->SaveGame(&error)) << error.toStdString();
  // The name has to be read before the database is deleted below.
  const QString name = g_Database->GetGameName();
  g_Database->CloseGame(false);
  delete g_Database;
  // With the pointer null, loadGame has no open game to save and close first; otherwise its
  // progress dialogs would be 15, 15 and 62 steps instead of the single 62.
  g_Database = nullptr;
  return name;
}

// The texts of the labels of the topmost open dialog.
QString TopDialogText(const ShellHarness& shell) {
  const QList<QWidget*> open = shell.manager->OpenDialogs();
  // With no dialog open the result is empty, so a check for a phrase fails instead of reading the
  // last item of an empty list.
  if (open.isEmpty()) return QString();
  QStringList texts;
  for (const QLabel* label : open.last()->findChildren<QLabel*>()) texts << label->text();
  // The separator keeps labels apart: a phrase is found only when it lies within one label.
  return texts.join(QLatin1Char('|'));
}
}  // namespace

TEST(LoadGame, WithNoGameOpenOneProgressOfSixtyTwoStepsLeadsHome) {
  ScopedSettings settings;
  FixtureWorld world;
  const QString name = SaveAndCloseStandardWorld(world);
  ShellHarness shell;
  shell.manager->openStartScreen(false);
  // An entry in the history before the load, so that the zero expected of g_HistoryTop below does
  // not come from a history nobody had used.
  PushScreenHistory(1, {});
  ProgressSpy spy(shell.manager);
  shell.manager->loadGame(name);
  EXPECT_EQ(spy.steps, QList<int>{62});
  ASSERT_TRUE(g_Database);
  EXPECT_EQ(shell.CurrentId(), HomeScreen::kScreenId);
  EXPECT_FALSE(shell.manager->startScreen);
  EXPECT_TRUE(shell.bar->isVisibleTo(shell.manager));
  EXPECT_EQ(settings.settings.last_game_name, name);
  EXPECT_EQ(g_HistoryTop, 0);  // nothing to go back or forward to
  EXPECT_FALSE(g_CurrentManager == kNoManager);

  // Loading again while a game is open saves and closes it first: two more progress dialogs.
  spy.steps.clear();
  // Without the clear above, the list would still begin with the 62 of the first load.
  shell.manager->loadGame(name);
  EXPECT_EQ(spy.steps, (QList<int>{15, 15, 62}));
  EXPECT_EQ(shell.CurrentId(), HomeScreen::kScreenId);
}

TEST(LoadGame, ASharedWorldWaitsForTheManagerWhoHasTheTurn) {
  ScopedSettings settings;
  FixtureWorld world;
  const QString name = SaveAndCloseStandardWorld(world, true);
  ShellHarness shell;
  shell.manager->openStartScreen(false);
  shell.manager->loadGame(name);
  ASSERT_TRUE(g_Database);
  // The game is open but belongs to nobody yet: the turn is given only through the selection
  // dialog.
  EXPECT_EQ(g_CurrentManager, kNoManager);
  ASSERT_EQ(shell.manager->OpenDialogs().size(), 1);
  QWidget* selection = shell.manager->OpenDialogs().first();
  EXPECT_STREQ(selection->metaObject()->className(), "SelectGmDialog");
  EXPECT_FALSE(selection->findChild<QPushButton*>(QStringLiteral("dialog_button")));  // no CANCEL

  // Asked for by a menu, the selection can be cancelled.
  shell.manager->openSelectGmDialog(false);
  EXPECT_TRUE(shell.manager->currentDialog->findChild<QPushButton*>(QStringLiteral("dialog_button")));
}

TEST(LoadGame, ARefusedGameLeavesNoGameOpenAndSaysWhy) {
  ScopedSettings settings;
  // A name set beforehand shows whether a refused load writes its own name into the settings.
  settings.settings.last_game_name = QStringLiteral("Before");
  FixtureWorld world;
  ShellHarness shell;
  shell.manager->openStartScreen(false);
  // Kept to compare addresses later: an equal pointer means the start screen was not replaced by a
  // new one.
  StartScreen* start = shell.manager->startScreen;
  shell.manager->loadGame(QStringLiteral("NoSuchGame"));
  EXPECT_FALSE(g_Database);
  EXPECT_EQ(settings.settings.last_game_name, QStringLiteral("Before"));
  EXPECT_EQ(shell.TopDialogTitle(), QStringLiteral("Error!"));
  EXPECT_EQ(shell.manager->startScreen.data(), start);  // the screen stays as it was
  EXPECT_FALSE(shell.manager->progressDialog);
}

TEST(LoadGame, ASaveThatLostItsManifestIsRefusedWithTheReason) {
  ScopedSettings settings;
  FixtureWorld world;
  const QString name = SaveAndCloseStandardWorld(world);
  // An ASSERT, because with the manifest still in place the load would have no reason to be
  // refused.
  ASSERT_TRUE(QFile::remove(QDir(world.SavedGamesFolder()).filePath(name + QStringLiteral(".lg/manifest"))));
  ShellHarness shell;
  shell.manager->openStartScreen(false);
  shell.manager->loadGame(name);
  EXPECT_FALSE(g_Database);
  EXPECT_EQ(shell.TopDialogTitle(), QStringLiteral("Error!"));
  ASSERT_FALSE(shell.manager->OpenDialogs().isEmpty());
  QStringList texts;
  for (const QLabel* label : shell.manager->OpenDialogs().last()->findChildren<QLabel*>()) texts << label->text();
  EXPECT_TRUE(texts.join(QLatin1Char('\n')).contains(QLatin1String("the manifest of the saved game is missing")))
      << texts.join(QLatin1Char('|')).toStdString();
}

TEST(LoadGame, AnOpenGameThatCannotBeSavedStaysOpen) {
  ScopedSettings settings;
  FixtureWorld world;
  const QString name = SaveAndCloseStandardWorld(world);
  ShellHarness shell;
  shell.EnterGame();
  // A game whose name cannot be a folder: its save fails.
  auto* unsaveable = new DATABASE(QStringLiteral("bad/name.lg"));
  // loadGame must save the open game before it closes it. When that save fails it has to stop
  // there, so the same pointer is expected afterwards and the requested game is not opened.
  g_Database = unsaveable;
  shell.manager->loadGame(name);
  EXPECT_EQ(g_Database, unsaveable);
  EXPECT_EQ(shell.TopDialogTitle(), QStringLiteral("Error!"));
  EXPECT_TRUE(settings.settings.last_game_name.isEmpty());
  EXPECT_EQ(shell.CurrentId(), HomeScreen::kScreenId);
  // The test owns this object. The global is cleared before the delete so that the teardown of the
  // shell and the world does not find a dangling pointer.
  g_Database = nullptr;
  delete unsaveable;
}

TEST(LoadGame, TheStartScreenCanBeVisitedFromAGameAndLeft) {
  FixtureWorld world;
  world.BuildStandardWorld();
  ShellHarness shell;
  shell.EnterGame();
  // The pointer and the team count together show that the visit neither closes the game nor
  // empties its world.
  DATABASE* game = g_Database;
  const int teams = g_TeamList.size();
  shell.manager->openStartScreenFromGame();
  RunDeferredDeletes();
  ASSERT_TRUE(shell.manager->startScreen);
  EXPECT_FALSE(shell.manager->currentScreen);
  EXPECT_FALSE(shell.bar->isVisibleTo(shell.manager));
  EXPECT_EQ(g_UpperAreaHeight, 0);

  // Emitting the signal directly stands for the click and needs no search for the button.
  emit shell.manager->startScreen->closeStartScreenFromGame();  // its continue button
  RunDeferredDeletes();
  EXPECT_EQ(shell.CurrentId(), HomeScreen::kScreenId);
  EXPECT_FALSE(shell.manager->startScreen);
  EXPECT_TRUE(shell.bar->isVisibleTo(shell.manager));
  EXPECT_EQ(g_UpperAreaHeight, kUpperAreaHeight);
  EXPECT_EQ(g_Database, game);
  EXPECT_EQ(g_TeamList.size(), teams);

  // A new world started from the start screen becomes a running game on the home screen.
  shell.manager->openStartScreenFromGame();
  emit shell.manager->startScreen->CreateGame();
  EXPECT_EQ(shell.CurrentId(), HomeScreen::kScreenId);
}

TEST(LoadGame, TextTemplatesOrAnInjuryListMissingRefuseTheLoadNamingEachFile) {
  ScopedSettings settings;
  FixtureWorld world;
  const QString name = SaveAndCloseStandardWorld(world);
  EditedDataFolder data(
      BuildDataDir(),
      [](const QDir& folder) {
        // Two files in different folders are removed, so the test can tell a full list of problems
        // from a check that stops at the first.
        EXPECT_TRUE(QFile::remove(folder.filePath(QStringLiteral("text/english.xml"))));
        EXPECT_TRUE(QFile::remove(folder.filePath(QStringLiteral("database/injuries.txt"))));
      },
      true);
  ShellHarness shell;
  shell.manager->openStartScreen(false);
  shell.manager->loadGame(name);
  EXPECT_FALSE(g_Database);
  EXPECT_FALSE(shell.manager->progressDialog);
  // One dialog must carry both file names, not one dialog for each.
  ASSERT_EQ(shell.manager->OpenDialogs().size(), 1);
  EXPECT_EQ(shell.TopDialogTitle(), QStringLiteral("Error!"));
  const QString text = TopDialogText(shell);
  EXPECT_TRUE(text.contains(QStringLiteral("injuries.txt: missing"))) << qPrintable(text);
  EXPECT_TRUE(text.contains(QStringLiteral("english.xml: missing"))) << qPrintable(text);
}

TEST(LoadGame, AnInjuryListWithDamagedLinesOpensTheGameAndSaysSoOnce) {
  ScopedSettings settings;
  FixtureWorld world;
  const QString name = SaveAndCloseStandardWorld(world);
  EditedDataFolder data(
      BuildDataDir(),
      [](const QDir& folder) {
        QFile list(folder.filePath(QStringLiteral("database/injuries.txt")));
        // Append keeps the existing lines, so the list is still usable and only the added one is
        // damaged. The file is flushed and closed when the QFile leaves the lambda.
        ASSERT_TRUE(list.open(QIODevice::Append));
        list.write("3,7\n");
      },
      true);
  ShellHarness shell;
  shell.manager->openStartScreen(false);
  shell.manager->loadGame(name);
  // Unlike a missing list, damaged lines do not refuse the load; they are only reported over the
  // home screen.
  ASSERT_TRUE(g_Database);
  EXPECT_EQ(shell.CurrentId(), HomeScreen::kScreenId);
  ASSERT_EQ(shell.manager->OpenDialogs().size(), 1);
  EXPECT_EQ(shell.TopDialogTitle(), QStringLiteral("Data files"));
  const QString text = TopDialogText(shell);
  EXPECT_TRUE(text.contains(QStringLiteral("injuries.txt: damaged lines "))) << qPrintable(text);

  // Told once: the next game opened has nothing to say.
  shell.manager->closeDialog();
  // The first message was closed just before, so any dialog found now would have been opened by
  // this call.
  shell.manager->createGame();
  EXPECT_TRUE(shell.manager->OpenDialogs().isEmpty());
}

TEST(NewGameGreeting, OpensOnceOnANewGamesFirstHomeScreenWhileSwitchedOn) {
  ScopedSettings settings;
  settings.settings.assistant_gm = true;
  FixtureWorld world;
  world.BuildStandardWorld();
  // The greeting needs both this flag and the assistant_gm setting.
  world.Sim().NewGame = true;
  ShellHarness shell;
  auto greetings = [&shell] {
    int n = 0;
    for (QWidget* dialog : shell.manager->OpenDialogs()) {
      auto* help = qobject_cast<HelpDialog*>(dialog);
      // Adds 1 for a help dialog at page -1 and 0 for anything else; page is read only when the
      // cast succeeded.
      n += help && help->page == -1;
    }
    return n;
  };
  shell.manager->openStartScreen(false);
  shell.manager->createGame();
  EXPECT_EQ(shell.CurrentId(), HomeScreen::kScreenId);
  EXPECT_EQ(greetings(), 1);
  // Leaving and returning opens the home screen a second time, while the count must stay at 1.
  shell.manager->openGameSettingsScreen();
  shell.manager->openHomeScreen(false);
  RunDeferredDeletes();
  EXPECT_EQ(greetings(), 1);  // once

  // Switched off, a new game opens without it; so does a loaded game, new or not.
  for (QWidget* dialog : shell.manager->OpenDialogs()) dialog->close();
  // Clears away the closed greeting, so the counts below start from 0.
  RunDeferredDeletes();
  settings.settings.assistant_gm = false;
  shell.manager->createGame();
  EXPECT_EQ(greetings(), 0);
  // Switched on again so that the setting cannot be what keeps the greeting away after the load.
  settings.settings.assistant_gm = true;
  QString error;
  ASSERT_TRUE(g_Database->SaveGame(&error)) << qPrintable(error);
  shell.manager->loadGame(g_Database->GetGameName());
  ASSERT_TRUE(g_Database);
  // The flag is still true after loading, so the missing greeting comes from the game being loaded
  // rather than created.
  EXPECT_TRUE(world.Sim().NewGame);
  EXPECT_EQ(shell.CurrentId(), HomeScreen::kScreenId);
  EXPECT_EQ(greetings(), 0);
}
