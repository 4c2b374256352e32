// The expansion of league 0 of the played season of the shipped world by two teams on 1 July
// (run it under taskset on one core): the teams with their arenas, staff and picks, the expansion
// draft and the league's new schedule. Each iteration expands a fresh copy of the world. Prints the
// mean time and the longest gap between two progress calls, at which the dialog lets pending events
// run; that gap must stay under 100 ms.
#include <benchmark/benchmark.h>

#include <QElapsedTimer>
#include <cstdio>

#include "bench/progressgaps.h"
#include "fixtures/fixture_world.h"
#include "fixtures/scenarios.h"
#include "fixtures/shippedseason_world.h"
#include "world/leagues/expansion.h"
#include "world/leagues/league.h"
#include "world/records/geography.h"
#include "world/records/store/worldlists.h"
#include "world/records/store/worldstate.h"

namespace {

// Two rows on random cities of the league's nation, as the dialog fills them.
QList<ExpansionRow> DefaultRows(const CLeague& league) {
  QList<ExpansionRow> rows;
  const CNation* nation = GetNationByIndex(league.nationIndex);
  for (int row = 0; row < 2; ++row) {
    ExpansionRow r;
    r.city = nation ? nation->PickRandomCity(true) : -1;
    const CCity* city = GetCityByIndex(r.city);
    r.name = city ? city->GetName() : QStringLiteral("Teamname");
    r.nickname = QStringLiteral("Comets");
    r.abbreviation = row == 0 ? QStringLiteral("AB1") : QStringLiteral("AB2");
    r.arenaName = r.name + QStringLiteral(" Arena");
    rows << r;
  }
  return rows;
}

void BM_ExpandLeague(benchmark::State& state) {
  GapMeter gaps;
  QElapsedTimer clock;
  qint64 total = 0;
  int runs = 0, teams = 0;
  for (auto _ : state) {
    state.PauseTiming();
    FixtureWorld world;
    const ShippedSeasonWorld season = BuildShippedSeasonWorld(world);
    if (!season.error.isEmpty()) return state.SkipWithError(qPrintable(season.error));
    if (!PlayToFirstOfJuly(world)) return state.SkipWithError("1 July not reached");
    const QList<ExpansionRow> rows = DefaultRows(*season.league);
    state.ResumeTiming();
    clock.start();
    gaps.Start();
    if (!ExpandLeague(season.league->id, rows, gaps.Progress())) return state.SkipWithError("the expansion refused");
    gaps.Mark();
    total += clock.nsecsElapsed();
    ++runs;
    state.PauseTiming();
    teams = season.league->GetTeamCount(-1, -1);
    state.ResumeTiming();
  }
  const double ms = runs ? total / 1e6 / runs : 0.0;
  state.counters["longest_gap_ms"] = gaps.LongestMs();
  state.SetLabel(gaps.Label());
  std::printf("Expansion of league 0 to %d teams: %.1f ms, longest gap between progress calls %.1f ms%s\n", teams, ms,
              gaps.LongestMs(), gaps.LongestMs() < 100.0 ? "" : "  ** over 100 ms **");
}

}  // namespace

BENCHMARK(BM_ExpandLeague)->Unit(benchmark::kMillisecond)->Iterations(3);
