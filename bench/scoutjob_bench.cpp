// The scout job dialog on the shipped world "Majors.quick" as a new game: built for a scout of the
// human manager's club and refreshed once (the region, league and team lists filled from the whole
// world). Prints the mean time per dialog; it must stay under 50 ms. The window is not shown.
#include <benchmark/benchmark.h>

#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QWidget>
#include <cstdio>

#include "bench/widgetbench.h"
#include "fixtures/fixture_world.h"
#include "fixtures/shippedweek_world.h"
#include "support/scoped_settings.h"
#include "ui/screens/staff/addscoutjobdialog.h"
#include "ui/shell/screenstate.h"
#include "world/records/base/folders.h"
#include "world/records/database/database.h"
#include "world/records/store/worldlists.h"
#include "world/staff/personal.h"
#include "world/staff/stafftypes.h"

namespace {

void BM_ScoutJobDialog(benchmark::State& state) {
  QTemporaryDir prefs;
  g_FolderList[VKR_PREF_DATA] = prefs.path();
  FixtureWorld world;
  ScopedSettings settings;
  ShippedWeekWorld shipped = BuildShippedWeekWorld(world, 0);
  if (!shipped.error.isEmpty() || !shipped.manager) {
    state.SkipWithError(shipped.error.isEmpty() ? "no manager" : shipped.error.toUtf8().constData());
    return;
  }
  int scout = -1;
  for (int i = 0; i < g_PersonalList.size() && scout < 0; ++i) {
    const CPersonal* p = g_PersonalList.at(i);
    if (p && p->role == kRoleScout && p->team == shipped.manager->team) scout = i;
  }
  if (scout < 0) scout = g_PersonalList.indexOf(shipped.manager);
  g_ScreenWidth = 1280;
  g_ScreenHeight = 768;
  QWidget window;
  window.resize(1280, 768);
  QElapsedTimer clock;
  qint64 total = 0;
  qint64 calls = 0;
  for (auto _ : state) {
    clock.start();
    auto* dialog = new AddScoutJobDialog(&window, scout, 900, 550, QStringLiteral("Assignment"), QString(),
                                         QStringLiteral("Yes"), QStringLiteral("No"), QString());
    dialog->updateJobDialog();
    total += clock.nsecsElapsed();
    ++calls;
    delete dialog;
  }
  std::printf("Scout job dialog built and refreshed on Majors.quick (%d leagues, %d teams): %.2f ms per dialog\n",
              int(g_LeagueList.size()), int(g_TeamList.size()), calls ? total / 1e6 / double(calls) : 0.0);
  CloseBenchGame();
}

}  // namespace

BENCHMARK(BM_ScoutJobDialog)->Unit(benchmark::kMillisecond)->Iterations(20);
