// The league statistics' player page ("Stats: Summary" of league 0) a week into the season that
// follows the shipped world's played one, under the built skin, pinned to one core: the season's
// players of the league gathered through the player filter, sorted by the summary's column and
// shown, with the pending layout and paint of the shown window. Prints the mean time per refresh;
// it must stay under 100 ms.
#include <benchmark/benchmark.h>

#include <cstdio>

#include "bench/shippedclubbench.h"
#include "ui/screens/league/leaguestatsscreen.h"
#include "ui/widgets/tables/playertable.h"
#include "world/leagues/league.h"
#include "world/records/store/worldlists.h"

namespace {

void BM_LeagueStatsSummary(benchmark::State& state) {
  ShippedClubBench bench(BuildShippedSeasonWeekWorld, 533);
  if (!bench.Ready(state)) return;
  g_CurrentLeague = quint16(bench.season.league->id);
  auto* screen = new LeagueStatsScreen(&bench.window);
  screen->view = LeagueStatsScreen::kPlayerStats;
  screen->updateScreen();
  const double ms = bench.TimeRefresh(state, screen);
  std::printf("League stats summary of league 0 (%d players listed of %d): %.2f ms per refresh%s\n",
              screen->playerTable->topLevelItemCount(), int(g_PlayerList.size()), ms,
              ms < 100.0 ? "" : "  ** over 100 ms **");
}

}  // namespace

BENCHMARK(BM_LeagueStatsSummary)->Unit(benchmark::kMillisecond)->Iterations(20);
