// Loading and saving a large world: 40 leagues of 25 teams with 30-man rosters (1,000 teams,
// 30,000 players) and 4,000 staff.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <QDirIterator>
#include <QFileInfo>

#include "fixtures/fixture_world.h"
#include "world/leagues/leagueevent.h"
#include "world/records/database/database.h"
#include "world/records/inbox.h"
#include "world/records/message.h"
#include "world/records/store/worldlists.h"

namespace {
double PeakMegabytes() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss / 1024.0;
}

struct LargeGame {
  FixtureWorld world;
  DATABASE* game = world.BuildLargeWorld(40, 25, 30, 4000).game;
};

void BM_SaveLargeWorld(benchmark::State& state) {
  LargeGame large;
  for (auto _ : state) {
    QString error;
    if (!large.game->SaveGame(&error)) state.SkipWithError(error.toUtf8().constData());
  }
  state.counters["players"] = g_PlayerList.size();
  state.counters["peak_MB"] = PeakMegabytes();
  qint64 bytes = 0;
  QDirIterator files(large.game->GameFolderPath(), QDir::Files, QDirIterator::Subdirectories);
  while (files.hasNext()) bytes += QFileInfo(files.next()).size();
  state.counters["folder_MB"] = bytes / 1048576.0;
}

void BM_LoadLargeWorld(benchmark::State& state) {
  LargeGame large;
  DATABASE* game = large.game;
  QString error;
  if (!game->SaveGame(&error)) state.SkipWithError(error.toUtf8().constData());
  for (auto _ : state) {
    game->CloseGame(false);
    qDeleteAll(game->news);
    game->news.clear();
    qDeleteAll(game->inbox);
    game->inbox.clear();
    qDeleteAll(g_LeagueEventList);
    g_LeagueEventList.clear();
    if (!game->LoadGame(&error)) state.SkipWithError(error.toUtf8().constData());
  }
  state.counters["players"] = g_PlayerList.size();
  state.counters["peak_MB"] = PeakMegabytes();
}
}  // namespace

BENCHMARK(BM_SaveLargeWorld)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_LoadLargeWorld)->Unit(benchmark::kMillisecond)->Iterations(3);
