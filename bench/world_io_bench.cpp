// Loading and saving a large world. The argument picks the world: 1, the shipped plan's generator
// scaled to 1,000 clubs; 0, the fixture's 40 leagues of 25 teams with 30-man rosters (1,000 teams,
// 30,000 players) and 4,000 staff.
//
// VKR_IO_BENCH_WORLD names a folder that keeps the shipped world between runs: a run that finds no
// "large.lg" there saves the world it builds into it; one that finds it loads it instead of
// building (half a minute natively, far longer under a profiler). Either saves into it. The counter sync_ms is the time
// spent in syncfs, which makes the save durable: on a shared disk most of the save's wall time.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <QByteArray>
#include <QDirIterator>
#include <QFileInfo>
#include <cstdio>
#include <cstdlib>

#include "fixtures/fixture_world.h"
#include "fixtures/scaled_world.h"
#include "world/leagues/leagueevent.h"
#include "world/records/base/folders.h"
#include "world/records/database/database.h"
#include "world/records/inbox.h"
#include "world/records/message.h"
#include "world/records/store/worldlists.h"
#include "world/teams/team.h"

namespace {
double Seconds(clockid_t clock) {
  timespec t{};
  clock_gettime(clock, &t);
  return t.tv_sec + t.tv_nsec * 1e-9;
}

double g_syncSeconds = 0;
}  // namespace

// Stands in for the C library's syncfs in this program, to time it.
extern "C" int syncfs(int fd) noexcept {
  const double start = Seconds(CLOCK_MONOTONIC);
  const int result = int(syscall(SYS_syncfs, fd));
  g_syncSeconds += Seconds(CLOCK_MONOTONIC) - start;
  return result;
}

namespace {
// The first load in a fresh process runs in a child: this program started again with these
// variables set runs only the child benchmark, which loads the game once and writes its times.
constexpr const char* kChildFolder = "VKR_IO_BENCH_SAVES";
constexpr const char* kChildResultFd = "VKR_IO_BENCH_RESULT_FD";
constexpr const char* kChildBenchmark = "FreshProcessLoadChild";
constexpr const char* kKeptWorld = "VKR_IO_BENCH_WORLD";

// The system's part of the CPU time and the page faults, counted from where a Usage starts.
struct Usage {
  Usage() { getrusage(RUSAGE_SELF, &start); }
  void Count(benchmark::State& state) const {
    rusage now{};
    getrusage(RUSAGE_SELF, &now);
    const double sys =
        (now.ru_stime.tv_sec - start.ru_stime.tv_sec) + (now.ru_stime.tv_usec - start.ru_stime.tv_usec) * 1e-6;
    state.counters["sys_ms"] = benchmark::Counter(sys * 1000, benchmark::Counter::kAvgIterations);
    state.counters["faults"] =
        benchmark::Counter(double(now.ru_minflt - start.ru_minflt), benchmark::Counter::kAvgIterations);
  }
  rusage start{};
};

double PeakMegabytes() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss / 1024.0;
}

constexpr int kShippedTeams = 1000;

