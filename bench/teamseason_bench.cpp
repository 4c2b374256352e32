// A team's season on the history fixture over twenty past seasons (1994-2013) and 6,699 players,
// pinned to one core: one fill of the club and season with the most skaters (the players walked,
// the table sorted and filled, the totals row, the record box and the seven leader boxes) with the
// pending layout and paint of the shown screen. Prints the mean time per fill; it must stay under
// 100 ms.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <cstdio>

#include "bench/benchtiming.h"
#include "bench/widgetbench.h"
#include "fixtures/history_world.h"
#include "ui/screens/history/teamhistoryseasonscreen.h"
#include "ui/shell/selection.h"
#include "ui/widgets/tables/playertable.h"
#include "world/leagues/league.h"
#include "world/leagues/teamseason.h"
#include "world/players/playerstats.h"
#include "world/teams/team.h"

namespace {

void BM_TeamSeasonFill(benchmark::State& state) {
  PinToOneCore();
  static FixtureWorld world;
  static const HistoryWorld history = BuildHistoryWorld(world, HistorySize::kBench);
  const CTeam* club = nullptr;
  int season = -1;
  int most = -1;
  for (const CTeam* team : history.teams)
    for (int s : history.seasons) {
      const int players = CollectTeamSeasonPlayers(team, history.league, s, false, kStatRegularSeason).size();
      if (players > most) {
        most = players;
        club = team;
        season = s;
      }
    }
  g_CurrentLeague = quint16(history.league->id);
  g_SelectedTeam = club->id;
  UseBenchScreenArea(533);
  QWidget window;
  window.resize(1280, 533);
  auto* screen = new TeamHistorySeasonScreen(&window, season);
  window.show();
  QCoreApplication::processEvents();
  const double ms = MeanMsPerIteration(state, [&] {
    screen->updateScreen();
    QCoreApplication::processEvents();
  });
  state.counters["rows"] = screen->table->topLevelItemCount();
  std::printf("Team season fill (%s %d, %d skaters of %d players): %.2f ms per fill%s\n", qPrintable(club->name),
              season, screen->table->topLevelItemCount(), kBenchHistoryPlayers, ms,
              ms < 100.0 ? "" : "  ** over 100 ms **");
}

}  // namespace

BENCHMARK(BM_TeamSeasonFill)->Unit(benchmark::kMillisecond)->Iterations(20);
