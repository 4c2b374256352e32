// "CPU Finish Draft" of an entry draft of 7 rounds x 32 picks over a class of 300: every pick by
// the computer, with the progress call after each round timed. Prints the total per run and the
// longest gap between two progress calls, which must stay under 100 ms.
#include <benchmark/benchmark.h>

#include <QElapsedTimer>
#include <algorithm>
#include <cstdio>

#include "fixtures/draft_world.h"
#include "fixtures/fixture_world.h"
#include "sim/calendar/draftpass.h"
#include "world/leagues/draft.h"
#include "world/records/base/random.h"

namespace {

void BM_CpuFinishDraft(benchmark::State& state) {
  qint64 total = 0;
  qint64 runs = 0;
  qint64 longestGap = 0;
  for (auto _ : state) {
    state.PauseTiming();
    RandSeedValue(7);
    FixtureWorld world;
    RunningDraftWorld r = BuildRunningDraftWorld(world, 32, 7, 300);
    DraftRun run;
    run.draft = r.w.draft;
    run.league = r.w.league;
    run.managerTeam = r.w.teams.first();
    QElapsedTimer clock;
    QElapsedTimer gap;
    run.progress = [&](int) {
      longestGap = std::max(longestGap, gap.nsecsElapsed());
      gap.restart();
    };
    state.ResumeTiming();
    clock.start();
    gap.start();
    DraftCpuFinish(run);
    total += clock.nsecsElapsed();
    ++runs;
  }
  std::printf("CPU Finish Draft, 7 x 32 picks over a class of 300: %.2f ms per draft, longest gap %.2f ms\n",
              runs ? total / 1e6 / double(runs) : 0.0, longestGap / 1e6);
  if (longestGap >= 100 * 1000 * 1000) state.SkipWithError("a gap between two progress calls reached 100 ms");
}
BENCHMARK(BM_CpuFinishDraft)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
