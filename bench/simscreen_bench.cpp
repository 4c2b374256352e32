// The simulation screen on the shipped world "Majors.quick" after a week: a full refresh (leaders,
// standings, news), which the run makes once a day, and an animation tick, which it makes at most
// every 100 ms. Both print their mean time per call. The window is not shown: painting is not
// counted.
#include <benchmark/benchmark.h>

#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QWidget>
#include <cstdio>
#include <memory>

#include "fixtures/fixture_world.h"
#include "fixtures/shippedweek_world.h"
#include "support/scoped_settings.h"
#include "support/test_paths.h"
#include "ui/screens/simulation/simscreen.h"
#include "ui/shell/basescreen.h"
#include "ui/shell/screenstate.h"
#include "world/helper/helper.h"
#include "world/records/base/folders.h"
#include "world/records/database/database.h"
#include "world/records/store/worldlists.h"

namespace {

// The week world with a screen over a 1280 x 768 window; built once for both benchmarks.
struct WeekScreen {
  WeekScreen() {
    g_FolderList[VKR_PREF_DATA] = prefs.path();
    week = BuildShippedWeekWorld(world, 7, true);
    if (!week.error.isEmpty()) return;
    helper = std::make_unique<CHelper>();
    g_CHelper = helper.get();
    g_FolderList[VKR_APP] = BuildDataDir() + QStringLiteral("/..");
    LoadSimAnimationFrames();
    g_ScreenWidth = 1280;
    g_ScreenHeight = 768;
    g_UpperAreaHeight = kUpperAreaHeight;
    g_ContentLeft = 0;
    g_ContentTop = kUpperAreaHeight;
    g_ContentWidth = 1280;
    g_ContentHeight = 768 - kUpperAreaHeight;
    window.resize(1280, 768);
    screen = new SimScreen(&window);
  }
  ~WeekScreen() {
    delete screen;
    g_CHelper = nullptr;
    if (g_Database) {
      g_Database->CloseGame(false);
      delete g_Database;
      g_Database = nullptr;
    }
  }
  QTemporaryDir prefs;
  FixtureWorld world;
  ScopedSettings settings;
  ShippedWeekWorld week;
  std::unique_ptr<CHelper> helper;
  QWidget window;
  SimScreen* screen = nullptr;
};

// Built by the first benchmark that runs and dropped by the last one, while the application lives.
WeekScreen* g_week = nullptr;
WeekScreen& Shared() {
  if (!g_week) g_week = new WeekScreen;
  return *g_week;
}
void DropShared() {
  delete g_week;
  g_week = nullptr;
}

void Run(benchmark::State& state, bool standings, bool animationOnly, const char* what) {
  WeekScreen& s = Shared();
  if (!s.week.error.isEmpty()) {
    state.SkipWithError(s.week.error.toUtf8().constData());
    return;
  }
  QElapsedTimer clock;
  qint64 total = 0;
  qint64 calls = 0;
  for (auto _ : state) {
    clock.start();
    s.screen->UpdateSimScreen(standings, animationOnly);
    total += clock.nsecsElapsed();
    ++calls;
  }
  std::printf("SimScreen %s on Majors.quick after a week: %.1f us per call\n", what,
              calls ? total / 1e3 / double(calls) : 0.0);
}

void BM_SimScreenFullRefresh(benchmark::State& state) { Run(state, true, false, "full refresh"); }
void BM_SimScreenAnimationTick(benchmark::State& state) {
  Run(state, false, true, "animation tick");
  DropShared();
}

}  // namespace

BENCHMARK(BM_SimScreenFullRefresh)->Unit(benchmark::kMillisecond)->Iterations(50);
BENCHMARK(BM_SimScreenAnimationTick)->Unit(benchmark::kMicrosecond)->Iterations(2000);
