// The pages a live game opens: every tab of the live game, the in-game tab row of each page and
// the player profile lead back to the same game, standing where it was; the pages with no way
// back to the game are not offered while it is on.
#include <gtest/gtest.h>

#include <QPointer>
#include <QPushButton>

#include "fixtures/fixture_world.h"
#include "sim/sim.h"
#include "support/live_game_drive.h"
#include "support/run_events.h"
#include "support/scoped_settings.h"
#include "ui/screens/game/gamecontrols.h"
#include "ui/screens/game/gamelayout.h"
#include "ui/screens/game/gamepanels.h"
#include "ui/screens/game/gamescreen.h"
#include "ui/screens/game/live_shell.h"
#include "ui/shell/basescreen.h"
#include "ui/shell/shell_harness.h"
#include "world/records/base/random.h"
#include "world/records/game.h"
#include "world/staff/personal.h"

namespace {

// Where the game stands: what a return to it must find unchanged.
struct GameStanding {
  int homeGoals, awayGoals, events, logLines, records, clock, shownClock, period;
  bool running;
  bool operator==(const GameStanding& o) const {
    return homeGoals == o.homeGoals && awayGoals == o.awayGoals && events == o.events && logLines == o.logLines &&
           records == o.records && clock == o.clock && shownClock == o.shownClock && period == o.period &&
           running == o.running;
  }
};

GameStanding StandingOf(const GameScreen& live) {
  const CGame& game = *g_CSim->Game;
  return {game.homeGoals,
          game.awayGoals,
          static_cast<int>(game.events.size()),
          g_PlayByPlayLog.size(),
          live.LineRecords().size(),
          g_CSim->Clock,
          live.ShownClock(),
          g_CSim->Period,
          live.IsRunning()};
}

const QStringList kRow = {"GAME", "LINEUP", "TACTICS", "STATS", "BOX SCORE"};
const ScreenId kPages[] = {ScreenId::kGame, ScreenId::kGameLineup, ScreenId::kGameTactics, ScreenId::kGameStats,
                           ScreenId::kGameReport};

}  // namespace

TEST(InGamePages, EveryTabOfTheLiveGameLeadsBackToTheSameGame) {
  LiveShell s(true);
  ASSERT_TRUE(s.started);
  ASSERT_TRUE(s.live);
  // The first period played, the game waits at the break.
  GameMenuBox* menu = s.live->Panels().menu;
  menu->PlayButton()->click();
  ASSERT_TRUE(RunEventsUntil([&] { return !s.live->LineRecords().isEmpty(); }));
  menu->SimPeriodEndButton()->click();
  ASSERT_TRUE(RunEventsUntil([&] { return !s.live->IsRunning(); }, 60000));
  const GameStanding before = StandingOf(*s.live);

  // Each tab of the live game, and from its page each tab of the row, then GAME.
  for (int from = 1; from < 5; ++from) {
    for (int to = 1; to < 5; ++to) {
      SCOPED_TRACE(kRow[from].toStdString() + " then " + kRow[to].toStdString());
      s.live->Tab(from)->click();
      RunDeferredDeletes();
      ASSERT_EQ(s.shell.CurrentId(), kPages[from]);
      EXPECT_FALSE(s.live->isVisibleTo(s.shell.manager));
      QPushButton* own = s.PageTab(kRow[from]);
      ASSERT_TRUE(own);
      EXPECT_FALSE(own->isEnabled());
      if (to != from) {
        s.PageTab(kRow[to])->click();
        RunDeferredDeletes();
        ASSERT_EQ(s.shell.CurrentId(), kPages[to]);
      }
      QPushButton* game = s.PageTab(QStringLiteral("GAME"));
      ASSERT_TRUE(game);
      EXPECT_TRUE(game->isVisibleTo(s.shell.manager));
      EXPECT_TRUE(game->isEnabled());
      game->click();
      ASSERT_TRUE(s.BackAtTheGame());
      EXPECT_TRUE(StandingOf(*s.live) == before);
    }
  }

  // A player of the lines panel opens his profile over the game; RETURN TO GAME leads back.
  const int player = s.g.home.forwards.first()->id;
  emit s.live->Panels().lines->openLabelLink(QStringLiteral("player_game#%1").arg(player));
  ASSERT_EQ(s.shell.CurrentId(), ScreenId::kGameReportPlayerstats);
  EXPECT_EQ(g_SelectedPlayer, player);
  QPushButton* back = s.PageTab(QStringLiteral("RETURN TO GAME"));
  ASSERT_TRUE(back);
  EXPECT_EQ(back->geometry(), QRect(10, 5, 150, 28));
  back->click();
  ASSERT_TRUE(s.BackAtTheGame());
  EXPECT_TRUE(StandingOf(*s.live) == before);

  // The game plays on to its end from where it stood.
  ASSERT_TRUE(PlayGameScreenToTheEnd(*s.live));
  EXPECT_GT(s.live->LineRecords().size(), before.records);
  EXPECT_GE(g_CSim->Game->homeGoals, before.homeGoals);
  EXPECT_GE(g_CSim->Game->awayGoals, before.awayGoals);
}

