// The live game screen drawn with the built skin at 1280 x 768 and 1024 x 768: the selected
// team's next game of the shipped world, mid-period with a few shots on the rink and in the
// highlights, a line of one side in the strip. With
// VKR_SHOTS_DIR set, the pictures are written there as "gamescreen_<w>x<h>.png". The game is
// then ended as the user ends it, and the shell is back home with its top bar.
#include <gtest/gtest.h>

#include <QApplication>
#include <QColor>
#include <QDir>
#include <QElapsedTimer>
#include <QImage>
#include <QLabel>
#include <QPushButton>

#include "sim/sim.h"
#include "support/run_events.h"
#include "ui/screens/game/gamecontrols.h"
#include "ui/screens/game/gamescreen.h"
#include "ui/screens/game/playbyplaystrip.h"
#include "ui/screens/manager/homescreen.h"
#include "ui/shell/basescreen.h"
#include "ui/shell/gamestart.h"
#include "ui/shell/shell_harness.h"
#include "ui/shell/shippedweek_gallery.h"
#include "ui/upperarea/upperarea.h"
#include "world/leagues/league.h"
#include "world/records/base/random.h"
#include "world/records/game.h"
#include "world/records/store/worldlists.h"
#include "world/teams/team.h"

namespace {

void Save(const QImage& picture) {
  const QString shots = qEnvironmentVariable("VKR_SHOTS_DIR");
  if (shots.isEmpty()) return;
  ASSERT_TRUE(QDir().mkpath(shots));
  EXPECT_TRUE(picture.save(
      QDir(shots).filePath(QStringLiteral("gamescreen_%1x%2.png").arg(picture.width()).arg(picture.height()))));
}

TEST(GameScreenGallery, MidPeriodWithASideLineThenEndGame) {
  ShippedWeekGallery gallery;
  ASSERT_TRUE(gallery.Ready()) << qPrintable(gallery.week.error);
  gallery.ForEachSize([](ShellHarness& shell, const QSize& size) {
    RunDeferredDeletes();
    CGame* game = ShippedWeekGallery::StartShownClubsNextGame(size.width());
    ASSERT_TRUE(game);
    CLeague* league = GetLeagueByIndex(game->league);
    ASSERT_TRUE(league);
    shell.manager->openGameScreen();
    GameScreen* screen = shell.manager->gameScreen;
    ASSERT_TRUE(screen);
    const GamePanelSet& panels = screen->Panels();
    ASSERT_TRUE(panels.menu && panels.textSmall);

    // Past the first minutes at full speed, then line by line until one of a side shows.
    screen->SetWatchMode(0);
    panels.menu->PlayButton()->click();
    ASSERT_TRUE(RunEventsUntil([&] { return !screen->LineRecords().isEmpty(); }, 10000));
    panels.menu->SimPeriodEndButton()->click();
    // On until a few shots have left their flags and list entries (or late in the period).
    ASSERT_TRUE(RunEventsUntil(
        [&] { return (g_CSim->Clock < 800 && game->highlights.size() >= 4) || g_CSim->Clock < 300; }, 30000));
    panels.menu->StopButton()->click();
    screen->SetPbpSpeedSlot(4);
    QLabel* strip = panels.textSmall->Label();
    const QString grey = QColor(Qt::gray).name();
    const auto coloured = [&] { return !strip->text().isEmpty() && !strip->styleSheet().contains(grey); };
    for (int tries = 0; tries < 40 && !coloured(); ++tries) {
      const QString before = strip->text();
      panels.menu->PlayButton()->click();
      RunEventsUntil([&] { return strip->text() != before; }, 5000);
      if (screen->IsRunning()) panels.menu->StopButton()->click();
    }
    ASSERT_TRUE(coloured()) << strip->styleSheet().toStdString();
    QApplication::processEvents();
    const QImage picture = shell.manager->grab().toImage();
    ASSERT_EQ(picture.size(), size);
    Save(picture);

    // SIM END and END GAME: booked, and home with the top bar.
    screen->simToEnd();
    ASSERT_TRUE(panels.menu->EndGameButton()->isVisibleTo(panels.menu));
    panels.menu->EndGameButton()->click();
    RunDeferredDeletes();
    EXPECT_TRUE(game->played);
    EXPECT_FALSE(shell.manager->gameScreen);
    EXPECT_EQ(shell.CurrentId(), HomeScreen::kScreenId);
    EXPECT_TRUE(shell.bar->isVisibleTo(shell.manager));
  });
}

}  // namespace
