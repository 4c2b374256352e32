// The team staff page drawn with the built skin at 1280 x 768 and 1024 x 768 under the top bar: the
// played shipped season, the general manager of the first club of league 0 that has an owner
// played by a human. With VKR_SHOTS_DIR set, the pictures are written there as "teamstaff_<w>x<h>.png".
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QLabel>

#include "fixtures/fixture_world.h"
#include "fixtures/shippedseason_world.h"
#include "support/gallery_shot.h"
#include "support/scoped_settings.h"
#include "support/shipped_game_folders.h"
#include "support/test_paths.h"
#include "ui/screens/staff/teamstaffscreen.h"
#include "ui/shell/basescreen.h"
#include "ui/shell/manager_gallery.h"
#include "ui/shell/shell_harness.h"
#include "ui/shell/userdata.h"
#include "ui/widgets/built_skin.h"
#include "ui/widgets/tables/stafftable.h"
#include "world/leagues/league.h"
#include "world/records/base/settings.h"
#include "world/records/store/worldlists.h"
#include "world/staff/personal.h"
#include "world/teams/team.h"

namespace {

TEST(TeamStaffGallery, AManagersClubInTheShippedSeason) {
  ShippedGameFolders folders(false);
  FixtureWorld world;
  ScopedSettings settings;
  const ShippedSeasonWorld season = BuildShippedSeasonWorld(world);
  ASSERT_TRUE(season.error.isEmpty()) << qPrintable(season.error);
  CTeam* club = FirstLeagueClub(season.league, [](const CTeam& team) { return team.GetOwnerIndex() >= 0; });
  ASSERT_NE(club, nullptr);
  // The club's general manager is the human manager.
  CPersonal* manager = GetPersonalByIndex(club->GetGeneralManagerIndex());
  ASSERT_NE(manager, nullptr);
  manager->humanManager = true;
  club->humanControlled = true;
  const quint16 managerIndex = static_cast<quint16>(manager->id);
  DrawAsManagerAtGallerySizes(settings, managerIndex, club->id, [&](ShellHarness& shell, const QSize& size) {
    shell.manager->openTeamStaffScreen(false);
    RunDeferredDeletes();
    ASSERT_EQ(shell.CurrentId(), TeamStaffScreen::kScreenId);
    auto* screen = static_cast<TeamStaffScreen*>(shell.manager->currentScreen.data());
    QApplication::processEvents();
    EXPECT_GT(screen->table->topLevelItemCount(), 3);
    EXPECT_NE(screen->findChild<QLabel*>(QStringLiteral("TeamownerName"))->text(), QStringLiteral("-"));
    const QImage picture = shell.manager->grab().toImage();
    ASSERT_EQ(picture.size(), size);
    SaveGalleryShot(picture, QStringLiteral("teamstaff"));
    RunDeferredDeletes();
  });
}

}  // namespace
