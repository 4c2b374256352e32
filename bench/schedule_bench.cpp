// Generating the regular season of a 32-team league of two conferences of two divisions of
// eight teams, 82 games per team (1,312 games), as every season start does.
#include <benchmark/benchmark.h>

#include "fixtures/fixture_world.h"
#include "world/leagues/league.h"
#include "world/records/base/random.h"

namespace {
void BM_GenerateSchedule(benchmark::State& state) {
  FixtureWorld world;
  world.SetWorldDate(QDate(2014, 8, 15));
  CLeague* league = world.BuildShapedLeague(QStringLiteral("League"), LeagueShape{{{8, 8}, {8, 8}}}).league;
  RandSeedValue(2014);
  for (auto _ : state) {
    league->divisionGames = 26;
    league->conferenceGames = 24;
    league->maxGamesPerWeek = 3.5;
    if (!league->GenerateSchedule(false)) state.SkipWithError("no valid schedule");
  }
  state.counters["games"] = league->GetScheduleSize();
}
}  // namespace

BENCHMARK(BM_GenerateSchedule)->Unit(benchmark::kMillisecond);
