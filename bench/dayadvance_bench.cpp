// A week advanced through the top bar on a large world: 12 leagues of 20 teams with 30-man
// rosters (240 teams, 7,200 players) and 1,200 staff, every team playing every day of the week
// from Monday 20 October 2014. The manager of the first team leaves every area to the computer.
// Reports the longest time the window went without processing its events ("gap_ms"), measured
// from the run's start to its end through the event dispatcher's wake-ups.
#include <benchmark/benchmark.h>

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QElapsedTimer>

#include "fixtures/fixture_world.h"
#include "sim/sim.h"
#include "ui/shell/basescreen.h"
#include "ui/shell/screenstate.h"
#include "ui/shell/selection.h"
#include "ui/upperarea/upperarea.h"
#include "world/leagues/league.h"
#include "world/records/base/random.h"
#include "world/records/game.h"
#include "world/records/store/worldlists.h"
#include "world/records/store/worldstate.h"
#include "world/staff/personal.h"
#include "world/teams/team.h"

namespace {
constexpr int kLeagues = 12;
constexpr int kTeams = 20;
const QDate kMonday(2014, 10, 20);

struct WeekWorld {
  FixtureWorld world;
  WeekWorld() {
    world.BuildLargeWorld(kLeagues, kTeams, 30, 1200);
    for (CLeague* league : qAsConst(g_LeagueList)) {
      const int first = league->id * kTeams;  // the large world adds each league's teams together
      for (int day = 0; day < 7; ++day)
        for (int g = 0; g < kTeams / 2; ++g)
          world.AddScheduleGame(league, kMonday.addDays(day), first + (g + day) % kTeams,
                                first + (kTeams - 1 - g + day) % kTeams);
    }
    CPersonal* manager = world.AddHumanManager(0);
    for (bool& keeps : manager->controlFlags) keeps = false;
    manager->stopOnInjury = manager->stopOnDayToDayInjury = manager->stopOnInjuryListReturn = false;
    manager->stopOnDraftDay = manager->personalMessageBreak = manager->tradeProposalBreak = false;
    g_HumanManagerList = {manager};
    g_CurrentManager = quint16(manager->id);
    world.Sim().AutosaveFrequency = 4;
    g_ScreenWidth = 1280;
    g_UpperAreaHeight = kUpperAreaHeight;
  }
  void Reset() {
    for (CLeague* league : qAsConst(g_LeagueList))
      for (CGame* game : league->schedule)
        if (game->date >= kMonday) game->played = false;
    world.SetWorldDate(kMonday);
  }
};

// The longest stretch without an event-loop wake-up while it is armed.
struct GapMeter {
  QElapsedTimer clock;
  qint64 last = 0;
  qint64 longest = 0;
  int wakeUps = 0;
  void Start() {
    clock.start();
    last = 0;
    longest = 0;
    wakeUps = 0;
  }
  void Mark() {
    const qint64 now = clock.elapsed();
    longest = qMax(longest, now - last);
    last = now;
    ++wakeUps;
  }
};

void BM_WeekThroughTheTopBar(benchmark::State& state) {
  WeekWorld week;
  UpperArea bar(nullptr);
  GapMeter meter;
  bool armed = false;
  QObject::connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::awake, [&] {
    if (armed) meter.Mark();
  });
  qint64 longest = 0;
  int wakeUps = 0;
  int days = 0;
  for (auto _ : state) {
    state.PauseTiming();
    week.Reset();
    RandSeedValue(7);
    state.ResumeTiming();
    meter.Start();
    armed = true;
    bar.ProgressWorld(-2);
    meter.Mark();
    armed = false;
    longest = qMax(longest, meter.longest);
    wakeUps = meter.wakeUps;
    days = int(kMonday.daysTo(g_CSim->Date));
  }
  SetSimScreenMode(false);
  state.counters["gap_ms"] = double(longest);
  state.counters["wake_ups"] = wakeUps;
  state.counters["days"] = days;
  state.counters["players"] = g_PlayerList.size();
}
}  // namespace

BENCHMARK(BM_WeekThroughTheTopBar)->Unit(benchmark::kMillisecond)->Iterations(2);
