// The home page of a club of league 0 in the shipped world at the end of its played season,
// drawn with the built skin at 1280 x 768 and 1024 x 768 under the top bar. With VKR_SHOTS_DIR
// set, the pictures are written there as "teamhome_<w>x<h>.png".
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QLabel>

#include "fixtures/fixture_world.h"
#include "fixtures/shippedseason_world.h"
#include "support/gallery_shot.h"
#include "support/scoped_settings.h"
#include "support/test_paths.h"
#include "ui/screens/team/teamhomescreen.h"
#include "ui/shell/basescreen.h"
#include "ui/shell/selection.h"
#include "ui/shell/shell_harness.h"
#include "ui/shell/userdata.h"
#include "ui/widgets/built_skin.h"
#include "ui/widgets/tables/table.h"
#include "world/leagues/league.h"
#include "world/leagues/standingstable.h"
#include "world/records/base/settings.h"
#include "world/records/store/worldlists.h"
#include "world/teams/team.h"

namespace {

TEST(TeamHomeGallery, AClubAfterItsSeason) {
  FixtureWorld world;
  ScopedSettings settings;
  const ShippedSeasonWorld season = BuildShippedSeasonWorld(world);
  ASSERT_TRUE(season.error.isEmpty()) << qPrintable(season.error);
  BuiltSkin skin;  // after the world, which sets folders of its own
  ASSERT_TRUE(skin.loaded);
  ReadButtonStyles(BuildDataDir() + QStringLiteral("/skins/default"), &settings.settings);
  settings.settings.team_colors = true;
  // The club of the league with the most farm teams shows the affiliations filled.
  const QList<CTeam*> teams = ActiveTeamsOfLeague(*season.league);
  ASSERT_FALSE(teams.isEmpty());
  CTeam* club = teams.first();
  for (CTeam* team : teams)
    if (team->GetFarmTeamIndex(2) >= 0 && club->GetFarmTeamIndex(2) < 0) club = team;
  for (const QSize size : {QSize(1280, 768), QSize(1024, 768)}) {
    g_CurrentLeague = quint16(season.league->id);
    ShellHarness shell(size.width(), size.height());
    shell.manager->show();
    shell.EnterGame();
    g_SelectedTeam = club->id;
    shell.manager->openTeamHomeScreen(false);
    RunDeferredDeletes();
    ASSERT_EQ(shell.CurrentId(), TeamHomeScreen::kScreenId);
    auto* screen = static_cast<TeamHomeScreen*>(shell.manager->currentScreen.data());
    EXPECT_GT(screen->standingsTable->topLevelItemCount(), 5);
    EXPECT_NE(screen->findChild<QLabel*>(QStringLiteral("_GoalsOne"))->text(), QStringLiteral("-"));
    EXPECT_NE(screen->findChild<QLabel*>(QStringLiteral("_TeamGoals"))->text(), QStringLiteral("0"));
    QApplication::processEvents();
    const QImage picture = shell.manager->grab().toImage();
    ASSERT_EQ(picture.size(), size);
    SaveGalleryShot(picture, QStringLiteral("teamhome"));
  }
}

}  // namespace
