// The game preview and a box score drawn with the built skin at 1280 x 768 and 1024 x 768 on the
// shipped world after its first week: the preview of the selected team's next game, which is then
// played through CONTINUE TO GAME and ended, and the box score of a played shootout game of the
// league (the game just played when the week had none), scrolled to PLAYER SUMMARY. With
// VKR_SHOTS_DIR set, the pictures are written there as "gamepreview_<w>x<h>.png",
// "boxscore_top_<w>x<h>.png" (unscrolled) and "boxscore_<w>x<h>.png".
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>

#include "sim/sim.h"
#include "ui/screens/game/gamecontrols.h"
#include "ui/screens/game/gamescreen.h"
#include "ui/screens/gameday/boxscorelabel.h"
#include "ui/screens/gameday/boxscorescreen.h"
#include "ui/screens/gameday/gamepreviewscreen.h"
#include "ui/shell/basescreen.h"
#include "ui/shell/gamestart.h"
#include "ui/shell/shell_harness.h"
#include "ui/shell/shippedweek_gallery.h"
#include "ui/widgets/labels/styledlabels.h"
#include "world/leagues/league.h"
#include "world/records/base/random.h"
#include "world/records/game.h"
#include "world/records/store/worldlists.h"
#include "world/teams/team.h"

namespace {

void Save(const QImage& picture, const char* stem) {
  const QString shots = qEnvironmentVariable("VKR_SHOTS_DIR");
  if (shots.isEmpty()) return;
  ASSERT_TRUE(QDir().mkpath(shots));
  EXPECT_TRUE(picture.save(QDir(shots).filePath(
      QStringLiteral("%1_%2x%3.png").arg(QLatin1String(stem)).arg(picture.width()).arg(picture.height()))));
}

// The first played game of the schedule that went to a shootout; `fallback` without one.
CGame* ShootoutGame(const CLeague& league, CGame* fallback) {
  for (CGame* game : league.schedule) {
    if (!game || !game->played) continue;
    for (const CGameEvent* e : game->events)
      if (e->period == 5) return game;
  }
  return fallback;
}

TEST(GamedayGallery, PreviewThenBoxscore) {
  ShippedWeekGallery gallery;
  ASSERT_TRUE(gallery.Ready()) << qPrintable(gallery.week.error);
  gallery.ForEachSize([](ShellHarness& shell, const QSize& size) {
    RunDeferredDeletes();
    CGame* game = ShippedWeekGallery::StartShownClubsNextGame(size.width());
    ASSERT_TRUE(game);
    CLeague* league = GetLeagueByIndex(game->league);
    ASSERT_TRUE(league);
    shell.manager->openGamePreviewScreen();
    auto* preview = qobject_cast<GamePreviewScreen*>(shell.manager->currentScreen.data());
    ASSERT_TRUE(preview);
    EXPECT_EQ(preview->height(), size.height());
    QApplication::processEvents();
    const QImage picture = shell.manager->grab().toImage();
    ASSERT_EQ(picture.size(), size);
    Save(picture, "gamepreview");

    // CONTINUE TO GAME starts the live game; it is played out and ended.
    preview->findChild<QPushButton*>(QStringLiteral("action_button"))->click();
    RunDeferredDeletes();
    GameScreen* live = shell.manager->gameScreen;
    ASSERT_TRUE(live);
    live->simToEnd();
    ASSERT_TRUE(live->Panels().menu->EndGameButton()->isVisibleTo(live->Panels().menu));
    live->Panels().menu->EndGameButton()->click();
    RunDeferredDeletes();
    ASSERT_TRUE(game->played);

    CGame* shown = ShootoutGame(*league, game);
    g_CurrentLeague = quint16(league->id);
    g_CurrentGameTournament = -1;
    g_CurrentGameIndex = shown->id;
    shell.manager->openBoxscoreScreen(false);
    auto* box = qobject_cast<BoxscoreScreen*>(shell.manager->currentScreen.data());
    ASSERT_TRUE(box);
    ASSERT_TRUE(box->boxScore && box->scrollArea);
    EXPECT_GT(box->boxScore->contentHeight, box->scrollArea->height());
    QApplication::processEvents();
    Save(shell.manager->grab().toImage(), "boxscore_top");
    box->scrollArea->verticalScrollBar()->setValue(box->boxScore->playerSummaryBox->y());
    QApplication::processEvents();
    Save(shell.manager->grab().toImage(), "boxscore");
  });
}

}  // namespace