// Copies the game folder `from` into the folder of saved games `saves`.
void CopyGame(const QString& from, const QString& saves) {
  QDirIterator it(from, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
  while (it.hasNext()) {
    const QString path = it.next();
    const QString to = QDir(saves).filePath(QDir(QFileInfo(from).path()).relativeFilePath(path));
    QDir().mkpath(QFileInfo(to).path());
    QFile::copy(path, to);
  }
}

// Makes what the world's making left in the page cache durable, so that the first save does not
// wait for it.
void SyncSaves() {
  const int fd = open(QFile::encodeName(g_FolderList.value(VKR_SAVEDGAMES)).constData(), O_RDONLY | O_DIRECTORY);
  if (fd < 0) return;
  syncfs(fd);
  close(fd);
}

struct LargeGame {
  explicit LargeGame(benchmark::State& state) {
    if (state.range(0) == 0) {
      game = world.BuildLargeWorld(40, 25, 30, 4000).game;
      state.SetLabel("fixture");
      return;
    }
    // A kept world is saved where it is kept.
    const QString kept = QString::fromLocal8Bit(qgetenv(kKeptWorld));
    QString error;
    if (!kept.isEmpty() && QFile::exists(QDir(kept).filePath(QStringLiteral("large.lg/manifest")))) {
      g_FolderList[VKR_SAVEDGAMES] = kept;
      game = world.OpenGame(QStringLiteral("large"));
      if (!game->LoadGame(&error)) state.SkipWithError(qPrintable(error));
      state.SetLabel("shipped, kept");
    } else {
      const ScaledWorld built = BuildScaledWorld(world, kShippedTeams, 1);
      if (!built.built) state.SkipWithError(qPrintable(built.error));
      if (!kept.isEmpty() && QDir().mkpath(kept)) g_FolderList[VKR_SAVEDGAMES] = kept;
      game = world.OpenGame(QStringLiteral("large"));
      if (!kept.isEmpty() && !game->SaveGame(&error)) state.SkipWithError(qPrintable(error));
      state.SetLabel("shipped");
    }
    SyncSaves();
    g_syncSeconds = 0;
  }
  FixtureWorld world;
  DATABASE* game = nullptr;
};

qint64 FolderBytes(const QString& folder) {
  qint64 bytes = 0;
  QDirIterator files(folder, QDir::Files, QDirIterator::Subdirectories);
  while (files.hasNext()) bytes += QFileInfo(files.next()).size();
  return bytes;
}

// The player ids the team file stores in the teams' lists (or in their signing candidates
// only): each is written from its player's record.
double TeamPlayerIds(bool candidatesOnly) {
  qint64 ids = 0;
  for (const CTeam* team : g_TeamList) {
    if (!team) continue;
    ids += team->signingCandidates.size();
    if (candidatesOnly) continue;
    for (const QList<CPlayer*>* list :
         {&team->drafteesToSign, &team->draftedPlayers, &team->goalies, &team->defencemen, &team->forwards,
          &team->protectionList, &team->franchiseRoster, &team->draftList, &team->reserveList})
      ids += list->size();
  }
  return double(ids);
}

void BM_SaveLargeWorld(benchmark::State& state) {
  LargeGame large(state);
  const Usage usage;
  for (auto _ : state) {
    QString error;
    if (!large.game->SaveGame(&error)) state.SkipWithError(error.toUtf8().constData());
  }
  usage.Count(state);
  state.counters["sync_ms"] = benchmark::Counter(g_syncSeconds * 1000, benchmark::Counter::kAvgIterations);
  state.counters["players"] = g_PlayerList.size();
  state.counters["team_player_ids"] = TeamPlayerIds(false);
  state.counters["candidate_ids"] = TeamPlayerIds(true);
  state.counters["peak_MB"] = PeakMegabytes();
  state.counters["folder_MB"] = FolderBytes(large.game->GameFolderPath()) / 1048576.0;
}

void BM_LoadLargeWorld(benchmark::State& state) {
  LargeGame large(state);
  DATABASE* game = large.game;
  QString error;
  if (!game->SaveGame(&error)) state.SkipWithError(error.toUtf8().constData());
  for (auto _ : state) {
    // The figure is the load: closing the game loaded before is not timed.
    state.PauseTiming();
    game->CloseGame(false);
    qDeleteAll(game->news);
    game->news.clear();
    qDeleteAll(game->inbox);
    game->inbox.clear();
    qDeleteAll(g_LeagueEventList);
    g_LeagueEventList.clear();
    state.ResumeTiming();
    if (!game->LoadGame(&error)) state.SkipWithError(error.toUtf8().constData());
  }
  state.counters["players"] = g_PlayerList.size();
  state.counters["peak_MB"] = PeakMegabytes();
}

// The child: loads the game saved in the folder the parent names, once, and writes
// "<wall s> <cpu s> <players>" to the parent's pipe.
void FreshProcessLoadChild(benchmark::State& state) {
  for (auto _ : state) {
    FixtureWorld world;
    g_FolderList[VKR_SAVEDGAMES] = QString::fromLocal8Bit(qgetenv(kChildFolder));
    DATABASE* game = world.OpenGame(QStringLiteral("large"));
    const double wall = Seconds(CLOCK_MONOTONIC), cpu = Seconds(CLOCK_PROCESS_CPUTIME_ID);
    QString error;
    const bool ok = game->LoadGame(&error);
    const QByteArray result = QByteArray::number(Seconds(CLOCK_MONOTONIC) - wall, 'f', 6) + ' ' +
                              QByteArray::number(Seconds(CLOCK_PROCESS_CPUTIME_ID) - cpu, 'f', 6) + ' ' +
                              QByteArray::number(ok ? g_PlayerList.size() : -1) + '\n';
    const int fd = qEnvironmentVariableIntValue(kChildResultFd);
    if (write(fd, result.constData(), result.size()) != result.size()) state.SkipWithError("no pipe");
  }
}

const int g_childRegistered = [] {
  if (std::getenv(kChildFolder)) benchmark::RegisterBenchmark(kChildBenchmark, FreshProcessLoadChild)->Iterations(1);
  return 0;
}();

// Each iteration starts this program again and times its one load (manual time: the child's
// wall time of LoadGame; the counter cpu_ms is its CPU time).
void BM_FirstLoadInFreshProcess(benchmark::State& state) {
  QString saves;
  {
    LargeGame large(state);
    QString error;
    if (!large.game->SaveGame(&error)) state.SkipWithError(error.toUtf8().constData());
    // The fixture's folder goes with it: keep a copy of the save for the children.
    static QTemporaryDir kept[2];
    saves = kept[state.range(0) != 0].path();
    CopyGame(large.game->GameFolderPath(), saves);
  }
  double cpuTotal = 0;
  int players = 0;
  for (auto _ : state) {
    int pipeFds[2];
    if (pipe(pipeFds) != 0) {
      state.SkipWithError("pipe");
      break;
    }
    const pid_t pid = fork();
    if (pid == 0) {
      close(pipeFds[0]);
      const int devNull = open("/dev/null", O_WRONLY);
      dup2(devNull, 1);
      dup2(devNull, 2);
      setenv(kChildFolder, saves.toLocal8Bit().constData(), 1);
      setenv(kChildResultFd, QByteArray::number(pipeFds[1]).constData(), 1);
      const QByteArray filter = QByteArray("--benchmark_filter=^") + kChildBenchmark + '/';
      char* args[] = {const_cast<char*>("world_io_bench"), const_cast<char*>(filter.constData()), nullptr};
      execv("/proc/self/exe", args);
      _exit(127);
    }
    close(pipeFds[1]);
    QByteArray line;
    char buffer[256];
    for (ssize_t n; (n = read(pipeFds[0], buffer, sizeof buffer)) > 0;) line.append(buffer, int(n));
    close(pipeFds[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    const QList<QByteArray> parts = line.trimmed().split(' ');
    if (parts.size() != 3 || parts.at(2).toInt() <= 0) {
      state.SkipWithError("the child did not load the game");
      break;
    }
    state.SetIterationTime(parts.at(0).toDouble());
    cpuTotal += parts.at(1).toDouble();
    players = parts.at(2).toInt();
  }
  state.counters["cpu_ms"] = benchmark::Counter(cpuTotal * 1000, benchmark::Counter::kAvgIterations);
  state.counters["players"] = players;
}
}  // namespace

BENCHMARK(BM_SaveLargeWorld)->Unit(benchmark::kMillisecond)->Iterations(3)->Arg(1)->Arg(0);
BENCHMARK(BM_LoadLargeWorld)->Unit(benchmark::kMillisecond)->Iterations(3)->Arg(1)->Arg(0);
BENCHMARK(BM_FirstLoadInFreshProcess)->Unit(benchmark::kMillisecond)->Iterations(3)->UseManualTime()->Arg(1)->Arg(0);
