// What one letter typed into the top bar's search costs a week into the season that follows the
// shipped world's played one, under the built skin, pinned to one core: the name search over the
// active players for "a" and the search screen's refill of its hits in the info layout, with the
// pending layout and paint of the shown window. Prints the mean time per search.
#include <benchmark/benchmark.h>

#include <cstdio>

#include "bench/shippedclubbench.h"
#include "ui/screens/playeredit/searchscreen.h"
#include "ui/widgets/tables/playertable.h"
#include "world/players/playersearch.h"
#include "world/records/store/worldlists.h"

namespace {

void BM_TopBarOneLetterSearch(benchmark::State& state) {
  ShippedClubBench bench(BuildShippedSeasonWeekWorld, 533);
  if (!bench.Ready(state)) return;
  auto* screen = new SearchScreen(&bench.window);
  screen->show();
  QCoreApplication::processEvents();
  const double ms = MeanMsPerIteration(state, [&] {
    RunTopBarPlayerSearch(QStringLiteral("a"));
    screen->updateScreen();
    QCoreApplication::processEvents();
  });
  std::printf("One-letter top-bar search (%d players, %d hits, %d rows): %.3f ms\n", int(g_PlayerList.size()),
              int(g_PlayerSearchResults.size()), screen->table->topLevelItemCount(), ms);
}

}  // namespace

BENCHMARK(BM_TopBarOneLetterSearch)->Unit(benchmark::kMillisecond)->Iterations(20);
