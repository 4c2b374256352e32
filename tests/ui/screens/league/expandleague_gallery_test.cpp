// The expansion dialog drawn with the built skin at 1280 x 768 and 1024 x 768 over the league home
// of the played season of the shipped world on 1 July, for league 0, with the second row taken
// over. With VKR_SHOTS_DIR set, the pictures are written there as "expandleague_<w>x<h>.png".
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QImage>

#include "fixtures/fixture_world.h"
#include "fixtures/scenarios.h"
#include "fixtures/shippedseason_world.h"
#include "support/gallery_shot.h"
#include "support/scoped_settings.h"
#include "support/shipped_game_folders.h"
#include "support/test_paths.h"
#include "ui/screens/league/expandleaguedialog.h"
#include "ui/shell/basescreen.h"
#include "ui/shell/selection.h"
#include "ui/shell/shell_harness.h"
#include "ui/shell/userdata.h"
#include "ui/widgets/built_skin.h"
#include "ui/widgets/input/inputwidgets.h"
#include "world/leagues/league.h"
#include "world/records/store/worldlists.h"
#include "world/records/store/worldstate.h"
#include "world/staff/personal.h"

namespace {

TEST(ExpandLeagueGallery, LeagueZeroOnTheFirstOfJuly) {
  ShippedGameFolders folders(false);
  FixtureWorld world;
  ScopedSettings settings;
  const ShippedSeasonWorld season = BuildShippedSeasonWorld(world);
  ASSERT_TRUE(season.error.isEmpty()) << qPrintable(season.error);
  ASSERT_TRUE(PlayToFirstOfJuly(world));
  BuiltSkin skin;  // after the world, which sets folders of its own
  ASSERT_TRUE(skin.loaded);
  ReadButtonStyles(BuildDataDir() + QStringLiteral("/skins/default"), g_CSettings);
  CPersonal* commissioner = world.AddHumanManager(-1);
  commissioner->commissioner = true;

  for (const QSize size : {QSize(1280, 768), QSize(1024, 768)}) {
    ShellHarness shell(size.width(), size.height());
    shell.manager->show();
    shell.EnterGame();
    g_CurrentManager = quint16(commissioner->id);
    g_CurrentLeague = quint16(season.league->id);
    shell.manager->openLeagueHomeScreen(false);
    RunDeferredDeletes();
    shell.manager->openExpandLeagueDialog(season.league->id);
    auto* dialog = shell.TopDialog<ExpandLeagueDialog>();
    ASSERT_NE(dialog, nullptr);
    dialog->takeOver[1]->click();
    QApplication::processEvents();
    const QImage picture = shell.manager->grab().toImage();
    ASSERT_EQ(picture.size(), size);
    SaveGalleryShot(picture, QStringLiteral("expandleague"));
  }
}

}  // namespace
