// The team schedule drawn with the built skin at 1280 x 768 and 1024 x 768 on the shipped season
// world played a week into its next regular season, for the first club of league 0, scrolled to
// its latest result. With VKR_SHOTS_DIR set, the pictures are written there as
// "teamschedule_<w>x<h>.png".
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>

#include "fixtures/fixture_world.h"
#include "fixtures/shippedseason_world.h"
#include "support/gallery_shot.h"
#include "support/scoped_settings.h"
#include "support/shipped_game_folders.h"
#include "support/test_paths.h"
#include "ui/screens/team/teamschedulescreen.h"
#include "ui/shell/basescreen.h"
#include "ui/shell/selection.h"
#include "ui/shell/shell_harness.h"
#include "ui/shell/userdata.h"
#include "ui/widgets/built_skin.h"
#include "ui/widgets/tables/table.h"
#include "world/leagues/league.h"
#include "world/records/store/worldlists.h"
#include "world/teams/team.h"

namespace {

TEST(TeamScheduleGallery, AWeekIntoTheSeasonAtTheLatestResult) {
  ShippedGameFolders folders(false);
  FixtureWorld world;
  ScopedSettings settings;
  const ShippedSeasonWorld week = BuildShippedSeasonWeekWorld(world);
  ASSERT_TRUE(week.error.isEmpty()) << qPrintable(week.error);
  BuiltSkin skin;  // after the world, which sets folders of its own
  ASSERT_TRUE(skin.loaded);
  ReadButtonStyles(BuildDataDir() + QStringLiteral("/skins/default"), g_CSettings);
  settings.settings.team_colors = true;
  const CTeam* club = FirstLeagueClub(week.league);
  ASSERT_NE(club, nullptr);

  for (const QSize size : {QSize(1280, 768), QSize(1024, 768)}) {
    ShellHarness shell(size.width(), size.height());
    shell.manager->show();
    shell.EnterGame();
    g_SelectedTeam = club->id;
    shell.manager->openTeamScheduleScreen(false);
    RunDeferredDeletes();
    ASSERT_EQ(shell.CurrentId(), TeamScheduleScreen::kScreenId);
    auto* screen = static_cast<TeamScheduleScreen*>(shell.manager->currentScreen.data());
    EXPECT_GT(screen->table->topLevelItemCount(), 80);
    EXPECT_GE(screen->lastPlayedRow, 0);
    QApplication::processEvents();
    const QImage picture = shell.manager->grab().toImage();
    ASSERT_EQ(picture.size(), size);
    SaveGalleryShot(picture, QStringLiteral("teamschedule"));
  }
}

}  // namespace
