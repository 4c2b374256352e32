// A new game from the shipped quick start "Majors.quick" as the start page makes it: the names
// checked, the folder counted and copied into a new game folder, the text library and the world
// loaded, and the injury list, presets and name replacements applied.
#include <benchmark/benchmark.h>

#include <QDir>

#include "fixtures/fixture_world.h"
#include "support/test_paths.h"
#include "world/records/base/folders.h"
#include "world/records/database/database.h"
#include "world/records/database/quickstartgame.h"
#include "world/records/store/worldlists.h"

namespace {

void BM_QuickstartCopyAndLoad(benchmark::State& state) {
  FixtureWorld world;
  const QString built = QDir(BuildDataDir()).filePath(QStringLiteral("../default_data"));
  if (!QDir(built).exists(QStringLiteral("quickstart_games/Majors.quick")))
    state.SkipWithError("Majors.quick is not built");
  g_FolderList[VKR_CUST_DATA] = QDir(built).absolutePath();
  int game = 0;
  for (auto _ : state) {
    const QString name = QStringLiteral("Quick %1").arg(game++);
    QString reason;
    if (StartQuickstartGame(name, QString(), 0, {}, &reason) != QuickstartFailure::kNone)
      state.SkipWithError(reason.toUtf8().constData());
    state.PauseTiming();
    state.counters["players"] = g_PlayerList.size();
    if (g_Database) {
      const QString folder = g_Database->GameFolderPath();
      g_Database->CloseGame(false);
      delete g_Database;
      g_Database = nullptr;
      QDir(folder).removeRecursively();
    }
    state.ResumeTiming();
  }
  g_FolderList[VKR_CUST_DATA].clear();
}
}  // namespace

BENCHMARK(BM_QuickstartCopyAndLoad)->Unit(benchmark::kMillisecond)->Iterations(5);
