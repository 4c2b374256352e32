// The player's profile over a live game of the shipped world, drawn with the built skin at
// 1280 x 768 and 1024 x 768: the four pages of a skater the manager's club has scouted and the
// profile page of an unscouted goalie of the other club; the four statistics pages of a veteran
// traded to the manager's club. With VKR_SHOTS_DIR set, the pictures are written there as
// "<stem>_<w>x<h>.png".
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QPushButton>
#include <functional>

#include "fixtures/transaction_entries.h"
#include "sim/sim.h"
#include "support/gallery_shot.h"
#include "support/run_events.h"
#include "ui/screens/game/gamecontrols.h"
#include "ui/screens/game/gamescreen.h"
#include "ui/screens/player/gamereportplayerstatsscreen.h"
#include "ui/shell/basescreen.h"
#include "ui/shell/shell_harness.h"
#include "ui/shell/shippedweek_gallery.h"
#include "world/gm/tradehistory.h"
#include "world/players/player.h"
#include "world/players/scoutingreport.h"
#include "world/records/game.h"
#include "world/records/store/worldlists.h"
#include "world/records/store/worldstate.h"
#include "world/staff/personal.h"

namespace {

// The first player of `team` who is a skater (or a goalie) and whom `club` has scouted or not.
CPlayer* FirstOf(const CTeam* team, bool skater, CTeam* club, bool scouted) {
  for (CPlayer* p : g_PlayerList)
    if (p && team && p->GetTeamIndex() == team->id && p->IsSkater() == skater && club->HasScoutedPlayer(p) == scouted)
      return p;
  return nullptr;
}

// `draw` at each size over the shown club's next game, started live with the game screen open;
// `club` is the manager's, `other` his opponent. The profile, when open, leads back to the game,
// which is then played to its end.
void DrawOverLiveGame(ShippedWeekGallery& gallery,
                      const std::function<void(ShellHarness&, const QSize&, CTeam* club, CTeam* other)>& draw) {
  gallery.ForEachSize([&](ShellHarness& shell, const QSize& size) {
    RunDeferredDeletes();
    CGame* game = ShippedWeekGallery::StartShownClubsNextGame(size.width());
    ASSERT_TRUE(game);
    shell.manager->openGameScreen();
    ASSERT_TRUE(shell.manager->gameScreen);
    const CPersonal* manager = GetPersonalByIndex(g_CurrentManager);
    CTeam* club = manager ? GetTeamByIndex(manager->GetTeamIndex()) : nullptr;
    ASSERT_TRUE(club);
    draw(shell, size, club, g_CSim->HomeTeam == club ? g_CSim->AwayTeam : g_CSim->HomeTeam);

    if (auto* screen = qobject_cast<GameReportPlayerstatsScreen*>(shell.manager->currentScreen.data()))
      screen->returnButton->click();
    RunDeferredDeletes();
    ASSERT_TRUE(shell.manager->gameScreen);
    GameScreen* live = shell.manager->gameScreen;
    live->simToEnd();
    live->Panels().menu->EndGameButton()->click();
    RunDeferredDeletes();
    EXPECT_TRUE(game->played);
  });
}

// The profile of `player` opened over the game.
GameReportPlayerstatsScreen* OpenProfile(ShellHarness& shell, const CPlayer* player) {
  g_SelectedPlayer = player->id;
  shell.manager->openGameReportPlayerstatsScreen();
  return qobject_cast<GameReportPlayerstatsScreen*>(shell.manager->currentScreen.data());
}

// The window's picture as `stem` after the tab's page.
void ShootTab(ShellHarness& shell, GameReportPlayerstatsScreen* screen, const QSize& size, int tab, const char* stem) {
  screen->tabs[tab]->click();
  QApplication::processEvents();
  const QImage picture = shell.manager->grab().toImage();
  ASSERT_EQ(picture.size(), size);
  SaveGalleryShot(picture, QLatin1String(stem));
}

TEST(GamePlayerProfileGallery, ScoutedSkaterAndUnscoutedGoalie) {
  ShippedWeekGallery gallery;
  ASSERT_TRUE(gallery.Ready()) << qPrintable(gallery.week.error);
  DrawOverLiveGame(gallery, [&](ShellHarness& shell, const QSize& size, CTeam* club, CTeam* other) {
    CPlayer* skater = FirstOf(club, true, club, true);
    if (!skater) {
      skater = FirstOf(club, true, club, false);
      ASSERT_TRUE(skater);
      gallery.world.AddTeamView(skater, club, 3.5, 4.0);
    }
    CPlayer* goalie = FirstOf(other, false, club, false);
    if (!goalie) {
      goalie = FirstOf(other, false, club, true);
      ASSERT_TRUE(goalie);
      club->FindScoutingReport(goalie)->teamId = -1;  // the report goes to nobody
    }
    ASSERT_FALSE(club->HasScoutedPlayer(goalie));

    GameReportPlayerstatsScreen* screen = OpenProfile(shell, skater);
    ASSERT_TRUE(screen);
    const char* stems[] = {"gameplayer_profile", "gameplayer_ratings", "gameplayer_scouting", "gameplayer_contract"};
    for (int tab = 0; tab < 4; ++tab) ShootTab(shell, screen, size, tab, stems[tab]);
    g_SelectedPlayer = goalie->id;
    ShootTab(shell, screen, size, 0, "gameplayer_goalie");
  });
}

// The club's skater with the most season lines, given a deal that brought him from `from` last
// month, a signing and an injury this year, and two clubs in one season before.
CPlayer* TradedVeteran(ShippedWeekGallery& gallery, CTeam* club, CTeam* from) {
  CPlayer* veteran = nullptr;
  for (CPlayer* p : g_PlayerList)
    if (p && p->GetTeamIndex() == club->id && p->IsSkater() &&
        (!veteran || p->skaterSeasonLines.size() > veteran->skaterSeasonLines.size()))
      veteran = p;
  if (!veteran) return nullptr;
  const int season = g_WorldState->Season;
  const QDate today = WorldDate();
  for (int year = season - 6; year < season; ++year) {
    CTeam* team = year <= season - 3 ? from : club;
    CSkaterStatLine* line = gallery.world.AddSkaterSeasonLine(veteran, team->id, team->league, 1, 60, year);
    line->goals = quint16(10 + year % 7);
    line->assists = quint16(15 + year % 5);
    line->gameScoreSum = 60 * 55.0;
    line->evenStrengthTime = 60 * 900;
  }
  CSkaterStatLine* joined = gallery.world.AddSkaterSeasonLine(veteran, club->id, club->league, 1, 20, season - 3);
  joined->order = 1;
  joined->goals = 4;
  joined->assists = 6;
  joined->gameScoreSum = 20 * 58.0;
  auto* deal = new CTradeHistoryEntry();
  deal->id = g_TradeHistoryList.size();
  deal->date = today.addDays(-30);
  deal->teamOne = from->id;
  deal->teamTwo = club->id;
  deal->playersOne << veteran->id;
  g_TradeHistoryList << deal;
  AppendTransaction(veteran, today.addDays(-200), CPlayerTransaction::kSigning, from->id, -1,
                    QStringLiteral("Signed (2 years)"));
  if (!g_InjuryTypeList.isEmpty()) {
    veteran->injuryHistory << 0 << 12 << season << 2 << 10;
    veteran->injuryHistoryCount = quint16(veteran->injuryHistory.size() / 5);
  }
  return veteran;
}

TEST(GamePlayerProfileGallery, TradedVeteransStatisticsPages) {
  ShippedWeekGallery gallery;
  ASSERT_TRUE(gallery.Ready()) << qPrintable(gallery.week.error);
  CPlayer* veteran = nullptr;
  DrawOverLiveGame(gallery, [&](ShellHarness& shell, const QSize& size, CTeam* club, CTeam* other) {
    if (!veteran) veteran = TradedVeteran(gallery, club, other);
    ASSERT_TRUE(veteran);
    GameReportPlayerstatsScreen* screen = OpenProfile(shell, veteran);
    ASSERT_TRUE(screen);
    ShootTab(shell, screen, size, 4, "gameplayer_season");
    ShootTab(shell, screen, size, 5, "gameplayer_gamelog");
    ShootTab(shell, screen, size, 6, "gameplayer_career");
    ShootTab(shell, screen, size, 7, "gameplayer_history");
    screen->TableSetSlotHistory(1);
    QApplication::processEvents();
    SaveGalleryShot(shell.manager->grab().toImage(), QStringLiteral("gameplayer_transactions"));
    screen->TableSetSlotHistory(0);
  });
}

}  // namespace
