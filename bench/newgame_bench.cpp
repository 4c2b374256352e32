// The preparation of a new game on the shipped quick start "Majors.quick" with one human manager
// on the first club of league 0, as the human managers dialog runs it after the user's OK. Besides
// the time of the whole preparation it reports the longest stretch without a progress report
// (the dialog processes pending events in every report), counting from the start to the first
// report and from the last one to the end, and the reports on either side of it. It runs with
// the widget main, since the load reads pictures.
// BM_PreparationInTheShell begins the same game through the start page in a shown 1280 x 768 shell
// with the built skin, as the user does (the quick-start dialog, the leagues, the manager on the
// first club of league 0), and times from the manager dialog's OK to the home screen: the
// preparation with its progress overlay and the save. It reports this thread's processor time of
// that stretch and the paint events of the window's widgets in it.
#include <benchmark/benchmark.h>

#include <QChildEvent>
#include <QDir>
#include <QElapsedTimer>
#include <QPointer>
#include <cstdio>

#include "fixtures/fixture_world.h"
#include "fixtures/shippedweek_world.h"
#include "support/road_start.h"
#include "support/test_paths.h"
#include "support/thread_clock.h"
#include "ui/screens/start/addmanagerdialog.h"
#include "ui/shell/shell_harness.h"
#include "ui/widgets/built_skin.h"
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

// Starts its clocks at the press of the OK of the manager dialog the shell opens, and counts the
// paint events of the shell's window from then on.
class OkToHome : public QObject {
 public:
  explicit OkToHome(QWidget* shell) : m_shell(shell) { qApp->installEventFilter(this); }
  ~OkToHome() override { qApp->removeEventFilter(this); }

  bool started = false;
  QElapsedTimer wall;
  ThreadCpuClock cpu;
  int paints = 0;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint && started) {
      auto* widget = qobject_cast<QWidget*>(watched);
      if (widget && widget->window() == m_shell) ++paints;
    } else if (event->type() == QEvent::ChildPolished && watched == m_shell) {
      auto* dialog = qobject_cast<AddManagerDialog*>(static_cast<QChildEvent*>(event)->child());
      if (dialog && dialog->okButton && m_dialog != dialog) {
        m_dialog = dialog;
        connect(dialog->okButton, &QPushButton::pressed, this, [this] {
          started = true;
          wall.start();
          cpu.start();
        });
      }
    }
    return false;
  }

 private:
  QWidget* m_shell;
  QPointer<AddManagerDialog> m_dialog;
};

void BM_PreparationInTheShell(benchmark::State& state) {
  FixtureWorld world;
  BuiltSkin skin;
  int game = 0;
  double cpuMs = 0.0;
  int paints = 0;
  for (auto _ : state) {
    RoadStart start;
    ShellHarness shell(1280, 768);
    shell.manager->show();
    OkToHome watch(shell.manager);
    RandSeedValue(20150815);
    const QString failed = start.Start(shell, QStringLiteral("Shell Game %1").arg(game++));
    const double wallMs = watch.started ? watch.wall.nsecsElapsed() / 1e6 : 0.0;
    cpuMs = watch.started ? double(watch.cpu.restart()) : 0.0;
    paints = watch.paints;
    if (!failed.isEmpty() || !watch.started) {
      state.SkipWithError(failed.isEmpty() ? "the manager dialog's OK was not pressed" : qPrintable(failed));
      break;
    }
    state.SetIterationTime(wallMs / 1000.0);
    // The game closes with the road's folders, its folder with the fixture's saved games.
  }
  state.counters["cpu_ms"] = cpuMs;
  state.counters["paints"] = paints;
}

}  // namespace

BENCHMARK(BM_InitializeNewGame)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_PreparationInTheShell)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1);
