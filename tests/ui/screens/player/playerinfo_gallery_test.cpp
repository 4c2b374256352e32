// The player profile's first page drawn with the built skin at 1280 x 768 and 1024 x 768 on the
// shipped world after its first week: a skater the manager's club has scouted, and a goalie it
// has not. With VKR_SHOTS_DIR set, the pictures are written there as
// "playerinfo_<kind>_<w>x<h>.png".
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QImage>

#include "fixtures/fixture_world.h"
#include "ui/screens/player/playerinfoscreen.h"
#include "ui/shell/basescreen.h"
#include "ui/shell/selection.h"
#include "ui/shell/shell_harness.h"
#include "ui/shell/shippedweek_gallery.h"
#include "ui/widgets/tables/table.h"
#include "world/players/player.h"
#include "world/records/store/worldlists.h"
#include "world/staff/personal.h"
#include "world/teams/team.h"

namespace {

void SaveProfileShot(const QImage& picture, const char* kind) {
  const QString shots = qEnvironmentVariable("VKR_SHOTS_DIR");
  if (shots.isEmpty()) return;
  ASSERT_TRUE(QDir().mkpath(shots));
  EXPECT_TRUE(picture.save(QDir(shots).filePath(
      QStringLiteral("playerinfo_%1_%2x%3.png").arg(QLatin1String(kind)).arg(picture.width()).arg(picture.height()))));
}

// The first player of the list that `wanted` accepts; null when none does.
CPlayer* FindProfilePlayer(const std::function<bool(const CPlayer&)>& wanted) {
  for (CPlayer* p : qAsConst(g_PlayerList))
    if (p && wanted(*p)) return p;
  return nullptr;
}

TEST(PlayerInfoGallery, ScoutedSkaterAndUnscoutedGoalie) {
  ShippedWeekGallery gallery;
  ASSERT_TRUE(gallery.Ready()) << qPrintable(gallery.week.error);
  gallery.settings.settings.team_colors = true;
  CTeam* club = GetTeamByIndex(gallery.week.manager->GetTeamIndex());
  ASSERT_NE(club, nullptr);
  CPlayer* skater = FindProfilePlayer(
      [&](const CPlayer& p) { return p.IsSkater() && p.GetTeamIndex() == club->id && !p.skaterGameLines.isEmpty(); });
  CPlayer* goalie = FindProfilePlayer([&](const CPlayer& p) {
    return !p.IsSkater() && p.GetTeamIndex() >= 0 && p.GetTeamIndex() != club->id && !club->HasScoutedPlayer(&p) &&
           !p.goalieGameLines.isEmpty();
  });
  ASSERT_NE(skater, nullptr);
  ASSERT_NE(goalie, nullptr);
  club->FindOrAddScoutingReport(skater);
  gallery.ForEachSize([&](ShellHarness& shell, const QSize& size) {
    RunDeferredDeletes();
    const struct {
      CPlayer* player;
      const char* kind;
      bool visible;
    } shots[] = {{skater, "skater", true}, {goalie, "goalie", false}};
    for (const auto& shot : shots) {
      g_SelectedPlayer = shot.player->id;
      shell.manager->openPlayerInfoScreen(false, false, 0);
      RunDeferredDeletes();
      auto* screen = qobject_cast<PlayerInfoScreen*>(shell.manager->currentScreen.data());
      ASSERT_NE(screen, nullptr);
      QApplication::processEvents();
      EXPECT_EQ(screen->RatingsVisible(), shot.visible);
      EXPECT_EQ(screen->splitTable->topLevelItemCount(), 3);
      const QImage picture = shell.manager->grab().toImage();
      ASSERT_EQ(picture.size(), size);
      SaveProfileShot(picture, shot.kind);
    }
  });
}

}  // namespace
