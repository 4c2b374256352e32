// The preparation of a new game on the shipped quick start "Majors.quick" with one human manager
// on the first club of league 0, as the human managers dialog runs it after the user's OK. Besides
// the time of the whole preparation it reports the longest stretch without a progress report
// (the dialog processes pending events in every report), counting from the start to the first
// report and from the last one to the end, and the reports on either side of it. It runs with
// the widget main, since the load reads pictures.
#include <benchmark/benchmark.h>

#include <QDir>
#include <QElapsedTimer>
#include <cstdio>

#include "fixtures/fixture_world.h"
#include "fixtures/shippedweek_world.h"
#include "support/test_paths.h"
#include "world/helper/newgame.h"
#include "world/records/base/folders.h"
#include "world/records/base/random.h"
#include "world/records/database/database.h"
#include "world/records/database/quickstartgame.h"
#include "world/records/store/worldlists.h"
#include "world/staff/personal.h"
#include "world/teams/team.h"

namespace {

void CloseGame() {
  if (!g_Database) return;
  const QString folder = g_Database->GameFolderPath();
  g_Database->CloseGame(false);
  delete g_Database;
  g_Database = nullptr;
  QDir(folder).removeRecursively();
}

void BM_InitializeNewGame(benchmark::State& state) {
  FixtureWorld world;
  const QString built = QDir(BuildDataDir()).filePath(QStringLiteral("../default_data"));
  if (!QDir(built).exists(QStringLiteral("quickstart_games/Majors.quick"))) {
    state.SkipWithError("Majors.quick is not built");
    return;
  }
  g_FolderList[VKR_CUST_DATA] = QDir(built).absolutePath();
  int game = 0;
  double longestGap = 0.0;
  QString longestAt;
  double longestTotal = 0.0;
  for (auto _ : state) {
    state.PauseTiming();
    QString reason;
    if (StartQuickstartGame(QStringLiteral("New Game %1").arg(game++), QString(), 0, {}, &reason) !=
            QuickstartFailure::kNone ||
        !AddManagerOnFirstClub()) {
      state.SkipWithError(reason.toUtf8().constData());
      break;
    }
    RandSeedValue(20150815);
    state.counters["players"] = g_PlayerList.size();
    state.counters["teams"] = g_TeamList.size();
    QElapsedTimer total;
    QElapsedTimer sinceReport;
    QString previous = QStringLiteral("(start)");
    auto report = [&](const QString& text) {
      const double gap = sinceReport.nsecsElapsed() / 1e6;
      if (gap > longestGap) {
        longestGap = gap;
        longestAt = QStringLiteral("from \"%1\" to \"%2\"").arg(previous, text);
      }
      previous = text;
      sinceReport.restart();
    };
    NewGameCallbacks callbacks;
    callbacks.openProgress = [&](int steps) { report(QStringLiteral("open %1").arg(steps)); };
    callbacks.updateProgress = [&](int step, const QString& text) {
      report(QStringLiteral("step %1 %2").arg(step).arg(text));
    };
    callbacks.closeProgress = [&] { report(QStringLiteral("close")); };
    state.ResumeTiming();

    total.start();
    sinceReport.start();
    InitializeNewGame(g_PersonalList.size() - 1, callbacks);
    report(QStringLiteral("(end)"));
    longestTotal = std::max(longestTotal, total.nsecsElapsed() / 1e6);

    state.PauseTiming();
    CloseGame();
    state.ResumeTiming();
  }
  state.counters["longest_gap_ms"] = longestGap;
  state.counters["slowest_run_ms"] = longestTotal;
  std::printf("InitializeNewGame on Majors.quick: slowest run %.0f ms; longest gap between reports %.1f ms, %s\n",
              longestTotal, longestGap, longestAt.toUtf8().constData());
  g_FolderList[VKR_CUST_DATA].clear();
}

}  // namespace

BENCHMARK(BM_InitializeNewGame)->Unit(benchmark::kMillisecond)->Iterations(3);
