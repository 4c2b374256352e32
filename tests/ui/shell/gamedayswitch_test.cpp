#include <gtest/gtest.h>

#include <QMap>
#include <QPointer>
#include <QPushButton>

#include "fixtures/fixture_world.h"
#include "fixtures/gameday_world.h"
#include "sim/sim.h"
#include "support/run_events.h"
#include "support/scoped_settings.h"
#include "ui/screens/game/gamecontrols.h"
#include "ui/screens/game/gamepanels.h"
#include "ui/screens/game/gamescreen.h"
#include "ui/screens/game/gametacticsscreen.h"
#include "ui/screens/manager/homescreen.h"
#include "ui/shell/basescreen.h"
#include "ui/shell/gamestart.h"
#include "ui/shell/shell_harness.h"
#include "world/leagues/league.h"
#include "world/players/player.h"
#include "world/records/database/database.h"
#include "world/records/game.h"
#include "world/records/statlines.h"
#include "world/records/store/worldlists.h"

TEST(GameDay, OneLiveScreenBesideTheInGameScreensAndTheTopBarBack) {
  FixtureWorld world;
  world.BuildStandardWorld();
  ShellHarness shell;
  shell.EnterGame();
  shell.manager->openGamePreviewScreen();
  EXPECT_EQ(shell.CurrentId(), ScreenId::kGamePreview);
  EXPECT_EQ(g_UpperAreaHeight, 0);
  EXPECT_FALSE(shell.bar->isVisibleTo(shell.manager));

  shell.manager->openGameScreen();
  GameScreen* live = shell.manager->gameScreen;
  ASSERT_TRUE(live);
  EXPECT_FALSE(shell.manager->currentScreen);
  shell.manager->openGameScreen();  // the second call only shows it again
  EXPECT_EQ(shell.manager->gameScreen.data(), live);
  EXPECT_EQ(shell.manager->findChildren<GameScreen*>().size(), 1);

  // The in-game tactics hide the live screen; the way back shows the same one.
  shell.manager->openGameTacticScreen();
  EXPECT_EQ(shell.CurrentId(), GameTacticsScreen::kScreenId);
  EXPECT_FALSE(live->isVisibleTo(shell.manager));
  shell.manager->openGameScreen();
  RunDeferredDeletes();
  EXPECT_EQ(shell.manager->gameScreen.data(), live);
  EXPECT_TRUE(live->isVisibleTo(shell.manager));
  EXPECT_FALSE(shell.manager->currentScreen);

  int simMenuReloads = 0;
  QObject::connect(shell.bar, &UpperArea::ReloadSimMenu, [&] { ++simMenuReloads; });
  shell.manager->closeGameScreen();
  RunDeferredDeletes();
  EXPECT_FALSE(shell.manager->gameScreen);
  EXPECT_EQ(g_UpperAreaHeight, kUpperAreaHeight);
  EXPECT_TRUE(shell.bar->isVisibleTo(shell.manager));
  EXPECT_EQ(shell.CurrentId(), HomeScreen::kScreenId);
  EXPECT_EQ(simMenuReloads, 1);
  EXPECT_TRUE(shell.manager->HandleShortcutKey(Qt::Key_F1));  // the shortcuts work again
}

TEST(GameDay, InGameScreensWithoutALiveGameChangeNothing) {
  FixtureWorld world;
  world.BuildStandardWorld();
  ShellHarness shell;
  shell.EnterGame();
  ScreenBase* home = shell.manager->currentScreen;
  shell.manager->openGameStatsScreen();
  shell.manager->openGameReportScreen();
  shell.manager->openGameLineupScreen();
  shell.manager->openGameTacticScreen();
  shell.manager->openGameReportPlayerstatsScreen();
  RunDeferredDeletes();
  EXPECT_EQ(shell.manager->currentScreen.data(), home);
  EXPECT_TRUE(shell.bar->isVisibleTo(shell.manager));
}

