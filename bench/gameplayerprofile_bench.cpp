// The profile page of the player's profile over a live game on the played shipped season, for the
// skater with the most season lines there, given ten earlier regular seasons with his club: one
// updateScreen with the pending layout and paint, under the built skin, pinned to one core. Prints
// the mean time per update; the aim is under 50 ms. Then the complete history and the Basic career
// of the most-travelled skater (most transactions and deals), the same way; the aim is under 100 ms.
#include <benchmark/benchmark.h>

#include <cstdio>

#include "bench/shippedclubbench.h"
#include "ui/screens/player/gamereportplayerstatsscreen.h"
#include "ui/widgets/tables/table.h"
#include "world/gm/tradehistory.h"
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

// His own entries and the deals that name him.
int Moves(const CPlayer* p) {
  int moves = p->transactionHistory.size();
  for (const CTradeHistoryEntry* deal : qAsConst(g_TradeHistoryList))
    if (deal && deal->InvolvesPlayer(p, true, false)) ++moves;
  return moves;
}

CPlayer* MostTravelled() {
  CPlayer* best = nullptr;
  int bestMoves = -1;
  for (CPlayer* p : qAsConst(g_PlayerList)) {
    if (!p || !p->IsSkater() || !GetTeamByIndex(p->GetTeamIndex())) continue;
    const int moves = Moves(p);
    if (moves > bestMoves) {
      best = p;
      bestMoves = moves;
    }
  }
  return best;
}

// Page 6 (complete history) or 5 (Basic career, regular season).
void BM_GamePlayerProfileStatsPage(benchmark::State& state) {
  const int page = int(state.range(0));
  ShippedClubBench bench(BuildShippedSeasonWorld, 533);
  if (!bench.Ready(state)) return;
  CPlayer* traveller = MostTravelled();
  if (!bench.SelectVeteran(state, traveller)) return;
  auto* screen = new GameReportPlayerstatsScreen(&bench.window);
  page == 6 ? screen->openHistorySlot() : screen->openCareerStatsSlot();
  const double ms = bench.TimeRefresh(state, screen);
  const Table* table = page == 6 ? screen->historyTables[1] : screen->careerTable;
  std::printf(
      "In-game profile %s on the shipped season (%d transactions and deals, %d season lines, %d deals "
      "searched; %d rows): %.3f ms per update%s\n",
      page == 6 ? "complete history" : "Basic career", Moves(traveller), int(traveller->skaterSeasonLines.size()),
      int(g_TradeHistoryList.size()), table->topLevelItemCount(), ms, ms >= 100.0 ? "  ** over 100 ms **" : "");
}

}  // namespace

BENCHMARK(BM_GamePlayerProfileStatsPage)->Unit(benchmark::kMillisecond)->Iterations(30)->Arg(6)->Arg(5);
BENCHMARK(BM_GamePlayerProfilePage)->Unit(benchmark::kMillisecond)->Iterations(30);
