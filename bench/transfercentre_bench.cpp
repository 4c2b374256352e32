// The free-agent centre's tables-only refresh (the one a multi-day run asks for between days:
// signings, offers and finances) on the shipped world "Majors.quick" as a new game, pinned to
// one core. Prints the mean time per refresh; it must stay under 100 ms. The window is not shown.
#include <benchmark/benchmark.h>

#include <QTemporaryDir>
#include <QWidget>
#include <cstdio>

#include "bench/benchtiming.h"
#include "bench/widgetbench.h"
#include "fixtures/fixture_world.h"
#include "fixtures/shippedweek_world.h"
#include "support/scoped_settings.h"
#include "ui/screens/transactions/transfercenterscreen.h"
#include "ui/shell/basescreen.h"
#include "ui/shell/screenstate.h"
#include "ui/shell/selection.h"
#include "world/players/player.h"
#include "world/records/base/folders.h"
#include "world/records/database/database.h"
#include "world/records/store/worldlists.h"
#include "world/teams/team.h"

namespace {

void BM_TransferCentreTablesOnly(benchmark::State& state) {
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
  if (!GetTeamByIndex(g_SelectedTeam)) g_SelectedTeam = 0;
  UseBenchScreenArea(633);
  QWidget window;
  window.resize(1280, 633);
  auto* screen = new TransferCenterScreen(&window, true);
  int histories = 0;
  for (const CPlayer* p : g_PlayerList)
    if (p) histories += p->transactionHistory.size();
  const double ms = MeanMsPerIteration(state, [&] { screen->UpdateTransferCenterTables(); });
  std::printf("Transfer centre tables-only refresh on Majors.quick (%d players, %d history entries): %.2f ms%s\n",
              int(g_PlayerList.size()), histories, ms, ms < 100.0 ? "" : "  ** over 100 ms **");
  delete screen;
  CloseBenchGame();
}

}  // namespace

BENCHMARK(BM_TransferCentreTablesOnly)->Unit(benchmark::kMillisecond)->Iterations(20);
