// The two game-day builds, pinned to one core, each with a target of 100 ms: the box score of
// the finished engine fixture game (36 listed skaters) at a content width of 1280, built from
// scratch as the screen builds it; and the game preview's refresh for the manager's next game of
// the shipped world "Majors.quick" after its first week, set up as a live game. Prints the mean
// time of each. The windows are not shown.
#include <benchmark/benchmark.h>

#include <QElapsedTimer>
#include <cstdio>

#include "bench/benchtiming.h"
#include "bench/widgetbench.h"
#include "fixtures/fixture_world.h"
#include "fixtures/gameday_world.h"
#include "fixtures/shippedweek_world.h"
#include "sim/sim.h"
#include "support/scoped_settings.h"
#include "ui/screens/gameday/boxscorelabel.h"
#include "ui/screens/gameday/gamepreviewscreen.h"
#include "ui/shell/gamestart.h"
#include "world/leagues/league.h"
#include "world/players/player.h"
#include "world/records/base/folders.h"
#include "world/records/game.h"
#include "world/records/store/worldlists.h"
#include "world/staff/personal.h"
#include "world/teams/team.h"

namespace {

const char* Verdict(double ms) { return ms < 100.0 ? "" : "  ** over 100 ms **"; }

QString AbbreviationOf(int teamIndex) {
  const CTeam* team = GetTeamByIndex(teamIndex);
  return team ? team->abbreviation : QString();
}

void BM_BoxscoreBuild(benchmark::State& state) {
  PinToOneCore();
  FixtureWorld world;
  EngineGame g = PlayEngineGame(world, 2014);
  UseBenchScreenArea(533);
  QElapsedTimer clock;
  qint64 total = 0;
  qint64 builds = 0;
  int skaters = 0;
  for (auto _ : state) {
    clock.start();
    auto* box = new ScrollBoxLabel(nullptr);
    box->leagueIndex = g.league->id;
    box->gameIndex = g.game->id;
    box->tournamentIndex = -1;
    box->SetBoxscore();
    box->setGeometry(0, 53, 1260, box->contentHeight);
    delete box;
    total += clock.nsecsElapsed();
    ++builds;
  }
  for (const CPlayer* p : g.game->dressedPlayers) skaters += p && p->position != 0;
  const double ms = builds ? total / 1e6 / double(builds) : 0.0;
  std::printf("Box score of the engine game (%d dressed skaters): %.2f ms per build%s\n", skaters, ms, Verdict(ms));
}

void BM_GamePreviewRefresh(benchmark::State& state) {
  PinToOneCore();
  BenchShippedWeek bench;
  const ShippedWeekWorld& shipped = bench.week;
  if (!shipped.error.isEmpty()) {
    state.SkipWithError(shipped.error.toUtf8().constData());
    return;
  }
  CTeam* team = shipped.manager ? GetTeamByIndex(shipped.manager->GetTeamIndex()) : nullptr;
  CGame* game = team ? team->GetNextGame() : nullptr;
  CLeague* league = game ? GetLeagueByIndex(game->league) : nullptr;
  // The manager's club takes the computer's lines, as a manager who lets his staff dress the club.
  if (team && game) team->KiSetLines(game);
  const LiveGameStart start = league ? StartScheduledGame(*league, *game, nullptr) : LiveGameStart::kSetupFailed;
  if (start != LiveGameStart::kStarted) {
    state.SkipWithError("no game of the manager's club could be set up");
    CloseBenchGame();
    return;
  }
  UseBenchScreenArea(768);
  auto* screen = new GamePreviewScreen(nullptr);
  const double ms = MeanMsPerIteration(state, [&] { screen->updateScreen(); });
  std::printf("Game preview of %s at %s in %s (%d games in the schedule): %.2f ms per refresh%s\n",
              qPrintable(AbbreviationOf(game->awayTeam)), qPrintable(AbbreviationOf(game->homeTeam)),
              qPrintable(league->name), int(league->schedule.size()), ms, Verdict(ms));
  delete screen;
  CloseBenchGame();
}

}  // namespace

BENCHMARK(BM_BoxscoreBuild)->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(BM_GamePreviewRefresh)->Unit(benchmark::kMillisecond)->Iterations(20);
