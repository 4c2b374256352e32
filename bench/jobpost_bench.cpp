// An unemployed human manager takes the open post of an owned club of league 0 on the played
// season of the shipped world, pinned to one core: the take-over and the scouting reports of the
// league, with the event loop run as the application dialog runs it (at every progress step and
// every hundred players of the team-fit pass) and the progress bar of a shown 1280 x 768 window
// repainted. Each iteration loads a fresh copy of the world (not timed). Prints the mean time of
// a pass and the longest wait between two turns of the event loop, the start and the end of the
// pass counted as turns.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QProgressBar>
#include <QTemporaryDir>
#include <QWidget>
#include <algorithm>
#include <cstdio>

#include "bench/widgetbench.h"
#include "fixtures/fixture_world.h"
#include "fixtures/scenarios.h"
#include "fixtures/shippedseason_world.h"
#include "support/scoped_settings.h"
#include "ui/screens/manager/joboffersscreen.h"
#include "ui/shell/moveprogress.h"
#include "ui/shell/selection.h"
#include "world/leagues/league.h"
#include "world/players/player.h"
#include "world/records/base/folders.h"
#include "world/records/base/random.h"
#include "world/records/store/worldlists.h"
#include "world/staff/managerpost.h"
#include "world/staff/personal.h"
#include "world/teams/team.h"

namespace {

// The wall time between consecutive turns of the event loop.
struct TurnGaps {
  void Start() {
    clock.start();
    last = 0;
  }
  void Turn() {
    const qint64 now = clock.nsecsElapsed();
    const qint64 gap = now - last;
    if (turns == 0) first = gap;
    if (gap > longest) {
      longest = gap;
      longestTurn = turns;
    }
    last = now;
    lastGap = gap;
    ++turns;
  }
  QElapsedTimer clock;
  qint64 last = 0;
  qint64 first = 0;    // before the progress opens: the take-over
  qint64 lastGap = 0;  // after the last turn: the hire's news
  qint64 longest = 0;
  int longestTurn = 0;
  int turns = 0;
};

// The callbacks of the application dialog, each marking a turn of the event loop when it is done.
ManagerMoveCallbacks TimedProgress(JobOffersScreen* sender, TurnGaps& gaps) {
  const ManagerMoveCallbacks loop = EventLoopMoveProgress(sender);
  ManagerMoveCallbacks timed;
  timed.openProgress = [loop, &gaps](int steps) {
    loop.openProgress(steps);
    gaps.Turn();
  };
  timed.updateProgress = [loop, &gaps](int step, const QString& text) {
    loop.updateProgress(step, text);
    gaps.Turn();
  };
  timed.closeProgress = loop.closeProgress;
  timed.idle = [loop, &gaps] {
    loop.idle();
    gaps.Turn();
  };
  return timed;
}

void BM_TakeManagerPost(benchmark::State& state) {
  PinToOneCore();
  QTemporaryDir prefs;
  g_FolderList[VKR_PREF_DATA] = prefs.path();
  qint64 totalNs = 0;
  qint64 longestNs = 0;
  int passes = 0;
  int turns = 0;
  int players = 0;
  int reports = 0;
  for (auto _ : state) {
    state.PauseTiming();
    {
      FixtureWorld world;
      ScopedSettings settings;
      const ShippedSeasonWorld season = BuildShippedSeasonWorld(world);
      if (!season.error.isEmpty()) {
        state.SkipWithError(qPrintable(season.error));
        return;
      }
      const JobMarket market = OpenJobMarket(world, season.league, 1);
      if (market.vacant.isEmpty()) {
        state.SkipWithError("no owned club in league 0");
        return;
      }
      CTeam* team = market.vacant.first();
      g_SelectedTeam = team->id;
      const JobContract contract{market.manager->CalcSalaryDemand(season.league), 3};
      players = g_PlayerList.size();
      UseBenchScreenArea(633);
      QWidget window;
      window.resize(1280, 768);
      auto* progress = new QProgressBar(&window);
      progress->setGeometry(440, 360, 400, 24);
      auto* sender = new JobOffersScreen(&window);
      QObject::connect(sender, &JobOffersScreen::OpenProgressBar, progress, [progress](int steps) {
        progress->setRange(0, steps);
        progress->show();
      });
      QObject::connect(sender, &JobOffersScreen::UpdateProgressBar, progress,
                       [progress](int step, const QString& text) {
                         progress->setValue(step);
                         progress->setFormat(text);
                       });
      QObject::connect(sender, &JobOffersScreen::CloseProgressBar, progress, &QProgressBar::hide);
      window.show();
      QCoreApplication::processEvents();
      RandSeedValue(120);  // the passes of the reports on the other clubs' players
      TurnGaps gaps;
      const ManagerMoveCallbacks callbacks = TimedProgress(sender, gaps);
      state.ResumeTiming();
      gaps.Start();
      const bool taken = TakeManagerPost(*market.manager, team, contract.salary, contract.length, callbacks);
      gaps.Turn();  // the pass's end: the dialog returns to the event loop
      state.PauseTiming();
      if (!taken) {
        state.SkipWithError("the post was refused");
        return;
      }
      reports = 0;
      for (CPlayer* player : qAsConst(g_PlayerList))
        if (team->FindScoutingReport(player)) ++reports;
      totalNs += gaps.last;
      longestNs = std::max(longestNs, gaps.longest);
      turns = gaps.turns;
      std::printf(
          "pass %d: %.1f ms, take-over %.1f ms, after the last turn %.1f ms, longest gap %.1f ms before turn %d\n",
          passes + 1, gaps.last / 1e6, gaps.first / 1e6, gaps.lastGap / 1e6, gaps.longest / 1e6, gaps.longestTurn + 1);
      ++passes;
      delete sender;
      CloseBenchGame();
    }
    state.ResumeTiming();
  }
  if (passes == 0) return;
  std::printf(
      "Take a manager's post (%d players, %d scouting reports, %d event-loop turns per pass): %.1f ms per "
      "pass, longest gap between turns %.1f ms\n",
      players, reports, turns, totalNs / 1e6 / passes, longestNs / 1e6);
}

}  // namespace

BENCHMARK(BM_TakeManagerPost)->Unit(benchmark::kMillisecond)->Iterations(3);
