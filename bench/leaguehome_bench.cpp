// The league home's refresh with its transactions view, for league 0 a week into the season that
// follows the shipped world's played one, under the built skin, pinned to one core: the six
// player leaderboards, the eight team rankings, the league's news with the newest message shown,
// and the league's transactions of the last 90 days grouped by date, with the pending layout and
// paint of the shown window. Prints the mean time per refresh.
#include <benchmark/benchmark.h>

#include <cstdio>

#include "bench/shippedclubbench.h"
#include "ui/screens/league/leaguehomescreen.h"
#include "ui/widgets/tables/table.h"
#include "world/leagues/league.h"
#include "world/records/store/worldlists.h"

namespace {

void BM_LeagueHomeTransactions(benchmark::State& state) {
  ShippedClubBench bench(BuildShippedSeasonWeekWorld, 533);
  if (!bench.Ready(state)) return;
  g_CurrentLeague = quint16(bench.season.league->id);
  auto* screen = new LeagueHomeScreen(&bench.window);
  screen->openTransactionsSlot();
  const double ms = bench.TimeRefresh(state, screen);
  std::printf("League home refresh, transactions view (%d players, %d transaction rows, %d news rows): %.3f ms\n",
              int(g_PlayerList.size()), screen->transactionTable->topLevelItemCount(),
              screen->newsTable->topLevelItemCount(), ms);
}

}  // namespace

BENCHMARK(BM_LeagueHomeTransactions)->Unit(benchmark::kMillisecond)->Iterations(50);
