// The application for a post drawn with the built skin at 1280 x 768 and 1024 x 768, open over
// the job offers: the played shipped season, an unemployed human manager with the reputation
// league 0 asks for applying to the first of its owned clubs whose post is open. With
// VKR_SHOTS_DIR set, the pictures are written there as "applyforjobdialog_<w>x<h>.png".
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QRadioButton>

#include "support/gallery_shot.h"
#include "ui/screens/manager/jobmarket_gallery.h"
#include "ui/screens/manager/joboffersscreen.h"
#include "ui/screens/staff/applyforjobdialog.h"
#include "world/teams/team.h"

namespace {

TEST(ApplyForJobGallery, ThreeContractsOverTheJobOffers) {
  JobMarketGallery gallery(4);
  ASSERT_TRUE(gallery.Error().isEmpty()) << qPrintable(gallery.Error());
  ASSERT_FALSE(gallery.market.vacant.isEmpty());

  for (const QSize size : JobMarketGallery::kSizes) {
    ShellHarness shell(size.width(), size.height());
    gallery.Enter(shell);
    shell.manager->openJobOffersScreen(false);
    RunDeferredDeletes();
    ASSERT_EQ(shell.CurrentId(), JobOffersScreen::kScreenId);
    g_SelectedTeam = gallery.market.vacant.first()->id;
    RandSeedValue(120);  // the contracts' bonus draw
    shell.manager->openApplyForJobDialog();
    auto* dialog = shell.TopDialog<ApplyForJobDialog>();
    ASSERT_NE(dialog, nullptr) << qPrintable(shell.TopDialogText());
    for (QRadioButton* option : dialog->optionButtons) {
      ASSERT_NE(option, nullptr);
      EXPECT_FALSE(option->text().isEmpty()) << qPrintable(option->objectName());
    }
    QApplication::processEvents();
    const QImage picture = shell.manager->grab().toImage();
    ASSERT_EQ(picture.size(), size);
    SaveGalleryShot(picture, QStringLiteral("applyforjobdialog"));
    shell.manager->closeDialog();
    RunDeferredDeletes();
  }
}

}  // namespace
