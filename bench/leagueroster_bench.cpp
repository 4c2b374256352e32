// The league roster's free agents (list mode -5) on the shipped world "Majors.quick" as a new
// game: the list filled through the player filter, sorted and shown in the player table, pinned
// to one core. Prints the mean time per refresh; it must stay under 100 ms. The window is not
// shown.
#include <benchmark/benchmark.h>

#include <QTemporaryDir>
#include <QWidget>
#include <cstdio>

#include "bench/benchtiming.h"
#include "bench/widgetbench.h"
#include "fixtures/fixture_world.h"
#include "fixtures/shippedweek_world.h"
#include "support/scoped_settings.h"
#include "ui/screens/league/leaguerosterscreen.h"
#include "ui/shell/basescreen.h"
#include "ui/shell/screenstate.h"
#include "world/players/playerlists.h"
#include "world/records/base/folders.h"
#include "world/records/database/database.h"
#include "world/records/store/worldlists.h"

namespace {

void BM_LeagueRosterFreeAgents(benchmark::State& state) {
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
  UseBenchScreenArea(633);
  QWidget window;
  window.resize(1280, 633);
  auto* screen = new LeagueRosterScreen(&window, kListFreeAgents);
  const int listed = g_PlayerBrowseList.size();
  const double ms = MeanMsPerIteration(state, [&] { screen->updateScreen(); });
  std::printf("League roster free agents on Majors.quick (%d players listed of %d): %.2f ms per refresh%s\n", listed,
              int(g_PlayerList.size()), ms, ms < 100.0 ? "" : "  ** over 100 ms **");
  delete screen;
  CloseBenchGame();
}

}  // namespace

BENCHMARK(BM_LeagueRosterFreeAgents)->Unit(benchmark::kMillisecond)->Iterations(20);
