// One background game of the step loop from the opening faceoff to its end, between two
// 20-player clubs, with stand-in events that take three seconds each and score nothing (the
// event handlers are not played yet).
#include <benchmark/benchmark.h>

#include "fixtures/fixture_world.h"
#include "sim/sim.h"
#include "world/records/base/random.h"
#include "world/records/game.h"
#include "world/records/leaguerules.h"

namespace {
int g_steps = 0;

QString QuietEvent(CSim& sim, int code, int, bool) {
  sim.EventSeconds += 3;
  if (code == kEventShot || code == kEventOffside || code == kEventFrozenPuck || code == kEventPuckOverGlass ||
      code == kEventIcing || RandUnit() < 0.1)
    sim.restartKind = 10;
  return {};
}

QStringList CountedPlayStep(CSim& sim) {
  ++g_steps;
  return sim.PlayStep();
}

void BM_BackgroundGame(benchmark::State& state) {
  FixtureWorld world;
  EngineGame g = world.BuildEngineGame();
  GiveEngineClubsTeamLines(g);
  CSim& sim = world.Sim();
  g.rules->overtimeLength = 5;
  g.rules->penaltyShots = 3;
  sim.playOverrides.runEvent = QuietEvent;
  sim.stepOverrides.playStep = CountedPlayStep;
  RandSeedValue(2014);
  g_steps = 0;
  for (auto _ : state) {
    g.game->homeGoals = g.game->awayGoals = 0;
    if (!sim.SimGame(g.league, g.game, nullptr)) state.SkipWithError("the game was not set up");
  }
  state.counters["steps/game"] = benchmark::Counter(g_steps, benchmark::Counter::kAvgIterations);
  state.counters["steps/s"] = benchmark::Counter(g_steps, benchmark::Counter::kIsRate);
}
}  // namespace

BENCHMARK(BM_BackgroundGame)->Unit(benchmark::kMicrosecond);
