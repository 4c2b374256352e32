// The team pop-up drawn with the built skin at 1280 x 768 and 1024 x 768 over the home screen:
// the played shipped season, a club of league 0 with a farm team. With VKR_SHOTS_DIR set, the
// pictures are written there as "teaminfo_<w>x<h>.png".
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>

#include "fixtures/fixture_world.h"
#include "fixtures/shippedseason_world.h"
#include "support/gallery_shot.h"
#include "support/scoped_settings.h"
#include "support/shipped_game_folders.h"
#include "support/test_paths.h"
#include "ui/screens/team/teaminfoscreen.h"
#include "ui/shell/basescreen.h"
#include "ui/shell/selection.h"
#include "ui/shell/shell_harness.h"
#include "ui/shell/userdata.h"
#include "ui/widgets/built_skin.h"
#include "world/leagues/league.h"
#include "world/records/base/settings.h"
#include "world/records/store/worldlists.h"
#include "world/teams/team.h"

namespace {

TEST(TeamInfoGallery, AClubWithItsFarmTeam) {
  ShippedGameFolders folders(false);
  FixtureWorld world;
  ScopedSettings settings;
  const ShippedSeasonWorld season = BuildShippedSeasonWorld(world);
  ASSERT_TRUE(season.error.isEmpty()) << qPrintable(season.error);
  const CTeam* club = FirstLeagueClub(season.league, [](const CTeam& team) { return team.GetFarmTeamIndex(1) >= 0; });
  ASSERT_NE(club, nullptr);
  BuiltSkin skin;  // after the world, which sets folders of its own
  ASSERT_TRUE(skin.loaded);
  ReadButtonStyles(BuildDataDir() + QStringLiteral("/skins/default"), g_CSettings);

  for (const QSize size : {QSize(1280, 768), QSize(1024, 768)}) {
    ShellHarness shell(size.width(), size.height());
    shell.manager->show();
    shell.EnterGame();
    g_SelectedTeam = club->id;
    shell.manager->openTeamInfoScreen();
    RunDeferredDeletes();
    ASSERT_NE(shell.manager->findChild<TeamInfoScreen*>(), nullptr);
    QApplication::processEvents();
    const QImage picture = shell.manager->grab().toImage();
    ASSERT_EQ(picture.size(), size);
    SaveGalleryShot(picture, QStringLiteral("teaminfo"));
    RunDeferredDeletes();
  }
}

}  // namespace
