// The owner's offer drawn with the built skin at 1280 x 768 and 1024 x 768 under the top bar:
// the played shipped season, an unemployed human manager with the reputation league 0 asks for
// and the open post of its first owned club, the owner's draws seeded. With VKR_SHOTS_DIR set,
// the pictures are written there as "applyforjobscreen_<w>x<h>.png".
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QLabel>

#include "support/gallery_shot.h"
#include "ui/screens/manager/applyforjobscreen.h"
#include "ui/screens/manager/jobmarket_gallery.h"
#include "world/teams/team.h"

namespace {

TEST(ApplyForJobScreenGallery, TheOwnersOfferForAnOpenPost) {
  JobMarketGallery gallery(1);
  ASSERT_TRUE(gallery.Error().isEmpty()) << qPrintable(gallery.Error());
  ASSERT_EQ(gallery.market.vacant.size(), 1);

  for (const QSize size : JobMarketGallery::kSizes) {
    ShellHarness shell(size.width(), size.height());
    gallery.Enter(shell);
    g_SelectedTeam = gallery.market.vacant.first()->id;
    RandSeedValue(120);  // the owner's offer, made on the first fill and kept
    shell.manager->openApplyForJobScreen(false);
    RunDeferredDeletes();
    ASSERT_EQ(shell.CurrentId(), ApplyForJobScreen::kScreenId);
    auto* screen = shell.manager->currentScreen.data();
    QApplication::processEvents();
    const QLabel* reply = screen->findChild<QLabel*>(QStringLiteral("clip_content_background"));
    ASSERT_NE(reply, nullptr);
    EXPECT_FALSE(reply->text().isEmpty());
    const QImage picture = shell.manager->grab().toImage();
    ASSERT_EQ(picture.size(), size);
    SaveGalleryShot(picture, QStringLiteral("applyforjobscreen"));
    RunDeferredDeletes();
  }
}

}  // namespace
