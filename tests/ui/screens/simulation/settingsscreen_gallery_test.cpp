// The game settings screen drawn with the built skin at 1280 x 768 and 1024 x 768 on the shipped
// world after its first week, the face kit's beard styles loaded. With VKR_SHOTS_DIR set, the
// pictures are written there as "gamesettings_options_<w>x<h>.png" and "gamesettings_beards_…".
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>

#include "faces/facegen_data.h"
#include "faces/facerenderer.h"
#include "faces/hairstyles.h"
#include "support/gallery_shot.h"
#include "ui/screens/simulation/settingsscreen.h"
#include "ui/shell/basescreen.h"
#include "ui/shell/shippedweek_gallery.h"

namespace {

TEST(GameSettingsGallery, BothPagesOnTheShippedWorld) {
  ShippedWeekGallery gallery;
  ASSERT_TRUE(gallery.Ready()) << qPrintable(gallery.week.error);
  gallery.ForEachSize([](ShellHarness& shell, const QSize& size) {
    FaceDataScope faces(GeneratedFaceDataRoot());
    ReleaseBeardStyles();
    ASSERT_TRUE(load_beards());
    for (int page : {0, 1}) {
      shell.manager->openGameSettingsScreen(false, page);
      RunDeferredDeletes();
      ASSERT_EQ(shell.CurrentId(), SettingsScreen::kScreenId);
      auto* screen = static_cast<SettingsScreen*>(shell.manager->currentScreen.data());
      ASSERT_EQ(screen->page, page);
      QApplication::processEvents();
      const QImage picture = shell.manager->grab().toImage();
      ASSERT_EQ(picture.size(), size);
      SaveGalleryShot(picture,
                      page == 0 ? QStringLiteral("gamesettings_options") : QStringLiteral("gamesettings_beards"));
    }
    shell.manager->openHomeScreen(false);
    RunDeferredDeletes();
    ReleaseBeardStyles();
  });
}

}  // namespace
