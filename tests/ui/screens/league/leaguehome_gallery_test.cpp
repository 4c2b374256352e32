// The league home of league 0 in the shipped world a week into the season after its played one,
// drawn with the built skin at 1280 x 768 and 1024 x 768 under the top bar, once for each view of
// the information panel. With VKR_SHOTS_DIR set, the pictures are written there as
// "leaguehome_<view>_<w>x<h>.png".
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QLabel>

#include "fixtures/fixture_world.h"
#include "fixtures/shippedseason_world.h"
#include "support/gallery_shot.h"
#include "support/scoped_settings.h"
#include "support/test_paths.h"
#include "ui/screens/league/leaguehomescreen.h"
#include "ui/shell/basescreen.h"
#include "ui/shell/selection.h"
#include "ui/shell/shell_harness.h"
#include "ui/shell/userdata.h"
#include "ui/widgets/built_skin.h"
#include "ui/widgets/tables/table.h"
#include "world/leagues/league.h"
#include "world/records/base/settings.h"

namespace {

TEST(LeagueHomeGallery, EachViewAWeekIntoTheSeason) {
  FixtureWorld world;
  ScopedSettings settings;
  const ShippedSeasonWorld season = BuildShippedSeasonWeekWorld(world);
  ASSERT_TRUE(season.error.isEmpty()) << qPrintable(season.error);
  BuiltSkin skin;  // after the world, which sets folders of its own
  ASSERT_TRUE(skin.loaded);
  ReadButtonStyles(BuildDataDir() + QStringLiteral("/skins/default"), &settings.settings);
  struct View {
    void (LeagueHomeScreen::*open)();
    const char* name;
  };
  const View views[] = {{&LeagueHomeScreen::openStandingsSlot, "standings"},
                        {&LeagueHomeScreen::openEventsSlot, "events"},
                        {&LeagueHomeScreen::openTransactionsSlot, "transactions"},
                        {&LeagueHomeScreen::openInjuriesSlot, "injuries"}};
  for (const QSize size : {QSize(1280, 768), QSize(1024, 768)}) {
    g_CurrentLeague = quint16(season.league->id);
    ShellHarness shell(size.width(), size.height());
    shell.manager->show();
    shell.EnterGame();
    g_CurrentLeague = quint16(season.league->id);
    shell.manager->openLeagueHomeScreen(false);
    RunDeferredDeletes();
    ASSERT_EQ(shell.CurrentId(), LeagueHomeScreen::kScreenId);
    auto* screen = static_cast<LeagueHomeScreen*>(shell.manager->currentScreen.data());
    EXPECT_GT(screen->newsTable->topLevelItemCount(), 5);
    EXPECT_NE(screen->findChild<QLabel*>(QStringLiteral("_PointsOne"))->text(), QStringLiteral("-"));
    EXPECT_NE(screen->findChild<QLabel*>(QStringLiteral("_WinsOne"))->text(), QStringLiteral("-"));
    for (const View& view : views) {
      (screen->*view.open)();
      const Table* shown =
          screen->infoView == LeagueHomeScreen::kTransactions ? screen->transactionTable : screen->infoTable;
      EXPECT_GT(shown->topLevelItemCount(), 0) << view.name;
      QApplication::processEvents();
      const QImage picture = shell.manager->grab().toImage();
      ASSERT_EQ(picture.size(), size);
      SaveGalleryShot(picture, QStringLiteral("leaguehome_%1").arg(QLatin1String(view.name)));
    }
  }
}

}  // namespace
