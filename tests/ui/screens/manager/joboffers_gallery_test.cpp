// The job offers drawn with the built skin at 1280 x 768 and 1024 x 768 under the top bar: the
// played shipped season, an unemployed human manager with the reputation league 0 asks for and
// the posts of four of its owned clubs open. With VKR_SHOTS_DIR set, the pictures are written
// there as "joboffers_<w>x<h>.png".
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QSet>

#include "support/gallery_shot.h"
#include "ui/screens/manager/jobmarket_gallery.h"
#include "ui/screens/manager/joboffersscreen.h"
#include "ui/widgets/tables/table.h"
#include "world/teams/team.h"

namespace {

TEST(JobOffersGallery, FourOpenPostsOfTheShippedLeague) {
  JobMarketGallery gallery(4);
  ASSERT_TRUE(gallery.Error().isEmpty()) << qPrintable(gallery.Error());
  ASSERT_EQ(gallery.market.vacant.size(), 4);

  for (const QSize size : JobMarketGallery::kSizes) {
    ShellHarness shell(size.width(), size.height());
    gallery.Enter(shell);
    shell.manager->openJobOffersScreen(false);
    RunDeferredDeletes();
    ASSERT_EQ(shell.CurrentId(), JobOffersScreen::kScreenId);
    auto* screen = qobject_cast<JobOffersScreen*>(shell.manager->currentScreen.data());
    ASSERT_NE(screen, nullptr);
    QApplication::processEvents();
    QSet<int> listed;
    for (int row = 0; row < screen->table->topLevelItemCount(); ++row)
      listed.insert(screen->table->topLevelItem(row)->data(JobOffersScreen::kTeamColumn, Qt::DisplayRole).toInt());
    for (const CTeam* team : gallery.market.vacant)
      EXPECT_TRUE(listed.contains(team->id)) << qPrintable(team->GetFullName());
    const QImage picture = shell.manager->grab().toImage();
    ASSERT_EQ(picture.size(), size);
    SaveGalleryShot(picture, QStringLiteral("joboffers"));
    RunDeferredDeletes();
  }
}

}  // namespace
