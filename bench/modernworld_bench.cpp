// The last Continue of the modern-game wizard on the generated master database ("master" of the
// built default data, copied into a scratch custom data folder): the world creation of the
// imported and set-up "Current 2015" world and its quick-start export as "Majors.quick". Reports
// the wall time of the creation with the export, of the export alone, and the longest gap between
// two progress calls (the start and the end of the work included), which the window waits through.
#include <benchmark/benchmark.h>

#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include "bench/progressgaps.h"
#include "fixtures/fixture_world.h"
#include "support/generated_database.h"
#include "world/masterdb/masterimport.h"
#include "world/masterdb/mastersetup.h"
#include "world/masterdb/modernworld.h"
#include "world/masterdb/modernworldfinish.h"
#include "world/records/base/folders.h"
#include "world/records/database/quickstartsave.h"
#include "world/records/store/worldlists.h"
#include "world/records/store/worldstate.h"

namespace {

void BM_CreateModernWorld(benchmark::State& state) {
  QTemporaryDir custom;
  if (!CopyGeneratedDatabase(custom.path())) {
    state.SkipWithError("the master database is not built");
    return;
  }
  const QString database = QDir(custom.path()).filePath(QStringLiteral("database"));
  FixtureWorld world;
  const QString savedCustom = g_FolderList.value(VKR_CUST_DATA);
  g_FolderList[VKR_CUST_DATA] = custom.path();
  const MasterStart start{false, false, 2015};
  GapMeter gaps;
  double exportMs = 0;
  int players = 0;
  bool exported = true;
  QElapsedTimer clock;
  double totalMs = 0;
  QElapsedTimer total;
  for (auto _ : state) {
    // The import and the set-up are the pages before; they are not timed.
    state.PauseTiming();
    world.Reset();
    g_WorldState->Season = 2015;
    g_WorldState->Date = QDate(2015, 8, 15);
    std::unique_ptr<MasterImport> import =
        ImportMasterDatabase(QDir(database).filePath(QStringLiteral("master/master_info.dat")), start, {});
    SetUpMasterWorld(*import, start, {});
    import.reset();
    g_CurrentManager = 0;
    players = g_PlayerList.size();
    state.ResumeTiming();

    total.start();
    gaps.Start();
    exported = CreateModernWorld({start, gaps.Progress()}).exported && exported;
    gaps.Mark();
    totalMs += total.nsecsElapsed() / 1e6;
    // The export once more on the finished world, for its own share.
    clock.start();
    exported = modernworld::ExportQuickstart({start, {}}, QuickstartGamesFolderPath()).exported && exported;
    exportMs += clock.nsecsElapsed() / 1e6;
  }
  const double runs = static_cast<double>(state.iterations());
  totalMs /= runs;
  if (!exported) state.SkipWithError("the quick start was not written");
  state.counters["wall_ms"] = totalMs;
  state.counters["export_ms"] = exportMs / runs;
  state.counters["gap_ms"] = gaps.LongestMs();
  state.counters["world_players"] = players;
  state.SetLabel(gaps.Label());
  world.Reset();
  g_FolderList[VKR_CUST_DATA] = savedCustom;
}
BENCHMARK(BM_CreateModernWorld)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
