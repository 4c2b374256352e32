// The player indexes, the staff indexes and the GM rankings of league 0 and its first club in the
// shipped world after its played season, drawn with the built skin at 1280 x 768 and 1024 x 768
// under the top bar. With VKR_SHOTS_DIR set, the pictures are written there as
// "<stem>_<w>x<h>.png".
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>

#include "fixtures/fixture_world.h"
#include "fixtures/shippedseason_world.h"
#include "support/gallery_shot.h"
#include "ui/screens/history/gmleaderboardsscreen.h"
#include "ui/screens/history/leaguehistoryplayerindexscreen.h"
#include "ui/screens/history/leaguehistorystaffindexscreen.h"
#include "ui/screens/history/teamhistoryplayerindexscreen.h"
#include "ui/screens/history/teamhistorystaffindexscreen.h"
#include "ui/shell/basescreen.h"
#include "ui/shell/manager_gallery.h"
#include "ui/shell/shell_harness.h"
#include "ui/widgets/tables/playertable.h"
#include "ui/widgets/tables/stafftable.h"
#include "world/leagues/league.h"
#include "world/records/store/worldlists.h"
#include "world/staff/personal.h"
#include "world/teams/team.h"

namespace {

// `draw` in a shown shell of each size that has entered the shipped season world (no human
// manager), league 0 and its first club selected.
template <class Draw>
void ForEachSize(Draw draw) {
  FixtureWorld world;
  ScopedSettings settings;
  // The build reports failure through `error`, so that is checked before `season.league` is handed
  // to FirstLeagueClub and dereferenced further down.
  const ShippedSeasonWorld season = BuildShippedSeasonWorld(world);
  // A fatal assertion returns from the function it stands in. When the build fails, ForEachSize
  // ends here, `draw` is not called and the test fails without a picture.
  ASSERT_TRUE(season.error.isEmpty()) << qPrintable(season.error);
  CTeam* club = FirstLeagueClub(season.league);
  ASSERT_NE(club, nullptr);
  DrawAsManagerAtGallerySizes(settings, kNoManager, club->id, [&](ShellHarness& shell, const QSize& size) {
    // Set inside the callback, so the league is in place for every size before `draw` opens a
    // screen that lists from it.
    g_CurrentLeague = quint16(season.league->id);
    draw(shell, size, *season.league, *club);
  });
}

// Returns the shown screen as a `Screen`, or null with a failed expectation when another one is
// current. The id is compared first because static_cast does not check the type; callers follow
// with ASSERT_NE, so a null ends their lambda.
template <class Screen>
Screen* Current(ShellHarness& shell) {
  // Runs the deletions left pending by the screen change before the current screen is read.
  RunDeferredDeletes();
  EXPECT_EQ(shell.CurrentId(), Screen::kScreenId);
  return shell.CurrentId() == Screen::kScreenId ? static_cast<Screen*>(shell.manager->currentScreen.data()) : nullptr;
}

// Handles pending events first, so that layout and fills queued by the last slot are in the
// picture.
void Shoot(ShellHarness& shell, const QSize& size, const QString& stem) {
  QApplication::processEvents();
  const QImage picture = shell.manager->grab().toImage();
  // grab() works in device pixels, so a scale factor other than 1 fails here just as a shell of
  // the wrong size does.
  ASSERT_EQ(picture.size(), size);
  SaveGalleryShot(picture, stem);
}

TEST(PlayerIndexGallery, LeagueZeroUnderAAndItsFirstClub) {
  ForEachSize([](ShellHarness& shell, const QSize& size, const CLeague&, const CTeam&) {
    shell.manager->openLeagueHistoryPlayerindexScreen(false);
    auto* league = Current<LeagueHistoryPlayerindexScreen>(shell);
    ASSERT_NE(league, nullptr);
    ASSERT_GT(league->table->topLevelItemCount(), 0);
    // The league index opens at the first letter. Column 2 holds initial and last name, so a name
    // such as "J. Adams" passes through its ". A".
    for (int i = 0; i < league->table->topLevelItemCount(); ++i)
      EXPECT_TRUE(league->table->topLevelItem(i)->text(2).contains(QStringLiteral(". A")))
          << qPrintable(league->table->topLevelItem(i)->text(2));
    Shoot(shell, size, QStringLiteral("playerindex_league"));

    shell.manager->openTeamHistoryPlayerindexScreen(false);
    auto* team = Current<TeamHistoryPlayerindexScreen>(shell);
    ASSERT_NE(team, nullptr);
    // The club's list is not split by letter, so the check is on its length and not on the names.
    EXPECT_GT(team->table->topLevelItemCount(), 20);
    Shoot(shell, size, QStringLiteral("playerindex_team"));
  });
}

TEST(StaffIndexGallery, LeagueZeroAndItsFirstClub) {
  ForEachSize([](ShellHarness& shell, const QSize& size, const CLeague&, const CTeam&) {
    shell.manager->openLeagueHistoryStaffindexScreen(false);
    auto* league = Current<LeagueHistoryStaffindexScreen>(shell);
    ASSERT_NE(league, nullptr);
    EXPECT_GT(league->table->topLevelItemCount(), 10);
    Shoot(shell, size, QStringLiteral("staffindex_league"));

    shell.manager->openTeamHistoryStaffindexScreen(false);
    auto* team = Current<TeamHistoryStaffindexScreen>(shell);
    ASSERT_NE(team, nullptr);
    // Fills view 1 by calling the slot directly. One row is enough, as a single club can have few
    // people in it.
    team->TableContentSlot(1);
    EXPECT_GE(team->table->topLevelItemCount(), 1);
    Shoot(shell, size, QStringLiteral("staffindex_team"));
  });
}

TEST(GmRankingsGallery, TheWorldsGeneralManagers) {
  ForEachSize([](ShellHarness& shell, const QSize& size, const CLeague& league, const CTeam&) {
    shell.manager->openGmLeaderboardsScreen(false);
    auto* screen = Current<GmLeaderboardsScreen>(shell);
    ASSERT_NE(screen, nullptr);
    // The names are collected from column 0 first and then compared with the league's managers by
    // full name.
    QStringList names;
    for (int i = 0; i < screen->table->topLevelItemCount(); ++i) names << screen->table->topLevelItem(i)->text(0);
    int listed = 0;
    for (const CTeam* team : qAsConst(g_TeamList)) {
      // Null teams, teams of other leagues and posts without a person all end as a null `gm` and
      // are not counted.
      const CPersonal* gm = team && team->league == league.id ? GetPersonalByIndex(team->generalManager) : nullptr;
      if (gm && names.contains(gm->GetFullName())) ++listed;
    }
    // At least 11 managers of this league must be listed.
    EXPECT_GT(listed, 10);
    Shoot(shell, size, QStringLiteral("gmrankings"));
  });
}

}  // namespace
