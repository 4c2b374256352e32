// The BOX SCORE and STATS tabs of a live game, pinned to one core, each with a target of 100 ms:
// the engine fixture game set up live (36 dressed skaters) with a filled first period (shots,
// goals, penalties and every skater's current line), each screen refreshed as the shell builds
// it at a content width of 1280. Prints the mean time of each. The windows are not shown.
#include <benchmark/benchmark.h>

#include <cstdio>

#include "bench/benchtiming.h"
#include "bench/widgetbench.h"
#include "fixtures/fixture_world.h"
#include "fixtures/gameday_world.h"
#include "sim/sim.h"
#include "support/scoped_settings.h"
#include "ui/screens/gameday/gamereportscreen.h"
#include "ui/screens/gameday/gamestatsscreen.h"
#include "world/players/player.h"
#include "world/records/game.h"
#include "world/teams/team.h"

namespace {

const char* Verdict(double ms) { return ms < 100.0 ? "" : "  ** over 100 ms **"; }

// A first period of 30 shots, 4 goals and 6 penalties, and a line for every dressed skater.
int FillFirstPeriod(EngineGame& g) {
  CGame& game = *g.game;
  for (int i = 0; i < 30; ++i) {
    EngineGame::Club& club = g.ClubOf(i % 2);
    AddGameEvent(game, i % 7 == 0 ? 2 : 1, 1, club.team->id, club.forwards.at(i % 12)->id, 1, quint16(i * 40));
  }
  for (int i = 0; i < 6; ++i) {
    EngineGame::Club& club = g.ClubOf(i % 2);
    AddGameEvent(game, 3, 1, club.team->id, club.defencemen.at(i)->id, 0, quint16(i * 190));
  }
  int skaters = 0;
  for (CPlayer* p : game.dressedPlayers) {
    if (!p || !p->currentSkaterGameLine) continue;
    CSkaterGameLine& line = *p->currentSkaterGameLine;
    line.shots = 2;
    line.hits = 1;
    line.faceoffs = 4;
    line.faceoffsWon = 2;
    line.evenStrengthTime = 300;
    p->gameScore = 55.5;
    skaters += p->position != 0;
  }
  return skaters;
}

// The engine game set up live with its first period filled, and `screen` refreshed as the shell
// builds it; the mean time of a refresh.
template <class Screen>
double MeanRefreshMs(benchmark::State& state, int* skaters, int* events) {
  PinToOneCore();
  ScopedSettings scoped;
  FixtureWorld world;
  EngineGame g = StartEngineGame(world);
  *skaters = FillFirstPeriod(g);
  *events = int(g.game->events.size());
  UseBenchScreenArea(768);
  auto* screen = new Screen(nullptr);
  const double ms = MeanMsPerIteration(state, [&] { screen->updateScreen(); });
  delete screen;
  return ms;
}

void BM_InGameBoxScore(benchmark::State& state) {
  int skaters = 0, events = 0;
  const double ms = MeanRefreshMs<GameReportScreen>(state, &skaters, &events);
  std::printf("In-game box score (%d dressed skaters): %.2f ms per refresh%s\n", skaters, ms, Verdict(ms));
}

void BM_InGameStats(benchmark::State& state) {
  int skaters = 0, events = 0;
  const double ms = MeanRefreshMs<GameStatsScreen>(state, &skaters, &events);
  std::printf("In-game team statistics (%d events): %.2f ms per refresh%s\n", events, ms, Verdict(ms));
}

}  // namespace

BENCHMARK(BM_InGameBoxScore)->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(BM_InGameStats)->Unit(benchmark::kMillisecond)->Iterations(20);
