// Sorting and filling the player overview (kind 0) and the skater statistics (kind 11) of 1,020 players of one league:
// 34 teams of 30 players, each with 20 game lines of the league's games. Each iteration starts from the same shuffled
// list and sorts it by NAME or GR, then fills either the first page (100 rows) or every row; the pending layout and
// paint of the shown table count too.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTemporaryDir>
#include <algorithm>
#include <random>

#include "fixtures/fixture_world.h"
#include "ui/shell/screenstate.h"
#include "ui/widgets/tables/playertable.h"
#include "ui/widgets/tables/tablestate.h"
#include "world/leagues/league.h"
#include "world/players/player.h"
#include "world/records/statlines.h"
#include "world/records/store/worldlists.h"

namespace {
struct TableBenchWorld {
  FixtureWorld world;
  QList<CPlayer*> players;

  TableBenchWorld() {
    world.BuildLargeWorld(1, 34, 30, 40);
    CLeague* league = g_LeagueList.first();
    std::mt19937 draw(7);
    for (CPlayer* p : qAsConst(g_PlayerList)) {
      for (int g = 0; g < 20; ++g) {
        CSkaterGameLine* line = world.AddSkaterGameLine(p, *league->schedule.at(g % league->schedule.size()), p->team);
        line->gameScore = 30 + draw() % 50;
      }
      players << p;
    }
    std::shuffle(players.begin(), players.end(), draw);
    g_SelectedTeam = 0;
    g_ScreenWidth = 1280;
  }
};

// `column` -1: the column headed `label`, found after a first fill.
void SortAndFill(benchmark::State& state, int column, int page, int kind = 0, const char* label = nullptr) {
  TableBenchWorld bench;
  PlayerTable table(nullptr);
  table.setHeader(new Header(&table));
  table.EnableHeaderSorting();
  table.resize(1260, 700);
  table.show();
  table.tableKind = kind;
  table.page = page;
  table.statisticsLeague = 0;
  g_TableIdColumn = 19;
  if (column < 0) {
    table.players = bench.players;
    table.customSortByColumn(2);
    for (int c = 0; c < table.columnCount(); ++c)
      if (table.headerItem()->text(c) == QLatin1String(label)) column = c;
  }
  for (auto _ : state) {
    state.PauseTiming();
    table.players = bench.players;
    table.page = page;
    table.header()->setSortIndicator(column, Qt::AscendingOrder);
    QCoreApplication::processEvents();
    state.ResumeTiming();
    table.customSortByColumn(column);
    QCoreApplication::processEvents();
  }
  state.counters["players"] = bench.players.size();
  state.counters["rows"] = table.topLevelItemCount();
  state.counters["column"] = column;
}

void BM_SortByNameFirstPage(benchmark::State& state) { SortAndFill(state, 2, 0); }
void BM_SortByNameAllRows(benchmark::State& state) { SortAndFill(state, 2, -1); }
void BM_SortByGameRatingFirstPage(benchmark::State& state) { SortAndFill(state, 13, 0); }
// The skater statistics summary (kind 11) by points, its totals rebuilt for the league.
void BM_SkaterStatisticsByPointsFirstPage(benchmark::State& state) { SortAndFill(state, -1, 0, 11, "P"); }
void BM_SortByGameRatingAllRows(benchmark::State& state) { SortAndFill(state, 13, -1); }
}  // namespace

BENCHMARK(BM_SortByNameFirstPage)->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(BM_SortByNameAllRows)->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(BM_SortByGameRatingFirstPage)->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(BM_SortByGameRatingAllRows)->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(BM_SkaterStatisticsByPointsFirstPage)->Unit(benchmark::kMillisecond)->Iterations(20);
