// The player indexes of the history fixture over twenty past seasons (1994-2013), 6,699 players in
// the active and the retired lists, pinned to one core: one fill of the team index of the club with
// the most players (all on one page) and one of the league's index under "a", each with the pending
// layout and paint of the shown screen. Prints the mean time per fill; each must stay under 100 ms.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <cstdio>

#include "bench/benchtiming.h"
#include "bench/widgetbench.h"
#include "fixtures/history_world.h"
#include "ui/screens/history/leaguehistoryplayerindexscreen.h"
#include "ui/screens/history/teamhistoryplayerindexscreen.h"
#include "ui/widgets/tables/playertable.h"
#include "world/leagues/league.h"
#include "world/players/player.h"
#include "world/teams/team.h"

namespace {

const HistoryWorld& BenchWorld() {
  static FixtureWorld world;
  static const HistoryWorld history = BuildHistoryWorld(world, HistorySize::kBench);
  return history;
}

// The fixture's club that the most players, active or retired, have played for.
CTeam* ClubWithMostPlayers(const HistoryWorld& history) {
  CTeam* best = nullptr;
  int most = -1;
  for (CTeam* team : history.teams) {
    int players = 0;
    for (const QList<CPlayer*>* list : {&g_PlayerList, &g_RetiredPlayerList})
      for (const CPlayer* p : *list)
        if (p && p->HasPlayedForTeam(team->id, 0)) ++players;
    if (players > most) {
      most = players;
      best = team;
    }
  }
  return best;
}

template <class Screen>
void RunFills(benchmark::State& state, const char* what) {
  PinToOneCore();
  UseBenchScreenArea(533);
  QWidget window;
  window.resize(1280, 533);
  auto* screen = new Screen(&window);
  window.show();
  QCoreApplication::processEvents();
  const double ms = MeanMsPerIteration(state, [&] {
    screen->updateScreen();
    QCoreApplication::processEvents();
  });
  const int rows = screen->table->topLevelItemCount();
  state.counters["rows"] = rows;
  std::printf("%s (%d rows of %d players): %.2f ms per fill%s\n", what, rows, kBenchHistoryPlayers, ms,
              ms < 100.0 ? "" : "  ** over 100 ms **");
}

void BM_TeamPlayerIndexFill(benchmark::State& state) {
  const HistoryWorld& history = BenchWorld();
  g_CurrentLeague = quint16(history.league->id);
  g_SelectedTeam = ClubWithMostPlayers(history)->id;
  RunFills<TeamHistoryPlayerindexScreen>(state, "Team player index fill");
}

void BM_LeaguePlayerIndexFill(benchmark::State& state) {
  const HistoryWorld& history = BenchWorld();
  g_CurrentLeague = quint16(history.league->id);
  g_SelectedTeam = history.teams.first()->id;
  RunFills<LeagueHistoryPlayerindexScreen>(state, "League player index fill under \"a\"");
}

}  // namespace

BENCHMARK(BM_TeamPlayerIndexFill)->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(BM_LeaguePlayerIndexFill)->Unit(benchmark::kMillisecond)->Iterations(20);
