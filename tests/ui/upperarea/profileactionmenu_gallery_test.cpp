// The ACTION menu open on the player profile of the played shipped season, at 1280 x 768 and
// 1024 x 768, for a skater of the manager's club and for a skater of another club. With
// VKR_SHOTS_DIR set, the pictures are written there as "profileaction_<kind>_<w>x<h>.png".
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QMenu>
#include <QPainter>
#include <QPushButton>

#include "fixtures/fixture_world.h"
#include "fixtures/shippedseason_world.h"
#include "support/gallery_shot.h"
#include "support/scoped_settings.h"
#include "ui/screens/player/playerinfoscreen.h"
#include "ui/shell/manager_gallery.h"
#include "ui/shell/selection.h"
#include "ui/shell/shell_harness.h"
#include "ui/upperarea/upperarea.h"
#include "world/leagues/league.h"
#include "world/leagues/standingstable.h"
#include "world/players/player.h"
#include "world/records/store/worldlists.h"
#include "world/staff/personal.h"
#include "world/teams/team.h"

namespace {

// The first skater of the club in list order.
const CPlayer* SkaterOf(const CTeam* club) {
  for (const CPlayer* p : qAsConst(g_PlayerList))
    if (p && !p->retired && p->team == club->id && p->IsSkater()) return p;
  return nullptr;
}

TEST(ProfileActionMenuGallery, AnOwnSkaterAndAnotherClubsSkater) {
  FixtureWorld world;
  ScopedSettings settings;
  const ShippedSeasonWorld season = BuildShippedSeasonWorld(world);
  ASSERT_TRUE(season.error.isEmpty()) << qPrintable(season.error);
  const QList<CTeam*> teams = ActiveTeamsOfLeague(*season.league);
  ASSERT_GE(teams.size(), 2);
  const CPersonal* manager = world.AddHumanManager(teams.first()->id);
  const CPlayer* own = SkaterOf(teams.first());
  const CPlayer* other = SkaterOf(teams.at(1));
  ASSERT_NE(own, nullptr);
  ASSERT_NE(other, nullptr);
  g_CurrentLeague = quint16(season.league->id);

  DrawAsManagerAtGallerySizes(
      settings, quint16(manager->id), teams.first()->id, [&](ShellHarness& shell, const QSize& size) {
        for (const auto& [player, kind] : {std::make_pair(own, "own"), std::make_pair(other, "other")}) {
          g_SelectedPlayer = player->id;
          shell.manager->openPlayerInfoScreen(false, false, 0);
          RunDeferredDeletes();
          ASSERT_EQ(shell.CurrentId(), PlayerInfoScreen::kScreenId);
          UpperArea* bar = shell.bar;
          ASSERT_TRUE(bar->actionButton->isEnabled()) << kind;
          QMenu* menu = bar->actionMenu;
          menu->popup(bar->actionButton->mapToGlobal(QPoint(bar->menuOffsetX, 27)));
          QApplication::processEvents();
          // Drawn where it opens on the player's screen (the test screen may be smaller than the
          // window): right-aligned under its button, whole inside the window.
          const QRect inWindow(bar->actionButton->mapTo(shell.manager, QPoint(bar->menuOffsetX, 27)), menu->size());
          EXPECT_EQ(inWindow.right(), bar->actionButton->mapTo(shell.manager, bar->actionButton->rect().topRight()).x())
              << kind;
          EXPECT_TRUE(shell.manager->rect().contains(inWindow)) << kind << " at " << size.width();
          EXPECT_LE(menu->sizeHint().width(), menu->width()) << kind << ": no text is cut";
          QImage picture = shell.manager->grab().toImage();
          ASSERT_EQ(picture.size(), size);
          QPainter painter(&picture);
          painter.drawImage(inWindow.topLeft(), menu->grab().toImage());
          painter.end();
          SaveGalleryShot(picture, QStringLiteral("profileaction_%1").arg(QLatin1String(kind)));
          menu->hide();
        }
      });
}

}  // namespace
