// The league news refresh of league 0 on a played season of the shipped world: a season of its
// messages listed under "All Messages", the newest shown.
#include <benchmark/benchmark.h>

#include <QWidget>

#include "fixtures/fixture_world.h"
#include "fixtures/shippedseason_world.h"
#include "ui/screens/manager/leaguenewsscreen.h"
#include "ui/shell/contentarea.h"
#include "ui/widgets/tables/table.h"
#include "world/leagues/league.h"
#include "world/records/store/worldlists.h"

namespace {

void BM_LeagueNewsFill(benchmark::State& state) {
  static FixtureWorld world;
  static const ShippedSeasonWorld season = BuildShippedSeasonWorld(world);
  if (!season.error.isEmpty()) {
    state.SkipWithError(qPrintable(season.error));
    return;
  }
  g_CurrentLeague = quint16(season.league->id);
  g_ContentLeft = 0;
  g_ContentTop = 0;
  g_ContentWidth = 1280;
  g_ContentHeight = 633;
  QWidget window;
  window.resize(1280, 633);
  auto* screen = new LeagueNewsScreen(&window);
  for (auto _ : state) screen->updateScreen();
  state.counters["rows"] = screen->rowCount;
}
BENCHMARK(BM_LeagueNewsFill)->Unit(benchmark::kMillisecond);

}  // namespace
