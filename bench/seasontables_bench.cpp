// The tables of league 0 on a played season of the shipped world, the pending layout and paint of
// the shown table included; each iteration starts from the same list:
// - BM_TeamStatisticsByGoals: the team table's team statistics (kind 0) sorted by "G", with the
//   total row, from the league's teams in team order;
// - BM_CareerIndexByPoints: the player table's career skater index (kind 29) sorted by "PTS", from
//   the league's career leaderboard of points as the league gives it (its totals gathered once).
#include <benchmark/benchmark.h>

#include <QApplication>

#include "fixtures/fixture_world.h"
#include "fixtures/shippedseason_world.h"
#include "ui/shell/screenstate.h"
#include "ui/widgets/tables/playertable.h"
#include "ui/widgets/tables/table.h"
#include "ui/widgets/tables/teamtable.h"
#include "world/leagues/league.h"
#include "world/players/player.h"
#include "world/records/store/worldlists.h"
#include "world/teams/team.h"

namespace {
// The season, loaded once for every benchmark.
const ShippedSeasonWorld* Season(benchmark::State& state) {
  static FixtureWorld world;
  static const ShippedSeasonWorld season = BuildShippedSeasonWorld(world);
  if (!season.error.isEmpty()) {
    state.SkipWithError(qPrintable(season.error));
    return nullptr;
  }
  return &season;
}

void BM_TeamStatisticsByGoals(benchmark::State& state) {
  const ShippedSeasonWorld* season = Season(state);
  if (!season) return;
  QList<CTeam*> teams;
  for (CTeam* team : qAsConst(g_TeamList))
    if (team && team->active && team->league == season->league->id) teams << team;
  g_ScreenWidth = 1280;
  TeamTable table(nullptr);
  table.setHeader(new Header(&table));
  table.EnableHeaderSorting();
  table.resize(1260, 700);
  table.show();
  table.tableKind = 0;
  for (auto _ : state) {
    state.PauseTiming();
    table.teams = teams;
    table.header()->setSortIndicator(3, Qt::AscendingOrder);
    QCoreApplication::processEvents();
    state.ResumeTiming();
    table.customSortByColumn(3);
    QCoreApplication::processEvents();
  }
  state.counters["teams"] = teams.size();
  state.counters["rows"] = table.topLevelItemCount();
}

void BM_CareerIndexByPoints(benchmark::State& state) {
  const ShippedSeasonWorld* season = Season(state);
  if (!season) return;
  QList<CPlayer*> players;
  season->league->GetCareerLeaderboard(players, 521);
  for (CPlayer* p : qAsConst(players)) p->secondSortValue = p->lastCareerSeason;
  g_ScreenWidth = 1280;
  PlayerTable table(nullptr);
  table.setHeader(new Header(&table));
  table.EnableHeaderSorting();
  table.resize(1260, 700);
  table.show();
  table.tableKind = 29;
  for (auto _ : state) {
    state.PauseTiming();
    table.players = players;
    table.header()->setSortIndicator(7, Qt::AscendingOrder);
    QCoreApplication::processEvents();
    state.ResumeTiming();
    table.customSortByColumn(7);
    QCoreApplication::processEvents();
  }
  state.counters["players"] = players.size();
  state.counters["rows"] = table.topLevelItemCount();
}
}  // namespace

BENCHMARK(BM_TeamStatisticsByGoals)->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(BM_CareerIndexByPoints)->Unit(benchmark::kMillisecond)->Iterations(20);
