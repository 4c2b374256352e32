// The BOX SCORE, STATS and TACTICS tabs of a live game drawn with the built skin at 1280 x 768 and
// 1024 x 768: the selected team's next game of the shipped world, late in its first period.
// With VKR_SHOTS_DIR set, the pictures are written there as "<stem>_<w>x<h>.png".
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QPushButton>
#include <functional>

#include "sim/sim.h"
#include "support/gallery_shot.h"
#include "support/run_events.h"
#include "ui/screens/game/gamecontrols.h"
#include "ui/screens/game/gamescreen.h"
#include "ui/shell/basescreen.h"
#include "ui/shell/shell_harness.h"
#include "ui/shell/shippedweek_gallery.h"
#include "world/records/game.h"

namespace {

// The game played late into its first period, then the live screen's tab `tab` drawn and checked.
void DrawMidGameTab(int tab, ScreenId page, const char* stem, const std::function<void()>& check) {
  ShippedWeekGallery gallery;
  ASSERT_TRUE(gallery.Ready()) << qPrintable(gallery.week.error);
  gallery.ForEachSize([&](ShellHarness& shell, const QSize& size) {
    RunDeferredDeletes();
    CGame* game = ShippedWeekGallery::StartShownClubsNextGame(size.width());
    ASSERT_TRUE(game);
    shell.manager->openGameScreen();
    GameScreen* live = shell.manager->gameScreen;
    ASSERT_TRUE(live);
    const GamePanelSet& panels = live->Panels();
    live->SetWatchMode(0);
    panels.menu->PlayButton()->click();
    ASSERT_TRUE(RunEventsUntil([&] { return !live->LineRecords().isEmpty(); }, 10000));
    panels.menu->SimPeriodEndButton()->click();
    ASSERT_TRUE(RunEventsUntil([&] { return g_CSim->Clock < 300; }, 30000));
    panels.menu->StopButton()->click();

    live->Tab(tab)->click();
    RunDeferredDeletes();
    ASSERT_EQ(shell.CurrentId(), page);
    check();
    QApplication::processEvents();
    const QImage picture = shell.manager->grab().toImage();
    ASSERT_EQ(picture.size(), size);
    SaveGalleryShot(picture, QLatin1String(stem));

    // Back to the game and on to its end.
    for (QPushButton* t : shell.manager->currentScreen->findChildren<QPushButton*>(QStringLiteral("tab_first")))
      if (t->text() == QLatin1String("GAME")) t->click();
    RunDeferredDeletes();
    live->simToEnd();
    panels.menu->EndGameButton()->click();
    RunDeferredDeletes();
    EXPECT_TRUE(game->played);
  });
}

TEST(GameReportGallery, MidGame) {
  DrawMidGameTab(4, ScreenId::kGameReport, "gamereport", [] {});
}

TEST(GameStatsGallery, MidGame) {
  DrawMidGameTab(3, ScreenId::kGameStats, "gamestats", [] {});
}

TEST(GameTacticsGallery, MidGame) {
  DrawMidGameTab(2, ScreenId::kGameTactics, "gametactics", [] {});
}

}  // namespace
