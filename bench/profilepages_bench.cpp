// The player profile's ratings (1), scouting report (2), contract (3), season (4), career (5),
// history (6) and game-log (7) pages on the played shipped season, for the skater with the
// longest career there (most season lines, then most game lines), given ten earlier regular seasons with his club as
// the page-0 bench does: one updateScreen of the page with the pending layout and paint, under the built skin, pinned
// to one core. Prints the mean time per update; the history page's aim is under 100 ms.
#include <benchmark/benchmark.h>

#include <cstdio>

#include "bench/shippedclubbench.h"
#include "ui/screens/player/playerinfoscreen.h"
#include "ui/shell/screenstate.h"
#include "ui/widgets/tables/table.h"
#include "world/players/player.h"
#include "world/records/store/worldlists.h"
#include "world/records/store/worldstate.h"
#include "world/teams/team.h"

namespace {

CPlayer* LongestCareer() {
  CPlayer* best = nullptr;
  auto length = [](const CPlayer* p) {
    return qMakePair(p->skaterSeasonLines.size() + p->transactionHistory.size(), p->skaterGameLines.size());
  };
  for (CPlayer* p : qAsConst(g_PlayerList))
    if (p && p->IsSkater() && GetTeamByIndex(p->GetTeamIndex()) && (!best || length(p) > length(best))) best = p;
  return best;
}

void BM_ProfilePage(benchmark::State& state) {
  const int page = int(state.range(0));
  ShippedClubBench bench(BuildShippedSeasonWorld, 533);
  if (!bench.Ready(state)) return;
  CPlayer* veteran = LongestCareer();
  if (!bench.SelectVeteran(state, veteran)) return;
  auto* screen = new PlayerInfoScreen(&bench.window, false, page);
  const double ms = bench.TimeRefresh(state, screen);
  const Table* tables[] = {screen->contractTables[0], screen->contractTables[0], screen->contractTables[1],
                           screen->seasonTables[0],   screen->careerTable,       screen->historyTables[1],
                           screen->gameLogTable};
  std::printf(
      "Profile page %d on the shipped season (%d season lines, %d game lines, %d transactions, %d deals "
      "searched; %d rows): %.3f ms per update%s\n",
      page, int(veteran->skaterSeasonLines.size()), int(veteran->skaterGameLines.size()),
      int(veteran->transactionHistory.size()), int(g_TradeHistoryList.size()), tables[page - 1]->topLevelItemCount(),
      ms, page == 6 && ms >= 100.0 ? "  ** over 100 ms **" : "");
}

}  // namespace

BENCHMARK(BM_ProfilePage)->Unit(benchmark::kMillisecond)->Iterations(30)->DenseRange(1, 7);