namespace {
// Game lines of the game in the player's skater lines: one for a skater who played it.
int SkaterLinesOf(const CPlayer& player, const CGame& game) {
  int lines = 0;
  for (const CSkaterGameLine* line : player.skaterGameLines)
    lines += line->gameId == quint16(game.id) && line->league == quint16(game.league);
  return lines;
}
// Games in all his skater season lines.
int SeasonGames(const CPlayer& player) {
  int games = 0;
  for (const CSkaterStatLine* line : player.skaterSeasonLines) games += line->gamesPlayed;
  return games;
}
// The live game screen opened on the engine's live game and played at full speed into its first
// period until three shots are on goal, then stopped; null when that failed.
GameScreen* PlayIntoTheFirstPeriod(ShellHarness& shell, const CGame& game) {
  shell.manager->openGamePreviewScreen();
  shell.manager->openGameScreen();
  QPointer<GameScreen> live = shell.manager->gameScreen;
  if (!live) return nullptr;
  const GameMenuBox* menu = live->Panels().menu;
  menu->PlayButton()->click();
  if (!RunEventsUntil([&] { return !live->LineRecords().isEmpty(); })) return nullptr;
  menu->SimPeriodEndButton()->click();  // the rest of the period at timer interval 0
  const auto shots = [&] { return game.CountShotsOnGoal(true) + game.CountShotsOnGoal(false); };
  if (!RunEventsUntil([&] { return shots() >= 3 || !live->IsRunning(); })) return nullptr;
  if (live->IsRunning()) menu->StopButton()->click();
  const bool midPeriod = g_CSim->Period == 0 && g_CSim->Clock > 0 && !live->IsRunning();
  return midPeriod ? live.data() : nullptr;
}
}  // namespace

// A live game in its first period: the window's close request leaves it as it is; loading a
// game (here its own save) saves and closes the open one first, and the engine has played the
// rest by then. The loaded game has one box score: its events, its score and its players'
// lines agree, and nothing of it is counted twice.
TEST(GameDay, ALiveGameLeftMidPeriodIsSavedPlayedOutWithOneBoxScore) {
  ScopedSettings settings;
  FixtureWorld world;
  EngineGame g = StartEngineGame(world);
  world.SetWorldDate(g.game->date);
  world.OpenGame(QStringLiteral("livesave"));
  CGame* game = g.game;
  const int gameId = game->id;
  const int leagueId = g.league->id;
  const int homeId = game->homeTeam;
  const QString name = g_Database->GetGameName();
  ShellHarness shell;
  shell.EnterGame();
  ASSERT_TRUE(g_CSim->IsLiveGameOpen());
  QMap<int, int> seasonGames;  // each dressed skater's season games, this one counted at set-up
  for (const CPlayer* p : game->dressedPlayers)
    if (p->IsSkater()) seasonGames[p->id] = SeasonGames(*p);

  QPointer<GameScreen> live = PlayIntoTheFirstPeriod(shell, *game);
  ASSERT_TRUE(live);
  const auto shots = [&] { return game->CountShotsOnGoal(true) + game->CountShotsOnGoal(false); };
  const int shotsSoFar = shots();

  shell.manager->openCloseGameDialog();
  EXPECT_EQ(shell.TopDialogTitle(), QStringLiteral("Attention!"));
  shell.manager->closeDialog();
  EXPECT_TRUE(shell.manager->gameScreen);
  EXPECT_FALSE(game->played);
  EXPECT_EQ(shots(), shotsSoFar);

  shell.manager->loadGame(name);
  RunDeferredDeletes();
  ASSERT_TRUE(g_Database) << qPrintable(shell.TopDialogText());
  EXPECT_FALSE(live);
  EXPECT_FALSE(shell.manager->gameScreen);
  EXPECT_EQ(shell.CurrentId(), HomeScreen::kScreenId);
  EXPECT_FALSE(g_CSim->IsLiveGameOpen());
  CLeague* league = GetLeagueByIndex(leagueId);
  ASSERT_NE(league, nullptr);
  game = league->GetScheduleGame(gameId);
  ASSERT_NE(game, nullptr);
  ASSERT_TRUE(game->played);
  EXPECT_GE(shots(), shotsSoFar);
  EXPECT_EQ(StartScheduledGame(*league, *game, nullptr), LiveGameStart::kSetupFailed);  // not again

  int goals[2] = {0, 0};
  for (const CGameEvent* event : game->events)
    if (event->kind == 2) ++goals[event->team == homeId ? 1 : 0];
  EXPECT_EQ(goals[1], game->homeGoals);
  EXPECT_EQ(goals[0], game->awayGoals);
  int lineGoals[2] = {0, 0};
  int lineShots[2] = {0, 0};
  for (const CPlayer* p : qAsConst(g_PlayerList)) {
    if (!seasonGames.contains(p->id)) continue;
    EXPECT_EQ(SkaterLinesOf(*p, *game), 1) << qPrintable(p->GetFullName());
    EXPECT_EQ(SeasonGames(*p), seasonGames.value(p->id)) << qPrintable(p->GetFullName());
    const CSkaterGameLine* line = p->FindSkaterGameLine(quint16(game->league), -1, quint16(game->id));
    ASSERT_NE(line, nullptr);
    const int side = p->team == homeId ? 1 : 0;
    lineGoals[side] += line->goals;
    lineShots[side] += line->shots;
  }
  EXPECT_EQ(lineGoals[1], game->homeGoals);
  EXPECT_EQ(lineGoals[0], game->awayGoals);
  EXPECT_EQ(lineShots[1], game->CountShotsOnGoal(true));
  EXPECT_EQ(lineShots[0], game->CountShotsOnGoal(false));
}

