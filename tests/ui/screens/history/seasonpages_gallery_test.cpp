// A club's past season and league 0's draft of that season with a club's own picks, in the
// shipped world a week into the season after its played one, drawn with the built skin at
// 1280 x 768 and 1024 x 768 under the top bar. With VKR_SHOTS_DIR set, the pictures are written
// there as "teamseason_<w>x<h>.png", "seasondraft_league_<w>x<h>.png" and
// "seasondraft_team_<w>x<h>.png".
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <functional>

#include "fixtures/fixture_world.h"
#include "fixtures/shippedseason_world.h"
#include "support/gallery_shot.h"
#include "support/scoped_settings.h"
#include "ui/screens/history/leaguehistoryseasondraftscreen.h"
#include "ui/screens/history/teamhistoryseasondraftscreen.h"
#include "ui/screens/history/teamhistoryseasonscreen.h"
#include "ui/shell/basescreen.h"
#include "ui/shell/manager_gallery.h"
#include "ui/shell/selection.h"
#include "ui/widgets/tables/playertable.h"
#include "ui/widgets/tables/table.h"
#include "world/leagues/league.h"
#include "world/leagues/seasondraft.h"
#include "world/records/store/worldlists.h"
#include "world/teams/team.h"
#include "world/teams/teamhistoryentry.h"

namespace {

// The shipped season world a week into its next season, with the first club of league 0 that has
// a past season and that season.
struct PlayedSeason {
  PlayedSeason() {
    shipped = BuildShippedSeasonWeekWorld(world);
    club = FirstLeagueClub(shipped.league, [](const CTeam& t) { return !t.history.isEmpty(); });
    if (club) season = club->history.last()->season;
  }
  bool Ready() const { return shipped.error.isEmpty() && club; }
  // The shell at each gallery size as the game's manager with `team` selected, in league 0.
  void Draw(qint32 team, const std::function<void(ShellHarness&, const QSize&)>& draw) {
    DrawAsManagerAtGallerySizes(settings, g_CurrentManager, team, [&](ShellHarness& shell, const QSize& size) {
      g_CurrentLeague = quint16(shipped.league->id);
      draw(shell, size);
    });
  }
  FixtureWorld world;
  ScopedSettings settings;
  ShippedSeasonWorld shipped;
  CTeam* club = nullptr;
  int season = -1;
};

QImage Shot(ShellHarness& shell) {
  RunDeferredDeletes();
  QApplication::processEvents();
  return shell.manager->grab().toImage();
}

TEST(TeamSeasonGallery, AClubsPlayedSeason) {
  PlayedSeason played;
  ASSERT_TRUE(played.Ready()) << qPrintable(played.shipped.error);
  played.Draw(played.club->id, [&](ShellHarness& shell, const QSize& size) {
    shell.manager->openTeamHistorySeasonScreen(false, played.season);
    RunDeferredDeletes();
    ASSERT_EQ(shell.CurrentId(), TeamHistorySeasonScreen::kScreenId);
    auto* screen = static_cast<TeamHistorySeasonScreen*>(shell.manager->currentScreen.data());
    EXPECT_GT(screen->table->topLevelItemCount(), 15);
    const QImage picture = Shot(shell);
    ASSERT_EQ(picture.size(), size);
    SaveGalleryShot(picture, QStringLiteral("teamseason"));
  });
}

TEST(SeasonDraftGallery, LeagueZerosDraftAndAClubsPicks) {
  PlayedSeason played;
  ASSERT_TRUE(played.Ready()) << qPrintable(played.shipped.error);
  const CLeague* league0 = played.shipped.league;
  // The played season's draft: held after the season's turn, so in this fictional world the
  // draft of the running season's year.
  const QList<const CDraft*> drafts = SeasonDraftsOf(league0, GetDraftByIndex(league0->draftIndex));
  int season = played.season;
  QList<SeasonDraftPick> picks = CollectSeasonDraftPicks(drafts, season);
  if (picks.isEmpty()) picks = CollectSeasonDraftPicks(drafts, ++season);
  ASSERT_FALSE(picks.isEmpty());
  const int drafting = picks.first().team;
  played.Draw(drafting, [&](ShellHarness& shell, const QSize& size) {
    shell.manager->openLeagueHistorySeasonDraftScreen(false, season, -1);
    RunDeferredDeletes();
    ASSERT_EQ(shell.CurrentId(), LeagueHistorySeasonDraftScreen::kScreenId);
    auto* league = static_cast<LeagueHistorySeasonDraftScreen*>(shell.manager->currentScreen.data());
    EXPECT_EQ(league->page.main.table->topLevelItemCount(), picks.size());
    QImage picture = Shot(shell);
    ASSERT_EQ(picture.size(), size);
    SaveGalleryShot(picture, QStringLiteral("seasondraft_league"));

    g_SelectedTeam = drafting;
    shell.manager->openTeamHistorySeasonDraftScreen(false, season);
    RunDeferredDeletes();
    ASSERT_EQ(shell.CurrentId(), TeamHistorySeasonDraftScreen::kScreenId);
    auto* team = static_cast<TeamHistorySeasonDraftScreen*>(shell.manager->currentScreen.data());
    EXPECT_GE(team->page.main.table->topLevelItemCount(), 1);
    picture = Shot(shell);
    SaveGalleryShot(picture, QStringLiteral("seasondraft_team"));
  });
}

}  // namespace
