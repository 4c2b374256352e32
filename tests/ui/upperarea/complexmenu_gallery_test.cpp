// The leagues-of-the-world picker over the shipped world at the end of its played season, its
// junior leagues turned unplayable as the playable-leagues choice does, both pages, drawn with the built skin at 1280 x
// 768 and 1024 x 768 over the home screen and the top bar. With VKR_SHOTS_DIR set, the pictures are written there as
// "leaguesworld_<first|second>_<w>x<h>.png".
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QPushButton>

#include "fixtures/shippedseason_world.h"
#include "support/gallery_shot.h"
#include "ui/shell/leaguezero_gallery.h"
#include "ui/shell/shell_harness.h"
#include "ui/upperarea/complexmenudialog.h"
#include "ui/upperarea/gamemenudialog.h"
#include "world/leagues/league.h"
#include "world/leagues/playableleagues.h"
#include "world/records/store/worldlists.h"

namespace {

ShippedSeasonWorld BuildWithUnplayedJuniors(FixtureWorld& world) {
  const ShippedSeasonWorld season = BuildShippedSeasonWorld(world);
  for (CLeague* league : qAsConst(g_LeagueList))
    if (league && league != season.league && league->juniorType != kProfessionalLeague)
      SetLeaguePlayable(*league, false);
  return season;
}

TEST(ComplexMenuGallery, BothPagesOfTheShippedWorld) {
  DrawLeagueZeroAtGallerySizes(BuildWithUnplayedJuniors, [](ShellHarness& shell, const QSize& size) {
    emit shell.bar->openComplexMenu(2);
    auto* overlay = shell.TopDialog<ComplexMenuDialog>();
    ASSERT_NE(overlay, nullptr);
    GameMenuDialog* picker = overlay->picker;
    ASSERT_NE(picker, nullptr);
    for (const char* page : {"first", "second"}) {
      QApplication::processEvents();
      const QImage picture = shell.manager->grab().toImage();
      ASSERT_EQ(picture.size(), size);
      SaveGalleryShot(picture, QStringLiteral("leaguesworld_%1").arg(QLatin1String(page)));
      picker->nextSlot();
    }
    shell.manager->closeDialog();
    RunDeferredDeletes();
  });
}

}  // namespace
