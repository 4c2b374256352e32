// Save as on the game of the shipped quick start "Majors.quick": the open game's folder copied into
// a new game folder and the whole world saved there.
#include <benchmark/benchmark.h>

#include <QDir>

#include "bench/widgetbench.h"
#include "fixtures/fixture_world.h"
#include "support/test_paths.h"
#include "world/records/base/folders.h"
#include "world/records/database/database.h"
#include "world/records/database/gamefiles.h"
#include "world/records/database/quickstartgame.h"
#include "world/records/store/worldlists.h"

namespace {

void BM_SaveAsShippedWorld(benchmark::State& state) {
  FixtureWorld world;
  const QString built = QDir(BuildDataDir()).filePath(QStringLiteral("../default_data"));
  if (!QDir(built).exists(QStringLiteral("quickstart_games/Majors.quick"))) {
    state.SkipWithError("Majors.quick is not built");
    return;
  }
  g_FolderList[VKR_CUST_DATA] = QDir(built).absolutePath();
  QString reason;
  if (StartQuickstartGame(QStringLiteral("Majors"), QString(), 0, {}, &reason) != QuickstartFailure::kNone) {
    state.SkipWithError(reason.toUtf8().constData());
    return;
  }
  int copy = 0;
  for (auto _ : state) {
    QString message;
    if (!SaveOpenGameAs(QStringLiteral("Copy %1").arg(copy++), {}, &message))
      state.SkipWithError(message.toUtf8().constData());
  }
  state.counters["players"] = g_PlayerList.size();
  CloseBenchGame();
  g_FolderList[VKR_CUST_DATA].clear();
}
}  // namespace

BENCHMARK(BM_SaveAsShippedWorld)->Unit(benchmark::kMillisecond)->Iterations(5);
