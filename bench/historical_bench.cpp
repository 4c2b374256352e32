// OK of the historical game dialog for 1967 on the shipped "Historical.quick", the reading
// included: the reading, the options, the set-up of the season and its completion, on one core.
// Reports the wall time and the longest gap between two progress calls, the start and the end of
// the work included: the dialog lets pending events run at every call, so the window stays
// responsive while that gap stays short (under 100 ms).
#include <benchmark/benchmark.h>

#include <QDir>
#include <QElapsedTimer>
#include <memory>

#include "bench/benchtiming.h"
#include "fixtures/fixture_world.h"
#include "support/test_paths.h"
#include "world/fictional/fictionalgame.h"
#include "world/historical/historicalworld.h"
#include "world/records/base/folders.h"
#include "world/records/base/random.h"
#include "world/records/database/database.h"
#include "world/records/injury.h"
#include "world/records/store/worldlists.h"

namespace {

void BM_HistoricalGame1967(benchmark::State& state) {
  const QString custom = QDir(QDir(BuildDataDir()).filePath(QStringLiteral("../default_data"))).absolutePath();
  if (!QDir(custom).exists(QStringLiteral("quickstart_games/Historical.quick"))) {
    state.SkipWithError("Historical.quick is not built");
    return;
  }
  qint64 longest = 0;
  int players = 0;
  int game = 0;
  const double ms = MeanMsPerIteration(state, [&] {
    auto world = std::make_unique<FixtureWorld>();
    g_FolderList[VKR_CUST_DATA] = custom;
    RandSeedValue(1967);
    QElapsedTimer clock;
    clock.start();
    const auto mark = [&] { longest = std::max(longest, clock.restart()); };
    const FictionalProgress progress{[&](int) { mark(); }, [&](int, const QString&) { mark(); }, [&] { mark(); }};
    HistoricalSource source;
    if (ReadHistoricalSource(HistoricalSourceFolder(), InjuryTypesPath(), progress, &source) != HistoricalRead::kRead) {
      state.SkipWithError("the historical world did not load");
      return;
    }
    HistoricalOptions options;
    options.season = 1967;
    CreateFictionalGameFolder(QStringLiteral("Bench %1").arg(game++), &options.folderName);
    StoreHistoricalOptions(source, options);
    SetUpHistoricalWorld(source, options, progress);
    CompleteHistoricalWorld(options, progress);
    mark();
    players = g_PlayerList.size();
    if (g_Database) {
      g_Database->CloseGame(false);
      delete g_Database;
      g_Database = nullptr;
    }
  });
  state.counters["wall_ms"] = ms;
  state.counters["longest_gap_ms"] = static_cast<double>(longest);
  state.counters["players"] = players;
}

}  // namespace

BENCHMARK(BM_HistoricalGame1967)->Unit(benchmark::kMillisecond)->Iterations(3);
