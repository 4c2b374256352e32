// Whole games of the match engine between the two 20-player clubs of the engine fixture, one game
// per iteration: in the background (commentary and trace off) and with commentary on, as a live
// game has it.
#include <benchmark/benchmark.h>

#include "fixtures/fixture_world.h"
#include "sim/sim.h"
#include "world/records/base/random.h"
#include "world/records/game.h"
#include "world/records/leaguerules.h"

namespace {
int g_steps = 0;

QStringList CountedPlayStep(CSim& sim) {
  ++g_steps;
  return sim.PlayStep();
}

struct EngineBench {
  FixtureWorld world;
  EngineGame g = world.BuildEngineGame();

  EngineBench() {
    GiveEngineClubsTeamLines(g);
    g.rules->overtimeLength = 5;
    g.rules->penaltyShots = 3;
    world.Sim().stepOverrides.playStep = CountedPlayStep;
    RandSeedValue(2014);
    g_steps = 0;
  }
  void ResetGame() {
    g.game->homeGoals = g.game->awayGoals = 0;
    qDeleteAll(g.game->events);
    g.game->events.clear();
  }
};

void Report(benchmark::State& state) {
  state.counters["steps/game"] = benchmark::Counter(g_steps, benchmark::Counter::kAvgIterations);
}

void BM_BackgroundGame(benchmark::State& state) {
  EngineBench bench;
  CSim& sim = bench.world.Sim();
  for (auto _ : state) {
    bench.ResetGame();
    if (!sim.SimGame(bench.g.league, bench.g.game, nullptr)) state.SkipWithError("the game was not set up");
  }
  Report(state);
}

// The live screen's loop: the three step calls, every line kept.
void BM_CommentaryGame(benchmark::State& state) {
  EngineBench bench;
  CSim& sim = bench.world.Sim();
  for (auto _ : state) {
    bench.ResetGame();
    if (!sim.StartGame(bench.g.league, bench.g.game, nullptr)) state.SkipWithError("the game was not set up");
    sim.CommentaryEnabled = true;
    QStringList lines;
    for (int step = 0; step < CSim::kMaxGameSteps && sim.Clock != -1; ++step) {
      lines << sim.PreStep();
      lines << CountedPlayStep(sim);
      if (sim.Clock != -1) lines << sim.PostStep();
    }
    sim.EndGame(true);
    benchmark::DoNotOptimize(lines);
  }
  Report(state);
}
}  // namespace

BENCHMARK(BM_BackgroundGame)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CommentaryGame)->Unit(benchmark::kMicrosecond);
