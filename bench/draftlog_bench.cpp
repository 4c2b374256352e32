// The draft log of league 0's entry draft on a played season of the shipped world, pinned to one
// core (run it under taskset), the window shown offscreen and each step followed by a paint of the
// table, with the posted events delivered between steps as the event loop does:
// - BM_DraftLogFill: the log's refresh: the picks gathered from the active and the retired
//   players, the table filled and sorted by the pick;
// - BM_DraftLogSortByName: a header click on "PLAYER" of the filled log.
// Each prints its mean time; both must stay under 100 ms.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QWidget>
#include <cstdio>

#include "bench/widgetbench.h"
#include "fixtures/fixture_world.h"
#include "fixtures/shippedseason_world.h"
#include "ui/screens/transactions/draftlogscreen.h"
#include "ui/shell/selection.h"
#include "ui/widgets/tables/playertable.h"
#include "ui/widgets/tables/table.h"
#include "world/leagues/league.h"
#include "world/records/store/worldlists.h"

namespace {
// The season, loaded once for both benchmarks.
const ShippedSeasonWorld* Season(benchmark::State& state) {
  static FixtureWorld world;
  static const ShippedSeasonWorld season = BuildShippedSeasonWorld(world);
  if (!season.error.isEmpty()) {
    state.SkipWithError(qPrintable(season.error));
    return nullptr;
  }
  return &season;
}

// Runs `step` once per iteration, timed with the table's paint; prints the mean.
template <class Step>
void TimeSteps(benchmark::State& state, const char* name, DraftLogScreen& screen, Step step) {
  QElapsedTimer clock;
  qint64 total = 0;
  qint64 calls = 0;
  for (auto _ : state) {
    clock.start();
    step();
    screen.table->grab();
    total += clock.nsecsElapsed();
    ++calls;
    QCoreApplication::sendPostedEvents();
  }
  const double ms = calls ? total / 1e6 / double(calls) : 0.0;
  std::printf("Draft log %s (%d picks of %d players and %d retired): %.2f ms%s\n", name,
              screen.table->topLevelItemCount(), int(g_PlayerList.size()), int(g_RetiredPlayerList.size()), ms,
              ms < 100.0 ? "" : "  ** over 100 ms **");
}

void RunDraftLog(benchmark::State& state, bool sortByName) {
  PinToOneCore();
  const ShippedSeasonWorld* season = Season(state);
  if (!season) return;
  g_CurrentLeague = quint16(season->league->id);
  g_SelectedDraft = season->league->draftIndex;
  UseBenchScreenArea(533);
  QWidget window;
  window.resize(1280, 533);
  window.show();
  auto* screen = new DraftLogScreen(&window);
  QCoreApplication::sendPostedEvents();
  if (screen->table->topLevelItemCount() == 0) state.SkipWithError("no picks listed");
  if (sortByName) {
    bool ascending = true;
    TimeSteps(state, "sorted by name", *screen, [&] {
      ascending = !ascending;
      screen->header->setSortIndicator(DraftLogScreen::kNameColumn,
                                       ascending ? Qt::AscendingOrder : Qt::DescendingOrder);
      screen->table->customSortByColumn(DraftLogScreen::kNameColumn);
    });
  } else {
    TimeSteps(state, "filled", *screen, [&] { screen->updateScreenSlot(); });
  }
  delete screen;
}

void BM_DraftLogFill(benchmark::State& state) { RunDraftLog(state, false); }
void BM_DraftLogSortByName(benchmark::State& state) { RunDraftLog(state, true); }
}  // namespace

BENCHMARK(BM_DraftLogFill)->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(BM_DraftLogSortByName)->Unit(benchmark::kMillisecond)->Iterations(20);
