// The league and team leaderboard overviews of league 0 in the shipped world at the end of its
// played season, drawn with the built skin at 1280 x 768 and 1024 x 768 under the top bar, each
// view. With VKR_SHOTS_DIR set, the pictures are written there as
// "leagueleaderboards_<view>_<w>x<h>.png" and "teamleaderboards_<view>_<w>x<h>.png".
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>

#include "fixtures/fixture_world.h"
#include "fixtures/shippedseason_world.h"
#include "support/gallery_shot.h"
#include "support/scoped_settings.h"
#include "support/test_paths.h"
#include "ui/screens/history/leaguehistoryleaderboardsscreen.h"
#include "ui/screens/history/teamhistoryleaderboardsscreen.h"
#include "ui/shell/basescreen.h"
#include "ui/shell/leaguezero_gallery.h"
#include "ui/shell/selection.h"
#include "ui/shell/shell_harness.h"
#include "ui/shell/userdata.h"
#include "ui/widgets/built_skin.h"
#include "world/leagues/league.h"
#include "world/records/base/settings.h"
#include "world/teams/team.h"

namespace {

const char* const kViews[] = {"skaters", "goalies"};

// Both views of the current overview screen, drawn.
template <class Screen>
void ShootViews(ShellHarness& shell, const QSize& size, const QString& stem) {
  auto* screen = static_cast<Screen*>(shell.manager->currentScreen.data());
  ASSERT_NE(screen, nullptr);
  for (int view = 0; view < 2; ++view) {
    screen->contentBox()->setCurrentIndex(view);  // as a pick in the combo leaves it
    screen->TableContentSlot(view);
    EXPECT_EQ(screen->table()->topLevelItemCount(), view == 0 ? 10 : 6);
    // The played season has its career leaders (a team's single seasons come from its history
    // entries, which the season turn writes).
    EXPECT_FALSE(screen->table()->topLevelItem(0)->text(7).isEmpty());
    QApplication::processEvents();
    const QImage picture = shell.manager->grab().toImage();
    ASSERT_EQ(picture.size(), size);
    SaveGalleryShot(picture, stem + QLatin1Char('_') + QLatin1String(kViews[view]));
  }
}

// The overview of `Screen` at both sizes over the shipped season, league 0 current and its
// first club selected (team colours on), opened by `open`.
template <class Screen>
void ShootOverview(void (BaseScreen::*open)(bool), const QString& stem) {
  DrawLeagueZeroAtGallerySizes(BuildShippedSeasonWorld, [&](ShellHarness& shell, const QSize& size) {
    (shell.manager->*open)(false);
    RunDeferredDeletes();
    ASSERT_EQ(shell.CurrentId(), Screen::kScreenId);
    ShootViews<Screen>(shell, size, stem);
  });
}

TEST(LeagueLeaderboardsGallery, BothViews) {
  ShootOverview<LeagueHistoryLeaderboardsScreen>(&BaseScreen::openLeagueHistoryLeaderboardsScreen,
                                                 QStringLiteral("leagueleaderboards"));
}

TEST(TeamLeaderboardsGallery, BothViews) {
  ShootOverview<TeamHistoryLeaderboardsScreen>(&BaseScreen::openTeamHistoryLeaderboardsScreen,
                                               QStringLiteral("teamleaderboards"));
}

}  // namespace
