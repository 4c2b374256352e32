// The award winners of league 0 and the hall of fame in the shipped world a week into the season
// after its played one, drawn with the built skin at 1280 x 768 and 1024 x 768 under the top bar,
// each view or page. The shipped world inducts nobody that early, so the gallery inducts retired
// players of the played season through the hall's own operation. With VKR_SHOTS_DIR set, the
// pictures are written there as "awardwinners_<view>_<w>x<h>.png" and
// "halloffame_<page>_<w>x<h>.png".
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>

#include "fixtures/fixture_world.h"
#include "fixtures/shippedseason_world.h"
#include "support/gallery_shot.h"
#include "ui/screens/history/hofscreen.h"
#include "ui/screens/history/leaguehistoryawardsscreen.h"
#include "ui/shell/basescreen.h"
#include "ui/shell/manager_gallery.h"
#include "ui/shell/shell_harness.h"
#include "ui/widgets/input/inputwidgets.h"
#include "ui/widgets/tables/table.h"
#include "world/leagues/halloffame.h"
#include "world/leagues/league.h"
#include "world/players/player.h"
#include "world/players/playerstats.h"
#include "world/records/statlines.h"
#include "world/records/store/worldlists.h"
#include "world/teams/team.h"

namespace {

// `draw` at both gallery sizes over the shipped season world after `prepare`, league 0 current
// and its first club selected.
void ForEachGallerySize(const std::function<void()>& prepare,
                        const std::function<void(ShellHarness&, const QSize&)>& draw) {
  FixtureWorld world;
  ScopedSettings settings;
  const ShippedSeasonWorld season = BuildShippedSeasonWeekWorld(world);
  ASSERT_TRUE(season.error.isEmpty()) << qPrintable(season.error);
  if (prepare) prepare();
  CTeam* club = FirstLeagueClub(season.league);
  ASSERT_NE(club, nullptr);
  const quint16 league = quint16(season.league->id);
  DrawAsManagerAtGallerySizes(settings, g_CurrentManager, club->id, [&](ShellHarness& shell, const QSize& size) {
    g_CurrentLeague = league;
    draw(shell, size);
  });
}

void Shoot(ShellHarness& shell, const QSize& size, const QString& stem) {
  QApplication::processEvents();
  const QImage picture = shell.manager->grab().toImage();
  ASSERT_EQ(picture.size(), size);
  SaveGalleryShot(picture, stem);
}

// Retired players with regular-season lines into the hall, ten skaters and four goalies at most.
void InductRetiredPlayers() {
  int skaters = 0, goalies = 0;
  for (const CPlayer* player : qAsConst(g_RetiredPlayerList)) {
    if (!player) continue;
    int& count = player->IsSkater() ? skaters : goalies;
    if (count >= (player->IsSkater() ? 10 : 4)) continue;
    QList<CSkaterStatLine*> skaterLines;
    QList<CGoalieStatLine*> goalieLines;
    player->GetSkaterSeasonLines(skaterLines, 0, -1, -1, kStatRegularSeason, -1);
    player->GetGoalieSeasonLines(goalieLines, 0, -1, -1, kStatRegularSeason, -1);
    if (skaterLines.isEmpty() && goalieLines.isEmpty()) continue;
    g_HallOfFame->AddInductee(player->id);
    ++count;
  }
}

TEST(AwardWinnersGallery, EveryGroupOfLeagueZero) {
  ForEachGallerySize(nullptr, [](ShellHarness& shell, const QSize& size) {
    shell.manager->openLeagueHistoryAwardsScreen(false);
    RunDeferredDeletes();
    ASSERT_EQ(shell.CurrentId(), LeagueHistoryAwardsScreen::kScreenId);
    auto* screen = static_cast<LeagueHistoryAwardsScreen*>(shell.manager->currentScreen.data());
    const char* const views[] = {"skaters", "goalies", "misc"};
    for (int view = 0; view < 3; ++view) {
      screen->groupBox->setCurrentIndex(view);
      screen->TableContentSlot(view);
      EXPECT_GE(screen->main.table->topLevelItemCount(), 1) << view;
      Shoot(shell, size, QStringLiteral("awardwinners_") + QLatin1String(views[view]));
    }
  });
}

TEST(HallOfFameGallery, SkatersAndGoalies) {
  ForEachGallerySize(InductRetiredPlayers, [](ShellHarness& shell, const QSize& size) {
    const char* const pages[] = {"skaters", "goalies"};
    for (int page = 0; page < 2; ++page) {
      shell.manager->openHofScreen(false, page);
      RunDeferredDeletes();
      ASSERT_EQ(shell.CurrentId(), HofScreen::kScreenId);
      auto* screen = static_cast<HofScreen*>(shell.manager->currentScreen.data());
      screen->view = quint16(page);
      screen->updateScreen();
      EXPECT_GE(screen->main.table->topLevelItemCount(), 1) << page;
      Shoot(shell, size, QStringLiteral("halloffame_") + QLatin1String(pages[page]));
    }
  });
}

}  // namespace
