// The world work of the fictional-world wizard on the shipped base world "Majors.quick": the base
// world import, the first page's NEXT STEP (a league of structure 0 in the United States' region
// North America, each team in a free city with its arena) and the structure page's NEXT STEP
// (every row written back, playoffs and the entry draft made), and START THE GAME on a main, farm
// and junior league. Each reports the longest gap
// between two progress calls, the start and the end of the work included: the wizard lets
// pending events run at every call, so the window stays responsive while that gap stays short.
#include <benchmark/benchmark.h>

#include <QElapsedTimer>
#include <algorithm>
#include <memory>

#include "bench/progressgaps.h"
#include "fixtures/fictional_world.h"
#include "fixtures/fixture_world.h"
#include "fixtures/wizardworld_world.h"
#include "world/fictional/baseworld.h"
#include "world/fictional/fictionalgame.h"
#include "world/fictional/fictionalleague.h"
#include "world/fictional/structures.h"
#include "world/records/arena.h"
#include "world/records/base/random.h"
#include "world/records/database/database.h"
#include "world/records/geography.h"
#include "world/records/store/worldlists.h"
#include "world/teams/team.h"

namespace {

bool ImportShipped(benchmark::State& state) {
  if (UseBuiltBaseWorld().isEmpty()) {
    state.SkipWithError("Majors.quick is not built");
    return false;
  }
  if (ImportBaseWorld(FictionalProgress{}) != BaseWorldImport::kImported) {
    state.SkipWithError("the base world did not load");
    return false;
  }
  return true;
}

FictionalLeagueRequest NorthAmericanLeague() {
  FictionalLeagueRequest request = NorthAmericanLeagueRequest(*GetFictionalStructure(0));
  request.name = QStringLiteral("Hockey League");
  request.abbreviation = QStringLiteral("HOL");
  return request;
}

void ClearLeagues() {
  FreeRecords(g_TeamList);
  FreeRecords(g_ArenaList);
  FreeRecords(g_LeagueList);
  FreeRecords(g_RulesList);
  FreeRecords(g_TournamentList);
  FreeRecords(g_DraftList);
}

void BM_BaseWorldImport(benchmark::State& state) {
  FixtureWorld world;
  if (UseBuiltBaseWorld().isEmpty()) return state.SkipWithError("Majors.quick is not built");
  GapMeter gaps;
  for (auto _ : state) {
    gaps.Start();
    if (ImportBaseWorld(gaps.Progress()) != BaseWorldImport::kImported)
      return state.SkipWithError("the base world did not load");
    gaps.Mark();
    state.PauseTiming();
    state.counters["cities"] = g_CityList.size();
    CloseFictionalWorld();
    state.ResumeTiming();
  }
  state.counters["longest_gap_ms"] = gaps.LongestMs();
  state.SetLabel(gaps.Label());
}

void BM_NewLeagueNextStep(benchmark::State& state) {
  FixtureWorld world;
  if (!ImportShipped(state)) return;
  RandSeedValue(2015);
  const FictionalLeagueRequest request = NorthAmericanLeague();
  GapMeter gaps;
  for (auto _ : state) {
    gaps.Start();
    FictionalLeague made;
    QString error;
    if (!CreateFictionalLeague(request, gaps.Progress(), &made, &error))
      return state.SkipWithError(error.toUtf8().constData());
    gaps.Mark();
    state.PauseTiming();
    state.counters["teams"] = g_TeamList.size();
    ClearLeagues();
    state.ResumeTiming();
  }
  state.counters["longest_gap_ms"] = gaps.LongestMs();
  state.SetLabel(gaps.Label());
}

void BM_StructureNextStep(benchmark::State& state) {
  FixtureWorld world;
  if (!ImportShipped(state)) return;
  RandSeedValue(2015);
  const FictionalLeagueRequest request = NorthAmericanLeague();
  GapMeter gaps;
  for (auto _ : state) {
    state.PauseTiming();
    FictionalLeague made;
    QString error;
    if (!CreateFictionalLeague(request, {}, &made, &error)) return state.SkipWithError(error.toUtf8().constData());
    FictionalStructureEdit edit;
    edit.conferenceNames = QStringList({"East", "West", ""});
    edit.divisionNames = QStringList({"A", "B", "C", "D", "E", "F", "", "", ""});
    edit.playoffs = edit.entryDraft = true;
    for (int i = 0; i < g_TeamList.size(); ++i) {
      const CTeam* team = g_TeamList.at(i);
      edit.teams.append({i, team->name + QStringLiteral(" City"), team->nickname, team->abbreviation3,
                         GetCityByIndex(team->city)->GetNameWithState(), team->market, team->fans,
                         GetArenaByIndex(team->arena)->name, 18000});
    }
    state.ResumeTiming();
    gaps.Start();
    ApplyFictionalStructure(made.league, made.rules, edit, gaps.Progress());
    gaps.Mark();
    state.PauseTiming();
    ClearLeagues();
    state.ResumeTiming();
  }
  state.counters["longest_gap_ms"] = gaps.LongestMs();
  state.SetLabel(gaps.Label());
}

// START THE GAME on a 30-team main league with a 30-team farm league and a 6-team junior league,
// as the wizard's pages leave them: folder, staff, rosters, drafts, schedules, graphics, payrolls.
void BM_FictionalGameCreation(benchmark::State& state) {
  GapMeter gaps;
  int run = 0;
  for (auto _ : state) {
    state.PauseTiming();
    auto world = std::make_unique<FixtureWorld>();
    if (!BuildWizardWorld(3)) return state.SkipWithError("Majors.quick is not built");
    QString folder;
    if (CreateFictionalGameFolder(QStringLiteral("Bench %1").arg(++run), &folder) != FictionalGameFolder::kCreated)
      return state.SkipWithError("no game folder");
    state.ResumeTiming();
    gaps.Start();
    CreateFictionalGame(folder, 2015, false, gaps.Progress());
    FinishFictionalGame();
    gaps.Mark();
    state.PauseTiming();
    state.counters["players"] = g_PlayerList.size();
    state.counters["staff"] = g_PersonalList.size();
    if (g_Database) {
      g_Database->CloseGame(false);
      delete g_Database;
      g_Database = nullptr;
    }
    world.reset();
    state.ResumeTiming();
  }
  state.counters["longest_gap_ms"] = gaps.LongestMs();
  state.SetLabel(gaps.Label());
}

}  // namespace

BENCHMARK(BM_FictionalGameCreation)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(BM_BaseWorldImport)->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(BM_NewLeagueNextStep)->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(BM_StructureNextStep)->Unit(benchmark::kMillisecond)->Iterations(10);
