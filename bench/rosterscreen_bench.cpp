// The roster screen's free agents (list mode -5) on the shipped world "Majors.quick" as a new
// game, seen from the first club of its first league: the list filled through the player filter,
// sorted and shown in the player table, pinned to one core, with the posted events delivered
// between refreshes as the event loop does. Prints the mean time per refresh; it must stay under
// 100 ms. The window is shown offscreen and each refresh includes a paint of the table, which
// makes the cell widgets of the rows in view.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QWidget>
#include <cstdio>

#include "bench/widgetbench.h"
#include "fixtures/fixture_world.h"
#include "fixtures/shippedweek_world.h"
#include "support/scoped_settings.h"
#include "ui/screens/roster/rosterscreen.h"
#include "ui/shell/basescreen.h"
#include "ui/shell/screenstate.h"
#include "ui/widgets/tables/playertable.h"
#include "world/players/playerlists.h"
#include "world/records/base/folders.h"
#include "world/records/database/database.h"
#include "world/records/store/worldlists.h"
#include "world/teams/team.h"

namespace {

void BM_RosterFreeAgents(benchmark::State& state) {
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
  for (const CTeam* team : qAsConst(g_TeamList))
    if (team && team->active && team->league == 0) {
      g_SelectedTeam = team->id;
      break;
    }
  UseBenchScreenArea(633);
  QWidget window;
  window.resize(1280, 633);
  window.show();
  auto* screen = new RosterScreen(&window, kListFreeAgents);
  QCoreApplication::sendPostedEvents();
  const int listed = screen->table->topLevelItemCount();
  if (listed == 0) state.SkipWithError("no free agents listed");
  QElapsedTimer clock;
  qint64 total = 0;
  qint64 calls = 0;
  for (auto _ : state) {
    clock.start();
    screen->updateScreen();
    screen->table->grab();
    total += clock.nsecsElapsed();
    ++calls;
    // The event loop runs between two user actions; so it does here, untimed.
    QCoreApplication::sendPostedEvents();
  }
  const double ms = calls ? total / 1e6 / double(calls) : 0.0;
  std::printf("Roster screen free agents on Majors.quick (%d players listed of %d): %.2f ms per refresh%s\n", listed,
              int(g_PlayerList.size()), ms, ms < 100.0 ? "" : "  ** over 100 ms **");
  delete screen;
  CloseBenchGame();
}

}  // namespace

BENCHMARK(BM_RosterFreeAgents)->Unit(benchmark::kMillisecond)->Iterations(20);
