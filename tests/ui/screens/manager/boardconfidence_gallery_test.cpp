// The owner's confidence drawn with the built skin at 1280 x 768 and 1024 x 768 under the top bar:
// the played shipped season, a human manager put in charge of the first club of league 0 that has
// an owner. With VKR_SHOTS_DIR set, the pictures are written there as
// "boardconfidence_<w>x<h>.png".
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QLabel>

#include "fixtures/fixture_world.h"
#include "fixtures/shippedseason_world.h"
#include "support/gallery_shot.h"
#include "support/scoped_settings.h"
#include "support/shipped_game_folders.h"
#include "support/test_paths.h"
#include "ui/screens/manager/boardconfidencescreen.h"
#include "ui/shell/basescreen.h"
#include "ui/shell/manager_gallery.h"
#include "ui/shell/shell_harness.h"
#include "ui/shell/userdata.h"
#include "ui/widgets/built_skin.h"
#include "world/leagues/league.h"
#include "world/records/base/settings.h"
#include "world/records/store/worldlists.h"
#include "world/staff/personal.h"
#include "world/teams/team.h"

namespace {

void Save(const QImage& picture) { SaveGalleryShot(picture, QStringLiteral("boardconfidence")); }

TEST(BoardConfidenceGallery, AManagerInChargeOfAShippedClub) {
  ShippedGameFolders folders(false);
  FixtureWorld world;
  ScopedSettings settings;
  const ShippedSeasonWorld season = BuildShippedSeasonWorld(world);
  ASSERT_TRUE(season.error.isEmpty()) << qPrintable(season.error);
  CTeam* club = FirstLeagueClub(season.league, [](const CTeam& team) { return team.GetOwnerIndex() >= 0; });
  ASSERT_NE(club, nullptr);
  CPersonal* manager = world.AddHumanManager(club->id);
  manager->salary = 850000;
  manager->contractYears = 3;
  club->humanControlled = true;
  const quint16 managerIndex = static_cast<quint16>(manager->id);
  DrawAsManagerAtGallerySizes(settings, managerIndex, club->id, [&](ShellHarness& shell, const QSize& size) {
    shell.manager->openBoardConfidenceScreen(false);
    RunDeferredDeletes();
    ASSERT_EQ(shell.CurrentId(), BoardConfidenceScreen::kScreenId);
    auto* screen = shell.manager->currentScreen.data();
    QApplication::processEvents();
    EXPECT_TRUE(screen->findChild<QLabel*>(QStringLiteral("_Box3Rating1"))->isVisible());
    const QImage picture = shell.manager->grab().toImage();
    ASSERT_EQ(picture.size(), size);
    Save(picture);
    RunDeferredDeletes();
  });
}

}  // namespace
