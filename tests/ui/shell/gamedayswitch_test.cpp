#include <gtest/gtest.h>

#include "fixtures/fixture_world.h"
#include "ui/screens/game/gamescreen.h"
#include "ui/screens/game/gametacticsscreen.h"
#include "ui/screens/manager/homescreen.h"
#include "ui/shell/basescreen.h"
#include "ui/shell/shell_harness.h"

TEST(GameDay, OneLiveScreenBesideTheInGameScreensAndTheTopBarBack) {
  FixtureWorld world;
  world.BuildStandardWorld();
  ShellHarness shell;
  shell.EnterGame();
  shell.manager->openGamePreviewScreen();
  EXPECT_EQ(shell.CurrentId(), ScreenId::kGamePreview);
  EXPECT_EQ(g_UpperAreaHeight, 0);
  EXPECT_FALSE(shell.bar->isVisibleTo(shell.manager));

  shell.manager->openGameScreen();
  GameScreen* live = shell.manager->gameScreen;
  ASSERT_TRUE(live);
  EXPECT_FALSE(shell.manager->currentScreen);
  shell.manager->openGameScreen();  // the second call only shows it again
  EXPECT_EQ(shell.manager->gameScreen.data(), live);
  EXPECT_EQ(shell.manager->findChildren<GameScreen*>().size(), 1);

  // The in-game tactics hide the live screen; the way back shows the same one.
  shell.manager->openGameTacticScreen();
  EXPECT_EQ(shell.CurrentId(), GameTacticsScreen::kScreenId);
  EXPECT_FALSE(live->isVisibleTo(shell.manager));
  shell.manager->openGameScreen();
  RunDeferredDeletes();
  EXPECT_EQ(shell.manager->gameScreen.data(), live);
  EXPECT_TRUE(live->isVisibleTo(shell.manager));
  EXPECT_FALSE(shell.manager->currentScreen);

  int simMenuReloads = 0;
  QObject::connect(shell.bar, &UpperArea::ReloadSimMenu, [&] { ++simMenuReloads; });
  shell.manager->closeGameScreen();
  RunDeferredDeletes();
  EXPECT_FALSE(shell.manager->gameScreen);
  EXPECT_EQ(g_UpperAreaHeight, kUpperAreaHeight);
  EXPECT_TRUE(shell.bar->isVisibleTo(shell.manager));
  EXPECT_EQ(shell.CurrentId(), HomeScreen::kScreenId);
  EXPECT_EQ(simMenuReloads, 1);
  EXPECT_TRUE(shell.manager->HandleShortcutKey(Qt::Key_F1));  // the shortcuts work again
}

TEST(GameDay, InGameScreensWithoutALiveGameChangeNothing) {
  FixtureWorld world;
  world.BuildStandardWorld();
  ShellHarness shell;
  shell.EnterGame();
  ScreenBase* home = shell.manager->currentScreen;
  shell.manager->openGameStatsScreen();
  shell.manager->openGameReportScreen();
  shell.manager->openGameLineupScreen();
  shell.manager->openGameTacticScreen();
  shell.manager->openGameReportPlayerstatsScreen();
  RunDeferredDeletes();
  EXPECT_EQ(shell.manager->currentScreen.data(), home);
  EXPECT_TRUE(shell.bar->isVisibleTo(shell.manager));
}
