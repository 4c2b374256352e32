// The league news drawn with the built skin at 1280 x 768 and 1024 x 768 on the played season of
// the shipped world, for league 0, the newest message shown. With VKR_SHOTS_DIR set, the pictures
// are written there as "leaguenews_<w>x<h>.png".
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QImage>

#include "fixtures/fixture_world.h"
#include "fixtures/shippedseason_world.h"
#include "support/gallery_shot.h"
#include "support/scoped_settings.h"
#include "support/shipped_game_folders.h"
#include "support/test_paths.h"
#include "ui/screens/manager/leaguenewsscreen.h"
#include "ui/shell/basescreen.h"
#include "ui/shell/selection.h"
#include "ui/shell/shell_harness.h"
#include "ui/shell/userdata.h"
#include "ui/widgets/built_skin.h"
#include "ui/widgets/tables/table.h"
#include "world/leagues/league.h"
#include "world/records/store/worldlists.h"

namespace {

void Save(const QImage& picture) { SaveGalleryShot(picture, QStringLiteral("leaguenews")); }

TEST(LeagueNewsGallery, TheNewsOfAPlayedSeason) {
  ShippedGameFolders folders(false);
  FixtureWorld world;
  ScopedSettings settings;
  const ShippedSeasonWorld season = BuildShippedSeasonWorld(world);
  ASSERT_TRUE(season.error.isEmpty()) << qPrintable(season.error);
  BuiltSkin skin;  // after the world, which sets folders of its own
  ASSERT_TRUE(skin.loaded);
  ReadButtonStyles(BuildDataDir() + QStringLiteral("/skins/default"), g_CSettings);
  for (const QSize size : {QSize(1280, 768), QSize(1024, 768)}) {
    ShellHarness shell(size.width(), size.height());
    shell.manager->show();
    shell.EnterGame();
    g_CurrentLeague = quint16(season.league->id);
    shell.manager->openLeagueNewsScreen(false);
    RunDeferredDeletes();
    ASSERT_EQ(shell.CurrentId(), LeagueNewsScreen::kScreenId);
    auto* screen = static_cast<LeagueNewsScreen*>(shell.manager->currentScreen.data());
    EXPECT_GT(screen->table->topLevelItemCount(), 10);
    QApplication::processEvents();
    const QImage picture = shell.manager->grab().toImage();
    ASSERT_EQ(picture.size(), size);
    Save(picture);
  }
}

}  // namespace
