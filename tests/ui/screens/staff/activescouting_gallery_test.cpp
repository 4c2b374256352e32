// The active scouting page drawn with the built skin at 1280 x 768 and 1024 x 768 under the top
// bar: the played shipped season, a human manager put in charge of the first club of league 0,
// whose scouts have each worked a week on a job over that league. With VKR_SHOTS_DIR set, the
// pictures are written there as "activescouting_<w>x<h>.png".
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>

#include "fixtures/fixture_world.h"
#include "fixtures/shippedseason_world.h"
#include "support/gallery_shot.h"
#include "support/scoped_settings.h"
#include "support/shipped_game_folders.h"
#include "support/test_paths.h"
#include "ui/screens/staff/activescoutingscreen.h"
#include "ui/shell/basescreen.h"
#include "ui/shell/manager_gallery.h"
#include "ui/shell/shell_harness.h"
#include "ui/shell/userdata.h"
#include "ui/widgets/built_skin.h"
#include "ui/widgets/tables/playertable.h"
#include "world/leagues/league.h"
#include "world/records/base/settings.h"
#include "world/records/store/worldlists.h"
#include "world/records/store/worldstate.h"
#include "world/staff/personal.h"
#include "world/staff/stafftypes.h"
#include "world/teams/team.h"

namespace {

// Every scout of the club on a job over the league, a week of work done.
int SendScoutsOverLeague(FixtureWorld& world, CTeam& club, const CLeague& league) {
  QList<CPersonal*> scouts;
  for (CPersonal* staff : g_PersonalList)
    if (staff && staff->team == club.id && staff->role == kRoleScout) scouts.append(staff);
  if (scouts.isEmpty()) {
    CPersonal* scout = world.AddStaff(kRoleScout);
    scout->team = club.id;
    scouts.append(scout);
  }
  int reported = 0;
  for (CPersonal* scout : scouts) {
    ScoutJobCriteria job;
    job.league = league.id;
    job.lengthDays = 35;
    job.scoutForAbility = true;
    scout->SetScoutingAssignment(job);
    scout->assignmentStartDate = WorldDate().addDays(-7);
    qint32 named = -1;
    scout->DoScoutingWork(named);
    reported += scout->scoutedPlayers.size();
  }
  return reported;
}

TEST(ActiveScoutingGallery, AShippedClubsScoutsReports) {
  ShippedGameFolders folders(false);
  FixtureWorld world;
  ScopedSettings settings;
  const ShippedSeasonWorld season = BuildShippedSeasonWorld(world);
  ASSERT_TRUE(season.error.isEmpty()) << qPrintable(season.error);
  CTeam* club = FirstLeagueClub(season.league);
  ASSERT_NE(club, nullptr);
  CPersonal* manager = world.AddHumanManager(club->id);
  club->humanControlled = true;
  ASSERT_GT(SendScoutsOverLeague(world, *club, *season.league), 0);
  const quint16 managerIndex = static_cast<quint16>(manager->id);
  DrawAsManagerAtGallerySizes(settings, managerIndex, club->id, [&](ShellHarness& shell, const QSize& size) {
    shell.manager->openActiveScoutingScreen(false);
    RunDeferredDeletes();
    ASSERT_EQ(shell.CurrentId(), ActiveScoutingScreen::kScreenId);
    auto* screen = qobject_cast<ActiveScoutingScreen*>(shell.manager->currentScreen.data());
    ASSERT_NE(screen, nullptr);
    QApplication::processEvents();
    EXPECT_GT(screen->table->topLevelItemCount(), 0);
    const QImage picture = shell.manager->grab().toImage();
    ASSERT_EQ(picture.size(), size);
    SaveGalleryShot(picture, QStringLiteral("activescouting"));
    RunDeferredDeletes();
  });
}

}  // namespace
