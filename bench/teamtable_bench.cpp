// The team table of league 0 on a played season of the shipped world: the team statistics
// (kind 0) sorted by "G" and filled with the total row, the pending layout and paint of the shown
// table included. Each iteration starts from the league's list in team order.
#include <benchmark/benchmark.h>

#include <QApplication>

#include "fixtures/fixture_world.h"
#include "fixtures/shippedseason_world.h"
#include "ui/shell/screenstate.h"
#include "ui/widgets/tables/table.h"
#include "ui/widgets/tables/teamtable.h"
#include "world/leagues/league.h"
#include "world/records/store/worldlists.h"
#include "world/teams/team.h"

namespace {
void BM_TeamStatisticsByGoals(benchmark::State& state) {
  FixtureWorld world;
  const ShippedSeasonWorld season = BuildShippedSeasonWorld(world);
  if (!season.error.isEmpty()) {
    state.SkipWithError(qPrintable(season.error));
    return;
  }
  QList<CTeam*> teams;
  for (CTeam* team : qAsConst(g_TeamList))
    if (team && team->active && team->league == season.league->id) teams << team;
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
}  // namespace

BENCHMARK(BM_TeamStatisticsByGoals)->Unit(benchmark::kMillisecond)->Iterations(20);
