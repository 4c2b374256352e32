// The league statistics drawn with the built skin at 1280 x 768 and 1024 x 768 under the top bar,
// on the shipped world a week into its regular season: each of the five pages (skater leaders,
// team statistics, player statistics, goalie leaders, attendance). With VKR_SHOTS_DIR set, the
// pictures are written there as "leaguestats_<page>_<w>x<h>.png".
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>

#include "support/gallery_shot.h"
#include "ui/screens/league/leaguestatsscreen.h"
#include "ui/shell/basescreen.h"
#include "ui/shell/shell_harness.h"
#include "ui/shell/shippedweek_gallery.h"
#include "ui/widgets/tables/playertable.h"

namespace {

TEST(LeagueStatsGallery, EachPage) {
  ShippedWeekGallery gallery;
  ASSERT_TRUE(gallery.Ready()) << qPrintable(gallery.week.error);
  const char* const kPages[] = {"skaters", "teams", "players", "goalies", "attendance"};
  gallery.ForEachSize([&](ShellHarness& shell, const QSize& size) {
    RunDeferredDeletes();
    shell.manager->openLeagueStatsScreen(false, 0);
    RunDeferredDeletes();
    ASSERT_EQ(shell.CurrentId(), LeagueStatsScreen::kScreenId);
    for (int page = 0; page < 5; ++page) {
      shell.manager->openLeagueStatsScreen(false, page);
      auto* screen = static_cast<LeagueStatsScreen*>(shell.manager->currentScreen.data());
      ASSERT_EQ(screen->view, page);
      if (page == LeagueStatsScreen::kPlayerStats) {
        EXPECT_GT(screen->playerTable->topLevelItemCount(), 10);
      }
      QApplication::processEvents();
      const QImage picture = shell.manager->grab().toImage();
      ASSERT_EQ(picture.size(), size);
      SaveGalleryShot(picture, QStringLiteral("leaguestats_%1").arg(QLatin1String(kPages[page])));
    }
  });
}

}  // namespace
