// Starting a game from the shipped quick start "Majors.quick": its folder copied into a new game
// folder and loaded, as the quick start of the start page does.
#include <benchmark/benchmark.h>

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>

#include "fixtures/fixture_world.h"
#include "support/test_paths.h"
#include "world/helper/foldercopy.h"
#include "world/records/base/folders.h"
#include "world/records/database/database.h"
#include "world/records/store/worldlists.h"

namespace {

// The ".." steps from the build's data folder to default_data beside it; nothing here checks that
// the folder exists.
QString MajorsFolder() {
  return QDir(BuildDataDir()).filePath(QStringLiteral("../default_data/quickstart_games/Majors.quick"));
}

void BM_StartMajorsQuickstart(benchmark::State& state) {
  FixtureWorld world;
  const QDir source(MajorsFolder());
  // Skipping before the loop makes it run zero iterations, so no return is needed; the size count
  // below then finds no files and stays 0.
  if (!source.exists()) state.SkipWithError("Majors.quick is not built");
  int game = 0;
  for (auto _ : state) {
    // Quick 0.lg, Quick 1.lg and so on, so each copy goes into a folder no earlier iteration used.
    const QString name = QStringLiteral("Quick %1.lg").arg(game++);
    const QDir saves(g_FolderList.value(VKR_SAVEDGAMES));
    saves.mkpath(name);
    CopyFolderContents(source, QDir(saves.filePath(name)), nullptr, nullptr, nullptr, nullptr, false);
    DATABASE database(name);
    QString error;
    if (!database.LoadGame(&error)) state.SkipWithError(error.toUtf8().constData());
    // Counting, closing and deleting stay out of the measured time; the game is closed before its
    // folder is removed.
    state.PauseTiming();
    state.counters["players"] = g_PlayerList.size();
    state.counters["teams"] = g_TeamList.size();
    database.CloseGame(false);
    QDir(saves.filePath(name)).removeRecursively();
    state.ResumeTiming();
  }
  qint64 bytes = 0;
  QDirIterator files(source.path(), QDir::Files, QDirIterator::Subdirectories);
  while (files.hasNext()) bytes += QFileInfo(files.next()).size();
  // 1048576 is 1024 * 1024, so 52428800 bytes read as 50.
  state.counters["folder_MB"] = bytes / 1048576.0;
}
}  // namespace

BENCHMARK(BM_StartMajorsQuickstart)->Unit(benchmark::kMillisecond)->Iterations(3);
