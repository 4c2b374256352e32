// The player editor drawn with the built skin at 1280 x 768 and 1024 x 768 under the top bar: the
// played shipped season, a commissioner editing a skater and a goalie of a club of league 0 on
// both pages. With VKR_SHOTS_DIR set, the pictures are written there as
// "playeredit_<player>_<page>_<w>x<h>.png".
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QLineEdit>

#include "fixtures/fixture_world.h"
#include "fixtures/shippedseason_world.h"
#include "support/gallery_shot.h"
#include "support/scoped_settings.h"
#include "support/shipped_game_folders.h"
#include "ui/screens/playeredit/playereditscreen.h"
#include "ui/shell/basescreen.h"
#include "ui/shell/manager_gallery.h"
#include "ui/shell/selection.h"
#include "ui/shell/shell_harness.h"
#include "world/players/player.h"
#include "world/players/playertypes.h"
#include "world/records/names.h"
#include "world/records/store/worldlists.h"
#include "world/staff/personal.h"
#include "world/teams/team.h"

namespace {

// The club's first player at `goalie` or a skater's position.
const CPlayer* ClubPlayer(const CTeam& club, bool goalie) {
  for (const CPlayer* p : qAsConst(g_PlayerList))
    if (p && p->team == club.id && (p->position == kPositionGoalie) == goalie) return p;
  return nullptr;
}

TEST(PlayerEditGallery, ACommissionerEditsASkaterAndAGoalie) {
  ShippedGameFolders folders(false);
  FixtureWorld world;
  ScopedSettings settings;
  const ShippedSeasonWorld season = BuildShippedSeasonWorld(world);
  ASSERT_TRUE(season.error.isEmpty()) << qPrintable(season.error);
  const CTeam* club = FirstLeagueClub(season.league);
  ASSERT_NE(club, nullptr);
  const struct {
    const char* stem;
    const CPlayer* player;
  } players[] = {{"skater", ClubPlayer(*club, false)}, {"goalie", ClubPlayer(*club, true)}};
  for (const auto& entry : players) ASSERT_NE(entry.player, nullptr) << entry.stem;
  CPersonal* manager = world.AddHumanManager(kNoIndex);
  manager->commissioner = true;
  DrawAsManagerAtGallerySizes(settings, quint16(manager->id), club->id, [&](ShellHarness& shell, const QSize& size) {
    for (const auto& entry : players) {
      g_SelectedPlayer = entry.player->id;
      shell.manager->openPlayerEditScreen(false, false, 0);
      RunDeferredDeletes();
      ASSERT_EQ(shell.CurrentId(), PlayerEditScreen::kScreenId);
      auto* screen = static_cast<PlayerEditScreen*>(shell.manager->currentScreen.data());
      EXPECT_EQ(screen->findChild<QLineEdit*>(QStringLiteral("_LastName"))->text(), entry.player->lastName->text);
      for (int page : {0, 1}) {
        shell.manager->openPlayerEditScreen(false, false, page);
        QApplication::processEvents();
        const QImage picture = shell.manager->grab().toImage();
        ASSERT_EQ(picture.size(), size);
        SaveGalleryShot(picture, QStringLiteral("playeredit_%1_%2")
                                     .arg(QLatin1String(entry.stem),
                                          page == 0 ? QStringLiteral("bio") : QStringLiteral("attributes")));
      }
      shell.manager->openHomeScreen(false);
      RunDeferredDeletes();
    }
  });
}

}  // namespace
