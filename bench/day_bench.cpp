// One day advance of the large world: 40 leagues of 25 teams with 30-man rosters (1,000 teams,
// 30,000 players) and 4,000 staff. With games: 1 October 2014, one game in every league;
// without: 29 September 2014 (not a month end). Each iteration starts from the same date.
#include <benchmark/benchmark.h>

#include "fixtures/fixture_world.h"
#include "sim/sim.h"
#include "world/leagues/league.h"
#include "world/records/base/random.h"
#include "world/records/game.h"
#include "world/records/store/worldlists.h"

namespace {
struct LargeDay {
  FixtureWorld world;
  DATABASE* game = world.BuildLargeWorld(40, 25, 30, 4000).game;
};

void RunDay(benchmark::State& state, const QDate& date) {
  LargeDay large;
  CSim& sim = large.world.Sim();
  sim.AutosaveFrequency = 4;
  RandSeedValue(1);
  int games = 0;
  for (const CLeague* league : qAsConst(g_LeagueList))
    for (const CGame* g : league->schedule) games += g->date == date ? 1 : 0;
  for (auto _ : state) {
    state.PauseTiming();
    for (CLeague* league : qAsConst(g_LeagueList))
      for (CGame* g : league->schedule)
        if (g->date == date) g->played = false;
    large.world.SetWorldDate(date);
    state.ResumeTiming();
    sim.SimTodaysGames();
    sim.AdvanceWorldDate();
  }
  state.counters["games"] = games;
  state.counters["players"] = g_PlayerList.size();
}

void BM_DayWithGames(benchmark::State& state) { RunDay(state, QDate(2014, 10, 1)); }
void BM_DayWithoutGames(benchmark::State& state) { RunDay(state, QDate(2014, 9, 29)); }
// The last day of a month adds the month-end training and development of every team.
void BM_MonthEndDay(benchmark::State& state) { RunDay(state, QDate(2014, 9, 30)); }
}  // namespace

BENCHMARK(BM_DayWithGames)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_DayWithoutGames)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_MonthEndDay)->Unit(benchmark::kMillisecond)->Iterations(3);
