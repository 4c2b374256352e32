// The career leaders of league 0 and of its first club in the shipped world at the end of its
// played season, and their single-season leaders a week into the next one, drawn with the built skin at 1280 x 768 and
// 1024 x 768 under the top bar. With VKR_SHOTS_DIR set, the pictures are written there as
// "careerleaders_<league|team>_<w>x<h>.png" and "seasonleaders_<league|team>_<w>x<h>.png".
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>

#include "fixtures/fixture_world.h"
#include "fixtures/shippedseason_world.h"
#include "support/gallery_shot.h"
#include "support/scoped_settings.h"
#include "support/test_paths.h"
#include "ui/screens/history/leaguehistoryleaderboardscareerscreen.h"
#include "ui/screens/history/leaguehistoryleaderboardsseasonscreen.h"
#include "ui/screens/history/teamhistoryleaderboardscareerscreen.h"
#include "ui/screens/history/teamhistoryleaderboardsseasonscreen.h"
#include "ui/shell/basescreen.h"
#include "ui/shell/leaguezero_gallery.h"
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

constexpr int kGoals = 518;
constexpr int kPoints = 521;

// One screen of each twin per size, opened through the screen manager with `stat`.
template <class LeagueScreen, class TeamScreen>
void ShootLeaders(ShippedSeasonWorld (*build)(FixtureWorld&), const char* stem,
                  void (BaseScreen::*openLeague)(bool, int), void (BaseScreen::*openTeam)(bool, int), int leagueStat,
                  int teamStat) {
  DrawLeagueZeroAtGallerySizes(build, [&](ShellHarness& shell, const QSize& size) {
    struct Shot {
      void (BaseScreen::*open)(bool, int);
      int stat;
      ScreenId id;
      const char* scope;
    };
    for (const Shot& shot : {Shot{openLeague, leagueStat, LeagueScreen::kScreenId, "league"},
                             Shot{openTeam, teamStat, TeamScreen::kScreenId, "team"}}) {
      (shell.manager->*shot.open)(false, shot.stat);
      RunDeferredDeletes();
      ASSERT_EQ(shell.CurrentId(), shot.id);
      auto* table = shell.manager->currentScreen->findChild<Table*>(QStringLiteral("NoHover"));
      ASSERT_NE(table, nullptr);
      EXPECT_GT(table->topLevelItemCount(), 5) << shot.scope;
      QApplication::processEvents();
      const QImage picture = shell.manager->grab().toImage();
      ASSERT_EQ(picture.size(), size);
      SaveGalleryShot(picture, QStringLiteral("%1_%2").arg(QLatin1String(stem), QLatin1String(shot.scope)));
    }
  });
}

TEST(CareerLeadersGallery, PointsOfTheLeagueGoalsOfAClub) {
  ShootLeaders<LeagueHistoryLeaderboardsCareerScreen, TeamHistoryLeaderboardsCareerScreen>(
      BuildShippedSeasonWorld, "careerleaders", &BaseScreen::openLeagueHistoryLeaderboardsCareerScreen,
      &BaseScreen::openTeamHistoryLeaderboardsCareerScreen, kPoints, kGoals);
}

// A week into the next season: the played season is in the league's table and the club's history.
TEST(SeasonLeadersGallery, PointsOfTheLeagueGoalsOfAClub) {
  ShootLeaders<LeagueHistoryLeaderboardsSeasonScreen, TeamHistoryLeaderboardsSeasonScreen>(
      BuildShippedSeasonWeekWorld, "seasonleaders", &BaseScreen::openLeagueHistoryLeaderboardsSeasonScreen,
      &BaseScreen::openTeamHistoryLeaderboardsSeasonScreen, kPoints, kGoals);
}

}  // namespace