TEST(InGamePages, PagesWithoutAWayBackAreNotOfferedOverTheGame) {
  LiveShell s(true);
  ASSERT_TRUE(s.started);
  // Pages behind in the history: a step there would open one of them over the hidden game.
  PushScreenHistory(static_cast<int>(ScreenId::kHome), {});
  PushScreenHistory(static_cast<int>(ScreenId::kRoster), {});
  PushScreenHistory(static_cast<int>(ScreenId::kHome), {});
  g_HistoryPos = 1;
  const int position = g_HistoryPos;
  s.live->Tab(3)->click();
  ASSERT_EQ(s.shell.CurrentId(), ScreenId::kGameStats);
  ScreenBase* page = s.shell.manager->currentScreen;
  for (const char* link : {"team#0", "player#0", "league#0", "page#1"}) {
    s.shell.manager->openLabelLink(QString::fromLatin1(link));
    EXPECT_EQ(s.shell.manager->currentScreen.data(), page) << link;
  }
  emit s.shell.manager->BackSlotClicked();
  emit s.shell.manager->NextSlotClicked();
  RunDeferredDeletes();
  EXPECT_EQ(s.shell.manager->currentScreen.data(), page);
  EXPECT_EQ(g_HistoryPos, position);
  EXPECT_TRUE(s.shell.manager->OpenDialogs().isEmpty());
  s.PageTab(QStringLiteral("GAME"))->click();
  EXPECT_TRUE(s.BackAtTheGame());

  // Once the game is closed the history and the links serve again.
  s.shell.manager->closeGameScreen();
  RunDeferredDeletes();
  emit s.shell.manager->NextSlotClicked();
  EXPECT_NE(g_HistoryPos, position);
}

TEST(InGamePages, AWatchedGameOffersNoLineupOrTacticsOnItsPages) {
  LiveShell s(false);
  ASSERT_TRUE(s.started);
  EXPECT_FALSE(s.live->Tab(1)->isEnabled());
  EXPECT_FALSE(s.live->Tab(2)->isEnabled());
  for (int tab : {3, 4}) {
    s.live->Tab(tab)->click();
    RunDeferredDeletes();
    ASSERT_EQ(s.shell.CurrentId(), kPages[tab]);
    EXPECT_FALSE(s.PageTab(QStringLiteral("LINEUP"))->isEnabled());
    EXPECT_FALSE(s.PageTab(QStringLiteral("TACTICS"))->isEnabled());
    EXPECT_TRUE(s.PageTab(QStringLiteral("STATS"))->isEnabled() == (tab != 3));
    s.PageTab(QStringLiteral("GAME"))->click();
    EXPECT_TRUE(s.BackAtTheGame());
  }
}

TEST(InGamePages, AfterTheGameBackNeverLandsOnAnInGamePage) {
  LiveShell s(true);
  ASSERT_TRUE(s.started);
  PushScreenHistory(static_cast<int>(ScreenId::kRoster), {});
  for (int tab : {3, 4, 1}) {
    s.live->Tab(tab)->click();
    RunDeferredDeletes();
    s.PageTab(QStringLiteral("GAME"))->click();
    ASSERT_TRUE(s.BackAtTheGame());
  }
  s.shell.manager->closeGameScreen();
  RunDeferredDeletes();
  ASSERT_EQ(s.shell.CurrentId(), ScreenId::kHome);
  s.shell.bar->BackSlot();
  RunDeferredDeletes();
  EXPECT_EQ(s.shell.CurrentId(), ScreenId::kRoster);
  EXPECT_TRUE(s.shell.manager->OpenDialogs().isEmpty());
}
