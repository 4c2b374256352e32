// The milestone watch drawn with the built skin at 1280 x 768 and 1024 x 768 over the shipped
// world a week into its season, league 0's skaters and goalies as the screen manager opens them;
// the world's first season holds no long careers, so sixty skaters and twelve goalies of league 0
// are given earlier ones.
// With VKR_SHOTS_DIR set, the pictures are written there as "milestones_<view>_<w>x<h>.png".
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>

#include "fixtures/veterancareers_world.h"
#include "support/gallery_shot.h"
#include "ui/screens/league/milestonewatchscreen.h"
#include "ui/shell/shippedweek_gallery.h"
#include "ui/widgets/tables/table.h"

namespace {

TEST(MilestoneWatchGallery, SkatersAndGoaliesOfLeagueZero) {
  ShippedWeekGallery gallery;
  ASSERT_TRUE(gallery.Ready()) << qPrintable(gallery.week.error);
  AddVeteranCareers(gallery.world, GetLeagueByIndex(0), 60, 12);
  gallery.ForEachSize([](ShellHarness& shell, const QSize& size) {
    RunDeferredDeletes();
    for (const int view : {0, 1}) {
      shell.manager->openMilestoneWatchScreen(false, view);
      RunDeferredDeletes();
      ASSERT_EQ(shell.CurrentId(), MilestoneWatchScreen::kScreenId);
      auto* screen = static_cast<MilestoneWatchScreen*>(shell.manager->currentScreen.data());
      EXPECT_EQ(screen->view, view);
      EXPECT_GT(screen->table->topLevelItemCount(), 8);
      QApplication::processEvents();
      const QImage picture = shell.manager->grab().toImage();
      ASSERT_EQ(picture.size(), size);
      SaveGalleryShot(picture, view == 0 ? QStringLiteral("milestones_skaters") : QStringLiteral("milestones_goalies"));
    }
  });
}

}  // namespace
