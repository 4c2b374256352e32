// The league history by season of the history fixture's league over twenty past seasons
// (1994-2013) and the running one, 6,699 players behind its leader panels, pinned to one core: one
// fill (the seasons' rows, the champions box and the seven leader panels) with the pending layout
// and paint of the shown screen. Prints the mean time per fill; it must stay under 100 ms.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <cstdio>

#include "bench/benchtiming.h"
#include "bench/widgetbench.h"
#include "fixtures/history_world.h"
#include "ui/screens/history/leaguehistorycareerscreen.h"
#include "ui/widgets/tables/table.h"
#include "world/leagues/league.h"

namespace {

void BM_LeagueHistoryFill(benchmark::State& state) {
  PinToOneCore();
  static FixtureWorld world;
  static const HistoryWorld history = BuildHistoryWorld(world, HistorySize::kBench);
  history.league->isFullLeague = true;
  g_CurrentLeague = quint16(history.league->id);
  UseBenchScreenArea(533);
  QWidget window;
  window.resize(1280, 533);
  auto* screen = new LeagueHistoryCareerScreen(&window);
  window.show();
  QCoreApplication::processEvents();
  const double ms = MeanMsPerIteration(state, [&] {
    screen->updateScreen();
    QCoreApplication::processEvents();
  });
  state.counters["rows"] = screen->main.table->topLevelItemCount();
  std::printf("League history fill (%d seasons, %d players): %.2f ms per fill%s\n",
              screen->main.table->topLevelItemCount(), kBenchHistoryPlayers, ms,
              ms < 100.0 ? "" : "  ** over 100 ms **");
}

}  // namespace

BENCHMARK(BM_LeagueHistoryFill)->Unit(benchmark::kMillisecond)->Iterations(20);
