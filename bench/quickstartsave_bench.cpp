// Saving the open game as a quick start: the shipped "Majors.quick" loaded as a game and written
// as a new quick start, as the save dialog does.
#include <benchmark/benchmark.h>

#include <QDir>
#include <QTemporaryDir>

#include "fixtures/fixture_world.h"
#include "support/test_paths.h"
#include "world/helper/foldercopy.h"
#include "world/records/base/folders.h"
#include "world/records/database/database.h"
#include "world/records/database/quickstartsave.h"
#include "world/records/store/gamefolders.h"
#include "world/records/store/worldlists.h"

namespace {

// Only the save is timed: the copy, the load and the folder creation run once before the loop, and
// each iteration saves the same loaded game.
void BM_SaveMajorsAsQuickstart(benchmark::State& state) {
  FixtureWorld world;
  // Both folders are deleted when the function returns, with whatever the saves put in them.
  QTemporaryDir custom;
  QTemporaryDir prefs;  // the save writes the settings
  g_FolderList[VKR_CUST_DATA] = custom.path();
  g_FolderList[VKR_PREF_DATA] = prefs.path();
  const QDir source(QDir(BuildDataDir()).filePath(QStringLiteral("../default_data/quickstart_games/Majors.quick")));
  const QDir saves(g_FolderList.value(VKR_SAVEDGAMES));
  // The checks run left to right: mkpath makes the game folder before the copy fills it, and a
  // missing source stops both.
  if (!source.exists() || !saves.mkpath(QStringLiteral("Majors.lg")) ||
      !CopyFolderContents(source, QDir(saves.filePath(QStringLiteral("Majors.lg"))), nullptr, nullptr, nullptr, nullptr,
                          false)) {
    state.SkipWithError("Majors.quick is not built");
    return;
  }
  DATABASE database(QStringLiteral("Majors.lg"));
  // The global points at a local object, so each way out below sets it back to null before
  // database is destroyed.
  g_Database = &database;
  QString error;
  if (!database.LoadGame(&error) || !database.CreateGameFolders()) {
    g_Database = nullptr;
    state.SkipWithError(error.toUtf8().constData());
    return;
  }
  g_GameFolders.gameOpen = true;
  int run = 0;
  for (auto _ : state) {
    // Copy 0, Copy 1 and Copy 2 over the three iterations, so no save reuses an earlier name.
    const QString name = QStringLiteral("Copy %1").arg(run++);
    if (SaveOpenGameAsQuickstart(name, QStringLiteral("bench"), {}, &error) != QuickstartSaveResult::kSaved)
      state.SkipWithError(error.toUtf8().constData());
  }
  state.counters["players"] = g_PlayerList.size();
  database.CloseGame(false);
  g_GameFolders.gameOpen = false;
  g_Database = nullptr;
}
}  // namespace

BENCHMARK(BM_SaveMajorsAsQuickstart)->Unit(benchmark::kMillisecond)->Iterations(3);
