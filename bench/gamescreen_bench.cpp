// One pass of the live game screen's step timer on the engine fixture game at 1280 x 768, with
// the game's own commentary templates: the three engine calls, the line records, the show
// decision, the first line into the strip and a grab of the whole screen. A step timer ticks
// every 10 ms; the pass must stay well inside it. A finished game is set up again outside the
// timing.
#include <benchmark/benchmark.h>

#include <QElapsedTimer>
#include <QTimer>
#include <QWidget>

#include "fixtures/fixture_world.h"
#include "sim/sim.h"
#include "support/scoped_settings.h"
#include "ui/screens/game/gamescreen.h"
#include "ui/shell/basescreen.h"
#include "ui/shell/screenstate.h"
#include "world/records/base/random.h"
#include "world/records/game.h"
#include "world/texts/textlibrary.h"

namespace {

void BM_GameScreenStepPass(benchmark::State& state) {
  FixtureWorld world;
  EngineGame g = world.BuildEngineGame();
  GiveEngineClubsTeamLines(g);
  UseDecidingRules(*g.rules);
  ScopedSettings settings;
  CTextLibrary::SetRequestHandler({});
  QString error;
  if (!CTextLibrary::CreateForGame(&error)) state.SkipWithError("the template file was not read");
  RandSeedValue(2014);
  g_ScreenWidth = 1280;
  g_ScreenHeight = 768;
  g_ContentWidth = 1280;
  g_ContentHeight = 768;
  CSim& sim = world.Sim();
  if (!sim.StartGame(g.league, g.game, nullptr)) state.SkipWithError("the game was not set up");
  auto* screen = new GameScreen(nullptr);
  qint64 passes = 0;
  qint64 nanoseconds = 0;
  QElapsedTimer pass;
  for (auto _ : state) {
    if (sim.Clock == -1) {
      state.PauseTiming();
      delete screen;
      ClearGameResult(*g.game);
      sim.StartGame(g.league, g.game, nullptr);
      screen = new GameScreen(nullptr);
      state.ResumeTiming();
    }
    pass.start();
    screen->simStep();
    if (screen->IsFeedActive()) screen->updatePbPText();
    benchmark::DoNotOptimize(screen->grab());
    nanoseconds += pass.nsecsElapsed();
    // Only the pass is timed: whatever timer it started is not left to fire.
    for (QTimer* timer : {screen->StepTimer(), screen->PbpTimer(), screen->ClockTimer(), screen->GoalTimer()})
      timer->stop();
    ++passes;
  }
  delete screen;
  CTextLibrary::Destroy();
  const double ms = passes ? nanoseconds / 1e6 / passes : 0.0;
  state.counters["ms/pass"] = ms;
  state.counters["share of 10 ms tick"] = ms / 10.0;
}

}  // namespace

BENCHMARK(BM_GameScreenStepPass)->Unit(benchmark::kMillisecond);
