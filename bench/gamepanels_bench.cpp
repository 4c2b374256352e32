// One step-timer tick of the live game screen with every panel brought up to date, over a whole
// game of the engine fixture at 1280 x 768: the engine step, the scoreboard (score, clock,
// penalties), the lines, the rink marker, the highlight list and its rink flag after a shot,
// then a grab of the whole screen. The step timer ticks every 10 ms: the worst tick must stay
// below it. Prints the mean and the worst tick of the game.
#include <benchmark/benchmark.h>

#include <QElapsedTimer>
#include <QTimer>
#include <QWidget>
#include <algorithm>

#include "fixtures/fixture_world.h"
#include "sim/sim.h"
#include "support/scoped_settings.h"
#include "ui/screens/game/gamepanels.h"
#include "ui/screens/game/gamescreen.h"
#include "widgetbench.h"
#include "world/records/base/random.h"
#include "world/records/game.h"
#include "world/texts/textlibrary.h"

namespace {

void BM_GamePanelsTick(benchmark::State& state) {
  PinToOneCore();
  FixtureWorld world;
  EngineGame g = world.BuildEngineGame();
  GiveEngineClubsTeamLines(g);
  UseDecidingRules(*g.rules);
  ScopedSettings settings;
  settings.settings.watch_mode = 0;
  CTextLibrary::SetRequestHandler({});
  QString error;
  if (!CTextLibrary::CreateForGame(&error)) state.SkipWithError("the template file was not read");
  UseBenchScreenArea(768);
  CSim& sim = world.Sim();
  qint64 ticks = 0;
  qint64 total = 0;
  qint64 worst = 0;
  QElapsedTimer tick;
  for (auto _ : state) {
    RandSeedValue(2014);
    ClearGameResult(*g.game);
    if (!sim.StartGame(g.league, g.game, nullptr)) {
      state.SkipWithError("the game was not set up");
      break;
    }
    auto* screen = new GameScreen(nullptr);
    const GamePanelSet& panels = screen->Panels();
    qint64 gameNs = 0;
    for (int step = 0; step < CSim::kMaxGameSteps && sim.Clock != -1; ++step) {
      tick.start();
      screen->simStep();
      if (screen->IsFeedActive()) screen->updatePbPText();
      if (sim.shotOnGoalThisStep) {
        panels.highlights->addHighlights();
        panels.rink->show_shot();
      }
      panels.boxScore->UpdateBoxScore();
      panels.boxScore->UpdateBoxScoreTime(sim.Clock);
      panels.lines->updateLines();
      panels.rink->show_active_zone(static_cast<quint16>(sim.PuckZone), false, true, false);
      benchmark::DoNotOptimize(screen->grab());
      const qint64 ns = tick.nsecsElapsed();
      // Only the tick is timed: whatever timer it started is not left to fire.
      for (QTimer* timer : {screen->StepTimer(), screen->PbpTimer(), screen->ClockTimer(), screen->GoalTimer()})
        timer->stop();
      gameNs += ns;
      worst = std::max(worst, ns);
      ++ticks;
    }
    total += gameNs;
    state.SetIterationTime(gameNs / 1e9);
    delete screen;
  }
  CTextLibrary::Destroy();
  const double mean = ticks ? total / 1e6 / ticks : 0.0;
  state.counters["ticks"] = static_cast<double>(ticks);
  state.counters["mean ms/tick"] = mean;
  state.counters["worst ms/tick"] = worst / 1e6;
  state.counters["worst share of 10 ms"] = worst / 1e7;
}

}  // namespace

BENCHMARK(BM_GamePanelsTick)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(3);
