// The staff market page refilled under "All" for the first club of league 0 on a played season
// of the shipped world: the free staff willing to join collected, the table filled and sorted by
// job.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QWidget>

#include "fixtures/fixture_world.h"
#include "fixtures/shippedseason_world.h"
#include "ui/screens/staff/stafffreeagentsscreen.h"
#include "ui/shell/contentarea.h"
#include "ui/shell/selection.h"
#include "ui/widgets/tables/stafftable.h"
#include "world/records/store/worldlists.h"
#include "world/teams/team.h"

namespace {

void BM_StaffMarketFill(benchmark::State& state) {
  static FixtureWorld world;
  static const ShippedSeasonWorld season = BuildShippedSeasonWorld(world);
  if (!season.error.isEmpty()) {
    state.SkipWithError(qPrintable(season.error));
    return;
  }
  if (const CTeam* club = FirstLeagueClub(season.league)) g_SelectedTeam = club->id;
  g_ContentLeft = 0;
  g_ContentTop = 0;
  g_ContentWidth = 1280;
  g_ContentHeight = 633;
  QWidget window;
  window.resize(1280, 633);
  auto* screen = new StaffFreeAgentsScreen(&window);
  window.show();
  QCoreApplication::processEvents();
  for (auto _ : state) {
    screen->updateScreen();
    QCoreApplication::processEvents();
  }
  state.counters["rows"] = screen->table->topLevelItemCount();
}
BENCHMARK(BM_StaffMarketFill)->Unit(benchmark::kMillisecond);

}  // namespace