// The other roads out of a live game in its first period: the game is played out, booked once,
// and no live game is left to be saved or played again.
TEST(GameDay, EveryRoadOutOfALiveGamePlaysItOut) {
  const struct {
    const char* name;
    void (*leave)(BaseScreen& manager);
  } roads[] = {
      {"the home screen", [](BaseScreen& m) { m.openHomeScreen(false); }},
      {"the start screen", [](BaseScreen& m) { m.openStartScreenFromGame(); }},
  };
  for (const auto& road : roads) {
    ScopedSettings settings;
    FixtureWorld world;
    EngineGame g = StartEngineGame(world);
    ShellHarness shell;
    shell.EnterGame();
    QPointer<GameScreen> live = PlayIntoTheFirstPeriod(shell, *g.game);
    ASSERT_TRUE(live) << road.name;
    const quint16 goals = g.game->homeGoals + g.game->awayGoals;
    road.leave(*shell.manager);
    RunDeferredDeletes();
    EXPECT_FALSE(live) << road.name;
    EXPECT_FALSE(g_CSim->IsLiveGameOpen()) << road.name;
    EXPECT_TRUE(g.game->played) << road.name;
    EXPECT_EQ(g_CSim->Clock, -1) << road.name;
    EXPECT_GE(g.game->homeGoals + g.game->awayGoals, goals) << road.name;
  }
}

// A live game set up and left at its preview, started again: the same game goes on, its set-up
// not repeated (each dressed skater has this game once in his season games).
TEST(GameDay, ALiveGameStartedAgainFromItsPreviewIsSetUpOnce) {
  FixtureWorld world;
  EngineGame g = StartEngineGame(world);
  QMap<int, int> seasonGames;
  for (const CPlayer* p : g.game->dressedPlayers)
    if (p->IsSkater()) seasonGames[p->id] = SeasonGames(*p);
  ASSERT_FALSE(seasonGames.isEmpty());
  EXPECT_EQ(StartScheduledGame(*g.league, *g.game, nullptr), LiveGameStart::kStarted);
  EXPECT_TRUE(g_CSim->IsLiveGameOpen());
  EXPECT_EQ(g_CSim->Clock, g_CSim->PeriodLength);
  for (const CPlayer* p : g.game->dressedPlayers) {
    if (!seasonGames.contains(p->id)) continue;
    EXPECT_EQ(SeasonGames(*p), seasonGames.value(p->id)) << qPrintable(p->GetFullName());
  }
}
