// The manager's options page drawn with the built skin at 1280 x 768 and 1024 x 768 on the shipped
// world after its first week, a farm team chosen where his team has one. With VKR_SHOTS_DIR set,
// the pictures are written there as "manageroptions_<w>x<h>.png".
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QImage>

#include "ui/screens/manager/manageroptionsscreen.h"
#include "ui/shell/basescreen.h"
#include "ui/shell/shippedweek_gallery.h"
#include "ui/widgets/input/inputwidgets.h"

namespace {

void Save(const QImage& picture) {
  const QString shots = qEnvironmentVariable("VKR_SHOTS_DIR");
  if (shots.isEmpty()) return;
  ASSERT_TRUE(QDir().mkpath(shots));
  EXPECT_TRUE(picture.save(
      QDir(shots).filePath(QStringLiteral("manageroptions_%1x%2.png").arg(picture.width()).arg(picture.height()))));
}

TEST(ManagerOptionsGallery, TheShippedWorldWithAFarmTeamChosen) {
  ShippedWeekGallery gallery;
  ASSERT_TRUE(gallery.Ready()) << qPrintable(gallery.week.error);
  gallery.ForEachSize([](ShellHarness& shell, const QSize& size) {
    shell.manager->openManagerOptionsScreen(false);
    RunDeferredDeletes();
    ASSERT_EQ(shell.CurrentId(), ManagerOptionsScreen::kScreenId);
    auto* screen = static_cast<ManagerOptionsScreen*>(shell.manager->currentScreen.data());
    auto* teams = screen->findChild<ComboBox*>(QStringLiteral("_TeamBox"));
    ASSERT_TRUE(teams);
    if (teams->count() > 1) teams->setCurrentIndex(1);
    QApplication::processEvents();
    const QImage picture = shell.manager->grab().toImage();
    ASSERT_EQ(picture.size(), size);
    Save(picture);
  });
}

}  // namespace
