// The team staff page's refresh on the played season of the shipped world for a club of league 0
// run by a human manager, under the built skin, pinned to one core: the key people, the staff
// money, the staff table filled and sorted and the five coaching ratings, with the pending layout
// and paint of the shown window. Prints the mean time per refresh.
#include <benchmark/benchmark.h>

#include <cstdio>

#include "bench/shippedclubbench.h"
#include "ui/screens/staff/teamstaffscreen.h"
#include "ui/widgets/tables/stafftable.h"
#include "world/leagues/league.h"
#include "world/records/store/worldlists.h"
#include "world/staff/personal.h"
#include "world/teams/team.h"

namespace {

void BM_TeamStaffRefresh(benchmark::State& state) {
  ShippedClubBench bench(BuildShippedSeasonWorld, 533);
  if (!bench.Ready(state)) return;
  g_CurrentManager = quint16(bench.world.AddHumanManager(g_SelectedTeam)->id);
  auto* screen = new TeamStaffScreen(&bench.window);
  const double ms = bench.TimeRefresh(state, screen);
  std::printf("Team staff refresh (%d staff in the world, %d on the team): %.3f ms\n", int(g_PersonalList.size()),
              screen->table->topLevelItemCount(), ms);
}

}  // namespace

BENCHMARK(BM_TeamStaffRefresh)->Unit(benchmark::kMillisecond)->Iterations(50);
