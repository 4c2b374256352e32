// The profile page of the player's profile over a live game on the played shipped season, for the
// skater with the most season lines there, given ten earlier regular seasons with his club: one
// updateScreen with the pending layout and paint, under the built skin, pinned to one core. Prints
// the mean time per update; the aim is under 50 ms.
#include <benchmark/benchmark.h>

#include <cstdio>

#include "bench/shippedclubbench.h"
#include "ui/screens/player/gamereportplayerstatsscreen.h"
#include "ui/widgets/tables/table.h"
#include "world/players/player.h"
#include "world/records/store/worldlists.h"
#include "world/records/store/worldstate.h"
#include "world/teams/team.h"

namespace {

CPlayer* MostSeasonLines() {
  CPlayer* best = nullptr;
  for (CPlayer* p : qAsConst(g_PlayerList))
    if (p && p->IsSkater() && GetTeamByIndex(p->GetTeamIndex()) &&
        (!best || p->skaterSeasonLines.size() > best->skaterSeasonLines.size()))
      best = p;
  return best;
}

void BM_GamePlayerProfilePage(benchmark::State& state) {
  ShippedClubBench bench(BuildShippedSeasonWorld, 533);
  if (!bench.Ready(state)) return;
  CPlayer* veteran = MostSeasonLines();
  if (!bench.SelectVeteran(state, veteran)) return;
  auto* screen = new GameReportPlayerstatsScreen(&bench.window);
  const double ms = bench.TimeRefresh(state, screen);
  std::printf("In-game profile page on the shipped season (%d season lines; %d recent rows): %.3f ms per update%s\n",
              int(veteran->skaterSeasonLines.size()), screen->summaryTable->topLevelItemCount(), ms,
              ms >= 50.0 ? "  ** over 50 ms **" : "");
}

}  // namespace

BENCHMARK(BM_GamePlayerProfilePage)->Unit(benchmark::kMillisecond)->Iterations(30);
