// "Current 2015" of the modern-game wizard on the generated master database ("master" of the
// built default data, over 20,000 player records): the import, then the season set-up. Reports
// the wall time of each and the longest gap between two progress calls (the start and the end of
// the work included), which the wizard's window waits through.
#include <benchmark/benchmark.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>

#include "bench/benchtiming.h"
#include "bench/progressgaps.h"
#include "fixtures/fixture_world.h"
#include "support/test_paths.h"
#include "world/masterdb/masterformat.h"
#include "world/masterdb/masterimport.h"
#include "world/masterdb/mastersetup.h"
#include "world/records/base/folders.h"
#include "world/records/store/worldlists.h"
#include "world/records/store/worldstate.h"

namespace {

QString DefaultData() { return QDir(QDir(BuildDataDir()).filePath(QStringLiteral("../default_data"))).absolutePath(); }

void BM_Current2015(benchmark::State& state) {
  const QString info = QDir(DefaultData()).filePath(QStringLiteral("database/master/master_info.dat"));
  if (!QFileInfo::exists(info)) {
    state.SkipWithError("the master database is not built");
    return;
  }
  FixtureWorld world;
  const QString savedCustom = g_FolderList.value(VKR_CUST_DATA);
  g_FolderList[VKR_CUST_DATA] = DefaultData();
  const MasterStart start{false, false, 2015};
  GapMeter importGaps, setUpGaps;
  double importMs = 0, setUpMs = 0;
  int players = 0, records = 0;
  QElapsedTimer clock;
  const double totalMs = MeanMsPerIteration(state, [&] {
    world.Reset();
    g_WorldState->Season = 2015;
    g_WorldState->Date = QDate(2015, 8, 15);
    clock.start();
    importGaps.Start();
    std::unique_ptr<MasterImport> import = ImportMasterDatabase(info, start, importGaps.Progress());
    importGaps.Mark();
    importMs += clock.nsecsElapsed() / 1e6;
    records = import->players.size();
    clock.start();
    setUpGaps.Start();
    SetUpMasterWorld(*import, start, setUpGaps.Progress());
    setUpGaps.Mark();
    setUpMs += clock.nsecsElapsed() / 1e6;
    players = g_PlayerList.size() + g_RetiredPlayerList.size();
  });
  const double runs = static_cast<double>(state.iterations());
  state.counters["wall_ms"] = totalMs;
  state.counters["import_ms"] = importMs / runs;
  state.counters["setup_ms"] = setUpMs / runs;
  state.counters["import_gap_ms"] = importGaps.LongestMs();
  state.counters["setup_gap_ms"] = setUpGaps.LongestMs();
  state.counters["player_records"] = records;
  state.counters["world_players"] = players;
  state.SetLabel("import " + importGaps.Label() + ", set-up " + setUpGaps.Label());
  world.Reset();
  g_FolderList[VKR_CUST_DATA] = savedCustom;
}
BENCHMARK(BM_Current2015)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
