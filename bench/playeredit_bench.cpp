// The player editor on the played shipped season, under the built skin, pinned to one core: the
// editor built for the first skater of the first club of league 0 (every widget and list filled),
// and SAVE with the widgets unchanged, which writes him back with all that hangs on him and loads
// him again. SAVE runs on the GUI thread without a pause, so its time is the window's longest
// wait; the aim is under 100 ms. Prints the mean time of each.
#include <benchmark/benchmark.h>

#include <cstdio>

#include "bench/shippedclubbench.h"
#include "ui/screens/playeredit/playereditscreen.h"
#include "ui/shell/selection.h"
#include "world/players/player.h"
#include "world/records/store/worldlists.h"
#include "world/staff/personal.h"

namespace {

// A commissioner's turn, editing the club's first skater; false, with the bench skipped, without one.
bool SelectSkater(benchmark::State& state, ShippedClubBench& bench) {
  for (const CPlayer* p : qAsConst(g_PlayerList))
    if (p && p->team == g_SelectedTeam && p->IsSkater()) {
      g_SelectedPlayer = p->id;
      CPersonal* manager = bench.world.AddHumanManager(kNoIndex);
      manager->commissioner = true;
      g_CurrentManager = quint16(manager->id);
      return true;
    }
  state.SkipWithError("no skater on the club");
  return false;
}

void BM_OpenEditor(benchmark::State& state) {
  ShippedClubBench bench(BuildShippedSeasonWorld, 533);
  if (!bench.Ready(state) || !SelectSkater(state, bench)) return;
  const double ms = MeanMsPerIteration(state, [&] { delete new PlayerEditScreen(&bench.window); });
  std::printf("Player editor built on the shipped season (%d players, %d teams, %d leagues): %.3f ms\n",
              int(g_PlayerList.size()), int(g_TeamList.size()), int(g_LeagueList.size()), ms);
}

void BM_SaveUnchanged(benchmark::State& state) {
  ShippedClubBench bench(BuildShippedSeasonWorld, 533);
  if (!bench.Ready(state) || !SelectSkater(state, bench)) return;
  auto* screen = new PlayerEditScreen(&bench.window);
  const double ms = MeanMsPerIteration(state, [&] { screen->saveSlot(); });
  std::printf("Player editor SAVE on the shipped season: %.3f ms per save%s\n", ms,
              ms >= 100.0 ? "  ** over 100 ms **" : "");
}

}  // namespace

BENCHMARK(BM_OpenEditor)->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(BM_SaveUnchanged)->Unit(benchmark::kMillisecond)->Iterations(50);
