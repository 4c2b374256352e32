// The season summary and the season standings of league 0 in the shipped world on the eve of its
// season turn (its season played, playoffs decided), drawn with the built skin at 1280 x 768 and
// 1024 x 768 under the top bar. With VKR_SHOTS_DIR set, the pictures are written there as
// "leagueseason_<w>x<h>.png" and "seasonstandings_<w>x<h>.png".
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <functional>

#include "fixtures/fixture_world.h"
#include "fixtures/shippedseason_world.h"
#include "sim/sim.h"
#include "support/gallery_shot.h"
#include "ui/screens/history/leaguehistoryseasonscreen.h"
#include "ui/screens/history/leaguehistoryseasonstandingsscreen.h"
#include "ui/shell/basescreen.h"
#include "ui/shell/manager_gallery.h"
#include "ui/widgets/tables/table.h"
#include "world/leagues/league.h"
#include "world/records/store/worldlists.h"
#include "world/teams/team.h"

namespace {

// `draw` in a shown shell of each size that has entered the shipped season world, league 0 current.
void ForEachSize(const std::function<void(ShellHarness&, const QSize&)>& draw) {
  FixtureWorld world;
  ScopedSettings settings;
  const ShippedSeasonWorld season = BuildShippedSeasonWorld(world);
  ASSERT_TRUE(season.error.isEmpty()) << qPrintable(season.error);
  CTeam* club = FirstLeagueClub(season.league);
  ASSERT_NE(club, nullptr);
  const quint16 league = quint16(season.league->id);
  DrawAsManagerAtGallerySizes(settings, g_CurrentManager, club->id, [&](ShellHarness& shell, const QSize& size) {
    g_CurrentLeague = league;
    draw(shell, size);
  });
}

TEST(LeagueSeasonGallery, LeagueZerosPlayedSeason) {
  ForEachSize([](ShellHarness& shell, const QSize& size) {
    ASSERT_EQ(g_CSim->Season, 2015);
    shell.manager->openLeagueHistorySeasonScreen(false, 2015);
    RunDeferredDeletes();
    ASSERT_EQ(shell.CurrentId(), LeagueHistorySeasonScreen::kScreenId);
    auto* screen = static_cast<LeagueHistorySeasonScreen*>(shell.manager->currentScreen.data());
    EXPECT_EQ(screen->main.table->topLevelItemCount(), 30);
    const QString champion = screen->champion->text();
    EXPECT_FALSE(champion.isEmpty());
    EXPECT_NE(champion, QStringLiteral("-"));
    QApplication::processEvents();
    const QImage picture = shell.manager->grab().toImage();
    ASSERT_EQ(picture.size(), size);
    SaveGalleryShot(picture, QStringLiteral("leagueseason"));
  });
}

TEST(SeasonStandingsGallery, LeagueZerosPlayedSeason) {
  ForEachSize([](ShellHarness& shell, const QSize& size) {
    shell.manager->openLeagueHistorySeasonStandingsScreen(false, 2015);
    RunDeferredDeletes();
    ASSERT_EQ(shell.CurrentId(), LeagueHistorySeasonStandingsScreen::kScreenId);
    auto* screen = static_cast<LeagueHistorySeasonStandingsScreen*>(shell.manager->currentScreen.data());
    EXPECT_EQ(screen->main.table->topLevelItemCount(), 31);  // the title row and 30 teams
    QApplication::processEvents();
    const QImage picture = shell.manager->grab().toImage();
    ASSERT_EQ(picture.size(), size);
    SaveGalleryShot(picture, QStringLiteral("seasonstandings"));
  });
}

}  // namespace
