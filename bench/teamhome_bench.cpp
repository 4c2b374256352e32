// The team home page's refresh a week into the season that follows the shipped world's played
// one, for a club of league 0, under the built skin, pinned to one core: the season's scoring
// leaders, the nine league rankings, the injuries, the form over the last five games, the farm
// and parent teams, the conference standings and the next games, with the pending layout and
// paint of the shown window. Prints the mean time per refresh.
#include <benchmark/benchmark.h>

#include <cstdio>

#include "bench/shippedclubbench.h"
#include "ui/screens/team/teamhomescreen.h"
#include "ui/widgets/tables/table.h"
#include "world/leagues/league.h"
#include "world/records/store/worldlists.h"
#include "world/teams/team.h"

namespace {

void BM_TeamHomeRefresh(benchmark::State& state) {
  ShippedClubBench bench(BuildShippedSeasonWeekWorld, 533);
  if (!bench.Ready(state)) return;
  g_CurrentLeague = quint16(bench.season.league->id);
  auto* screen = new TeamHomeScreen(&bench.window);
  const double ms = bench.TimeRefresh(state, screen);
  std::printf("Team home refresh (%d players, %d standings rows): %.3f ms\n", int(g_PlayerList.size()),
              screen->standingsTable->topLevelItemCount(), ms);
}

}  // namespace

BENCHMARK(BM_TeamHomeRefresh)->Unit(benchmark::kMillisecond)->Iterations(50);
