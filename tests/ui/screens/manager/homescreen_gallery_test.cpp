// The manager's home screen drawn with the built skin at 1280 x 768 and 1024 x 768: the shipped
// world after the first week of its regular season, under the top bar. With VKR_SHOTS_DIR set,
// the pictures are written there as "homescreen_<w>x<h>.png".
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QTemporaryDir>

#include "fixtures/fixture_world.h"
#include "support/scoped_settings.h"
#include "ui/screens/manager/homescreen.h"
#include "ui/shell/basescreen.h"
#include "ui/shell/selection.h"
#include "ui/shell/shell_harness.h"
#include "ui/shell/shippedweek_gallery.h"
#include "ui/shell/userdata.h"
#include "ui/widgets/built_skin.h"
#include "ui/widgets/panels/homescreenlabel.h"
#include "world/records/base/folders.h"
#include "world/records/base/settings.h"
#include "world/records/database/database.h"
#include "world/records/store/worldlists.h"

namespace {

void Save(const QImage& picture) {
  const QString shots = qEnvironmentVariable("VKR_SHOTS_DIR");
  if (shots.isEmpty()) return;
  ASSERT_TRUE(QDir().mkpath(shots));
  EXPECT_TRUE(picture.save(
      QDir(shots).filePath(QStringLiteral("homescreen_%1x%2.png").arg(picture.width()).arg(picture.height()))));
}

TEST(HomeScreenGallery, TheShippedWorldAfterAWeek) {
  ShippedWeekGallery gallery;
  ASSERT_TRUE(gallery.Ready()) << qPrintable(gallery.week.error);
  gallery.settings.settings.team_colors = true;
  gallery.ForEachSize([](ShellHarness& shell, const QSize& size) {
    RunDeferredDeletes();
    ASSERT_EQ(shell.CurrentId(), HomeScreen::kScreenId);
    auto* screen = static_cast<HomeScreen*>(shell.manager->currentScreen.data());
    screen->updateScreen();
    QApplication::processEvents();
    const int shown = size.width() >= 1280 ? 7 : 5;
    for (int n = 1; n <= HomeScreen::kPanelCount; ++n) EXPECT_EQ(screen->panel(n)->isVisible(), n <= shown);
    const QImage picture = shell.manager->grab().toImage();
    ASSERT_EQ(picture.size(), size);
    Save(picture);
  });
}

}  // namespace
