// The name search drawn with the built skin at 1280 x 768 and 1024 x 768 over the shipped world a
// week into its season: the players whose name holds "son" in the info and the statistics
// summary contents, and the staff whose name holds "an". With VKR_SHOTS_DIR set, the pictures are
// written there as "search_<content>_<w>x<h>.png".
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>

#include "support/gallery_shot.h"
#include "ui/screens/playeredit/searchscreen.h"
#include "ui/shell/shippedweek_gallery.h"
#include "ui/widgets/input/inputwidgets.h"
#include "ui/widgets/tables/playertable.h"
#include "ui/widgets/tables/stafftable.h"

namespace {

QImage Grab(ShellHarness& shell, const QSize& size) {
  QApplication::processEvents();
  const QImage picture = shell.manager->grab().toImage();
  EXPECT_EQ(picture.size(), size);
  return picture;
}

TEST(SearchGallery, PlayersInInfoAndSummaryAndStaff) {
  ShippedWeekGallery gallery;
  ASSERT_TRUE(gallery.Ready()) << qPrintable(gallery.week.error);
  gallery.ForEachSize([](ShellHarness& shell, const QSize& size) {
    RunDeferredDeletes();
    shell.bar->openSearchScreenSlot(false, SearchScreen::kPlayerMode);
    RunDeferredDeletes();
    ASSERT_EQ(shell.CurrentId(), SearchScreen::kScreenId);
    auto* screen = static_cast<SearchScreen*>(shell.manager->currentScreen.data());
    screen->searchEdit->setText(QStringLiteral("son"));
    screen->SearchPlayerSlot();
    EXPECT_GT(screen->table->topLevelItemCount(), 10);
    SaveGalleryShot(Grab(shell, size), QStringLiteral("search_info"));

    screen->TableContentSlot(SearchScreen::PositionOfContent(11, false));
    EXPECT_EQ(screen->table->tableKind, 11);
    SaveGalleryShot(Grab(shell, size), QStringLiteral("search_summary"));

    shell.manager->openSearchScreen(false, SearchScreen::kStaffMode);
    ASSERT_EQ(screen->searchMode, SearchScreen::kStaffMode);
    screen->searchEdit->setText(QStringLiteral("an"));
    screen->SearchPlayerSlot();
    EXPECT_GT(screen->staffTable->topLevelItemCount(), 5);
    SaveGalleryShot(Grab(shell, size), QStringLiteral("search_staff"));
  });
}

}  // namespace
