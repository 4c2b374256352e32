// Generating 10,000 fictional players for a major junior team, as filling a new fictional
// world does: traits, archetype, potentials, levels, ratings from the template, name,
// development rates and a junior contract each.
#include <benchmark/benchmark.h>

#include "fixtures/fixture_world.h"
#include "fixtures/playergen_world.h"
#include "world/players/player.h"
#include "world/records/base/random.h"
#include "world/records/store/worldlists.h"
#include "world/teams/team.h"

namespace {
constexpr int kPlayers = 10000;

void BM_GenerateFictionalPlayers(benchmark::State& state) {
  FixtureWorld world;
  const PlayerGenWorld w = BuildPlayerGenWorld(world);
  const int firstNew = g_PlayerList.size();
  RandSeedValue(2014);
  for (auto _ : state) {
    for (int i = 0; i < kPlayers; ++i) world.AddPlayer(-1, -1)->GenerateFictionalPlayer(w.majorJuniorTeam->id, 14);
    state.PauseTiming();
    while (g_PlayerList.size() > firstNew) delete g_PlayerList.takeLast();
    state.ResumeTiming();
  }
  state.counters["players"] = kPlayers;
}
}  // namespace

BENCHMARK(BM_GenerateFictionalPlayers)->Unit(benchmark::kMillisecond);
