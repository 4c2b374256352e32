// The player's profile over a live game of the shipped world, drawn with the built skin at
// 1280 x 768 and 1024 x 768: the four pages of a skater the manager's club has scouted and the
// profile page of an unscouted goalie of the other club. With VKR_SHOTS_DIR set, the pictures are
// written there as "<stem>_<w>x<h>.png".
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QPushButton>

#include "sim/sim.h"
#include "support/gallery_shot.h"
#include "support/run_events.h"
#include "ui/screens/game/gamecontrols.h"
#include "ui/screens/game/gamescreen.h"
#include "ui/screens/player/gamereportplayerstatsscreen.h"
#include "ui/shell/basescreen.h"
#include "ui/shell/shell_harness.h"
#include "ui/shell/shippedweek_gallery.h"
#include "world/players/player.h"
#include "world/players/scoutingreport.h"
#include "world/records/game.h"
#include "world/staff/personal.h"

namespace {

// The first player of `team` who is a skater (or a goalie) and whom `club` has scouted or not.
CPlayer* FirstOf(const CTeam* team, bool skater, CTeam* club, bool scouted) {
  for (CPlayer* p : g_PlayerList)
    if (p && team && p->GetTeamIndex() == team->id && p->IsSkater() == skater && club->HasScoutedPlayer(p) == scouted)
      return p;
  return nullptr;
}

TEST(GamePlayerProfileGallery, ScoutedSkaterAndUnscoutedGoalie) {
  ShippedWeekGallery gallery;
  ASSERT_TRUE(gallery.Ready()) << qPrintable(gallery.week.error);
  gallery.ForEachSize([&](ShellHarness& shell, const QSize& size) {
    RunDeferredDeletes();
    CGame* game = ShippedWeekGallery::StartShownClubsNextGame(size.width());
    ASSERT_TRUE(game);
    shell.manager->openGameScreen();
    ASSERT_TRUE(shell.manager->gameScreen);
    const CPersonal* manager = GetPersonalByIndex(g_CurrentManager);
    CTeam* club = manager ? GetTeamByIndex(manager->GetTeamIndex()) : nullptr;
    ASSERT_TRUE(club);
    const bool home = g_CSim->HomeTeam == club;
    CPlayer* skater = FirstOf(club, true, club, true);
    if (!skater) {
      skater = FirstOf(club, true, club, false);
      ASSERT_TRUE(skater);
      gallery.world.AddTeamView(skater, club, 3.5, 4.0);
    }
    CTeam* other = home ? g_CSim->AwayTeam : g_CSim->HomeTeam;
    CPlayer* goalie = FirstOf(other, false, club, false);
    if (!goalie) {
      goalie = FirstOf(other, false, club, true);
      ASSERT_TRUE(goalie);
      club->FindScoutingReport(goalie)->teamId = -1;  // the report goes to nobody
    }
    ASSERT_FALSE(club->HasScoutedPlayer(goalie));

    g_SelectedPlayer = skater->id;
    shell.manager->openGameReportPlayerstatsScreen();
    auto* screen = qobject_cast<GameReportPlayerstatsScreen*>(shell.manager->currentScreen.data());
    ASSERT_TRUE(screen);
    const char* stems[] = {"gameplayer_profile", "gameplayer_ratings", "gameplayer_scouting", "gameplayer_contract"};
    for (int tab = 0; tab < 4; ++tab) {
      screen->tabs[tab]->click();
      QApplication::processEvents();
      const QImage picture = shell.manager->grab().toImage();
      ASSERT_EQ(picture.size(), size);
      SaveGalleryShot(picture, QLatin1String(stems[tab]));
    }
    g_SelectedPlayer = goalie->id;
    screen->tabs[0]->click();
    QApplication::processEvents();
    SaveGalleryShot(shell.manager->grab().toImage(), QStringLiteral("gameplayer_goalie"));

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

}  // namespace
