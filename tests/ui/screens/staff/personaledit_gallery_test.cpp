// The staff editor drawn with the built skin at 1280 x 768 and 1024 x 768 under the top bar: the
// played shipped season, a commissioner editing the head coach of a club of league 0. With
// VKR_SHOTS_DIR set, the pictures are written there as "personaledit_<w>x<h>.png".
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QLineEdit>

#include "fixtures/fixture_world.h"
#include "fixtures/shippedseason_world.h"
#include "support/gallery_shot.h"
#include "support/scoped_settings.h"
#include "support/shipped_game_folders.h"
#include "support/test_paths.h"
#include "ui/screens/staff/personaleditscreen.h"
#include "ui/shell/basescreen.h"
#include "ui/shell/manager_gallery.h"
#include "ui/shell/selection.h"
#include "ui/shell/shell_harness.h"
#include "ui/shell/userdata.h"
#include "ui/widgets/built_skin.h"
#include "world/leagues/league.h"
#include "world/records/base/settings.h"
#include "world/records/store/worldlists.h"
#include "world/staff/personal.h"
#include "world/staff/stafftypes.h"
#include "world/teams/team.h"

namespace {

// Builds the season once and draws the same coach at each gallery size. The callback selects him,
// opens the editor, checks that his name is shown and then takes the picture.
TEST(PersonalEditGallery, ACommissionerEditsAHeadCoach) {
  ShippedGameFolders folders(false);
  FixtureWorld world;
  ScopedSettings settings;
  const ShippedSeasonWorld season = BuildShippedSeasonWorld(world);
  ASSERT_TRUE(season.error.isEmpty()) << qPrintable(season.error);
  // A club's head coach slot may be empty or hold someone of another role, such as a manager who
  // coaches himself, so the index is resolved and the role checked before the club is accepted.
  const CTeam* club = FirstLeagueClub(season.league, [](const CTeam& team) {
    const CPersonal* coach = GetPersonalByIndex(team.headCoach);
    return coach && coach->role == kRoleHeadCoach;
  });
  ASSERT_NE(club, nullptr);
  const CPersonal* coach = GetPersonalByIndex(club->headCoach);
  // The commissioner has no club of his own; the flag is what lets him save in the editor.
  CPersonal* manager = world.AddHumanManager(kNoIndex);
  manager->commissioner = true;
  const quint16 managerIndex = static_cast<quint16>(manager->id);
  DrawAsManagerAtGallerySizes(settings, managerIndex, club->id, [&](ShellHarness& shell, const QSize& size) {
    // The editor takes its record from this global, so it is set before the screen is opened.
    g_SelectedStaff = coach->id;
    shell.manager->openPersonalEditScreen(false);
    RunDeferredDeletes();
    ASSERT_EQ(shell.CurrentId(), PersonalEditScreen::kScreenId);
    auto* screen = shell.manager->currentScreen.data();
    // Pending layout and paint events are handled first, so the grab shows the finished screen.
    QApplication::processEvents();
    // Ties the picture to the right record: an editor opened on nobody would still draw.
    EXPECT_EQ(screen->findChild<QLineEdit*>(QStringLiteral("_LastName"))->text(), coach->GetLastName());
    const QImage picture = shell.manager->grab().toImage();
    ASSERT_EQ(picture.size(), size);
    SaveGalleryShot(picture, QStringLiteral("personaledit"));
    RunDeferredDeletes();
  });
}

}  // namespace
