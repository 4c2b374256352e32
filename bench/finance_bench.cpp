// The finance screen's refresh on the played season of the shipped world for a club of league 0
// run by a human manager, under the built skin, pinned to one core: every label of the nine
// panels and the walk of the league's schedule and post-season for the home takings, with the
// pending layout and paint of the shown window. Prints the mean time per refresh.
#include <benchmark/benchmark.h>

#include <cstdio>

#include "bench/shippedclubbench.h"
#include "ui/screens/manager/financescreen.h"
#include "world/leagues/league.h"
#include "world/records/store/worldlists.h"
#include "world/staff/personal.h"
#include "world/teams/hometakings.h"
#include "world/teams/team.h"

namespace {

void BM_FinanceRefresh(benchmark::State& state) {
  ShippedClubBench bench(BuildShippedSeasonWorld, 633);
  if (!bench.Ready(state)) return;
  g_CurrentManager = quint16(bench.world.AddHumanManager(g_SelectedTeam)->id);
  const HomeGameTakings takings = SumHomeGameTakings(*GetTeamByIndex(g_SelectedTeam));
  const double ms = bench.TimeRefresh(state, new FinanceScreen(&bench.window));
  std::printf("Finance refresh (%d schedule games, %d home games counted): %.3f ms\n",
              bench.season.league->GetScheduleSize(), takings.games, ms);
}

}  // namespace

BENCHMARK(BM_FinanceRefresh)->Unit(benchmark::kMillisecond)->Iterations(50);
