// The in-game lineup editor with a highlighted player and the live game's player-statistics view
// drawn with the built skin at 1280 x 768 and 1024 x 768, and the GAME STATS and PLAYER INFO panels
// at 1920 x 1080: the selected team's next game of the shipped world, into its first period.
// With VKR_SHOTS_DIR set, the pictures are written there as "<stem>_<w>x<h>.png".
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QPushButton>

#include "sim/sim.h"
#include "support/gallery_shot.h"
#include "support/run_events.h"
#include "ui/screens/game/gamecontrols.h"
#include "ui/screens/game/gamelayout.h"
#include "ui/screens/game/gamepanels.h"
#include "ui/screens/game/gamescreen.h"
#include "ui/screens/gameday/gamelineupscreen.h"
#include "ui/shell/basescreen.h"
#include "ui/shell/shell_harness.h"
#include "ui/shell/shippedweek_gallery.h"
#include "ui/widgets/lineup/lineupslotlabel.h"
#include "world/records/game.h"

namespace {

// The shown club's next game live and played into its first period, then stopped.
GameScreen* PlayIntoTheGame(ShellHarness& shell, int seed) {
  RunDeferredDeletes();
  if (!ShippedWeekGallery::StartShownClubsNextGame(seed)) return nullptr;
  shell.manager->openGameScreen();
  GameScreen* live = shell.manager->gameScreen;
  if (!live) return nullptr;
  const GamePanelSet& panels = live->Panels();
  live->SetWatchMode(0);
  panels.menu->PlayButton()->click();
  if (!RunEventsUntil([&] { return !live->LineRecords().isEmpty(); }, 10000)) return nullptr;
  panels.menu->SimPeriodEndButton()->click();
  if (!RunEventsUntil([&] { return g_CSim->Clock < 600; }, 30000)) return nullptr;
  panels.menu->StopButton()->click();
  return live;
}

void Shoot(ShellHarness& shell, const QSize& size, const char* stem) {
  QApplication::processEvents();
  const QImage picture = shell.manager->grab().toImage();
  ASSERT_EQ(picture.size(), size);
  SaveGalleryShot(picture, QLatin1String(stem));
}

void FinishTheGame(ShellHarness& shell, GameScreen* live) {
  RunDeferredDeletes();
  live->simToEnd();
  live->Panels().menu->EndGameButton()->click();
  RunDeferredDeletes();
  EXPECT_FALSE(shell.manager->gameScreen);
}

TEST(GameLineupGallery, HighlightedPlayerAndPlayerStatistics) {
  ShippedWeekGallery gallery;
  ASSERT_TRUE(gallery.Ready()) << qPrintable(gallery.week.error);
  gallery.ForEachSize([&](ShellHarness& shell, const QSize& size) {
    GameScreen* live = PlayIntoTheGame(shell, size.width());
    ASSERT_TRUE(live);
    live->Tab(1)->click();
    RunDeferredDeletes();
    auto* lineup = qobject_cast<GameLineupScreen*>(shell.manager->currentScreen.data());
    ASSERT_TRUE(lineup);
    LineupSlotLabel* centre = lineup->Grid().units[int(LineUnit::kForwardLines)].value(1);
    ASSERT_TRUE(centre && centre->playerId >= 0);
    emit centre->labelClicked(1);
    EXPECT_GT(lineup->Table()->topLevelItemCount(), 15);
    Shoot(shell, size, "gamelineup");

    lineup->openGameScreenSlot();
    RunDeferredDeletes();
    ASSERT_FALSE(shell.manager->currentScreen);
    live->Tab(5)->click();
    ASSERT_EQ(live->View(), 2);
    Shoot(shell, size, "gameplayerstats");
    live->Tab(5)->click();
    FinishTheGame(shell, live);
  });
}

TEST(GameSidePanelsGallery, WideWindow) {
  ShippedWeekGallery gallery;
  ASSERT_TRUE(gallery.Ready()) << qPrintable(gallery.week.error);
  gallery.ForEachSize(
      [&](ShellHarness& shell, const QSize& size) {
        GameScreen* live = PlayIntoTheGame(shell, size.width());
        ASSERT_TRUE(live);
        const GamePanelSet& panels = live->Panels();
        ASSERT_TRUE(panels.stats && panels.playerInfo);
        EXPECT_TRUE(panels.stats->isVisibleTo(live) && panels.playerInfo->isVisibleTo(live));
        Shoot(shell, size, "gamesidepanels");
        FinishTheGame(shell, live);
      },
      {QSize(1920, 1080)});
}

}  // namespace
