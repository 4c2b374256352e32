// The standings screen's refresh on the largest league of the shipped world "Majors.quick" as a
// new game: the default view (by division where the league has divisions) built from the league's
// records, pinned to one core. Prints the mean time per refresh; it must stay under 30 ms. The
// window is not shown.
#include <benchmark/benchmark.h>

#include <QTemporaryDir>
#include <QWidget>
#include <cstdio>

#include "bench/benchtiming.h"
#include "bench/widgetbench.h"
#include "fixtures/fixture_world.h"
#include "fixtures/shippedweek_world.h"
#include "support/scoped_settings.h"
#include "ui/screens/team/standingsscreen.h"
#include "ui/shell/basescreen.h"
#include "ui/shell/screenstate.h"
#include "ui/widgets/tables/table.h"
#include "world/leagues/league.h"
#include "world/records/base/folders.h"
#include "world/records/database/database.h"
#include "world/records/store/worldlists.h"

namespace {

void BM_StandingsRefresh(benchmark::State& state) {
  PinToOneCore();
  QTemporaryDir prefs;
  g_FolderList[VKR_PREF_DATA] = prefs.path();
  FixtureWorld world;
  ScopedSettings settings;
  ShippedWeekWorld shipped = BuildShippedWeekWorld(world, 0);
  if (!shipped.error.isEmpty()) {
    state.SkipWithError(shipped.error.toUtf8().constData());
    return;
  }
  const CLeague* largest = nullptr;
  for (const CLeague* league : g_LeagueList)
    if (league && (!largest || league->GetTeamCount(-1, -1) > largest->GetTeamCount(-1, -1))) largest = league;
  if (!largest) {
    state.SkipWithError("no league");
    return;
  }
  g_CurrentLeague = quint16(largest->id);
  UseBenchScreenArea(533);
  QWidget window;
  window.resize(1280, 533);
  auto* screen = new StandingsScreen(&window);
  const double ms = MeanMsPerIteration(state, [&] { screen->updateScreen(); });
  std::printf("Standings of %s on Majors.quick (%d teams, view %d, %d rows): %.2f ms per refresh%s\n",
              qPrintable(largest->name), int(largest->GetTeamCount(-1, -1)), int(screen->view),
              screen->table->topLevelItemCount(), ms, ms < 30.0 ? "" : "  ** over 30 ms **");
  delete screen;
  CloseBenchGame();
}

}  // namespace

BENCHMARK(BM_StandingsRefresh)->Unit(benchmark::kMillisecond)->Iterations(20);
