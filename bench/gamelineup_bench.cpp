// The live game's player statistics and the in-game lineup editor, pinned to one core: the engine
// fixture game set up live, the PLAYER STATS panel rewriting the home skaters' rows as a clock tick
// of the player-statistics view does (target 2 ms), and the editor's grid after a drop that swaps
// two forwards of line 1 (engine call and refresh of the 75 slots; target 5 ms). Prints the mean
// time of each. The windows are not shown.
#include <benchmark/benchmark.h>

#include <QMimeData>
#include <cstdio>
#include <memory>

#include "bench/benchtiming.h"
#include "bench/widgetbench.h"
#include "fixtures/fixture_world.h"
#include "fixtures/gameday_world.h"
#include "sim/sim.h"
#include "support/scoped_settings.h"
#include "ui/screens/game/gamepanels.h"
#include "ui/screens/gameday/gamelineupscreen.h"
#include "ui/widgets/lineup/lineupslotlabel.h"
#include "ui/widgets/tables/table.h"
#include "world/players/player.h"
#include "world/records/game.h"
#include "world/records/store/worldlists.h"
#include "world/staff/personal.h"

namespace {

const char* Verdict(double ms, double target) { return ms < target ? "" : "  ** over target **"; }

void BM_PlayerStatsTick(benchmark::State& state) {
  PinToOneCore();
  ScopedSettings scoped;
  FixtureWorld world;
  EngineGame g = StartEngineGame(world);
  UseBenchScreenArea(768);
  PlayerStatsBox box(nullptr);
  const int rows = box.StatsTable()->topLevelItemCount();
  const double ms = MeanMsPerIteration(state, [&] {
    for (CPlayer* p : g.game->dressedPlayers) p->shiftEnergy += 1;
    box.updateBox();
  });
  std::printf("Player statistics tick (%d rows rewritten): %.3f ms%s\n", rows, ms, Verdict(ms, 2.0));
}

void BM_LineupDropRefresh(benchmark::State& state) {
  PinToOneCore();
  ScopedSettings scoped;
  FixtureWorld world;
  EngineGame g = StartEngineGame(world);
  g_CurrentManager = static_cast<quint16>(g.home.headCoach->id);
  UseBenchScreenArea(640);
  GameLineupScreen screen(nullptr);
  const QList<LineupSlotLabel*>& line = screen.Grid().units[int(LineUnit::kForwardLines)];
  const double ms = MeanMsPerIteration(state, [&] {
    // The left wing onto the centre's slot: the two change places.
    auto data = std::make_unique<QMimeData>();
    data->setText(QStringLiteral("0/%1").arg(line[0]->playerId));
    MarkLineupDrag(data.get());
    line[1]->TakeLineupDrop(data.get(), line[0]);
  });
  std::printf("Lineup grid after a drop (75 slots): %.3f ms%s\n", ms, Verdict(ms, 5.0));
}

}  // namespace

BENCHMARK(BM_PlayerStatsTick)->Unit(benchmark::kMillisecond)->Iterations(200);
BENCHMARK(BM_LineupDropRefresh)->Unit(benchmark::kMillisecond)->Iterations(200);
