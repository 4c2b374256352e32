// The computer clubs' monthly signing turns on worlds generated from the shipped plan
// (BuildScaledWorld), without the rest of the day advance: the world date is set to 1 September
// 2015, the signing queue is built and each day's turns run under a roster-index scope, as in
// the day advance, with the index built beforehand as the day's earlier steps do. The time of
// each day's turns is reported.
//
// Environment: VKR_SIGNBENCH_DAYS days (default 10); VKR_SIGNBENCH_ADVANCE=1 reaches 1 September
// by advancing the days from 15 August instead of setting the date; VKR_SIGNBENCH_LOG=1 prints a
// line per day; VKR_SIGNBENCH_OPEN_ROSTERS=1 lifts every league's active-roster limit, so that
// the clubs sign players on their turns; VKR_SIGNBENCH_OUT=<file> writes every signing (date,
// team, player, former team), to compare two builds; VKR_SIGNBENCH_VERIFY=1 checks every turn's
// choice against the walk of the whole player list (SetSigningTurnVerification) and reports the
// differences.
#include <benchmark/benchmark.h>

#include <QElapsedTimer>
#include <QFile>
#include <QTextStream>
#include <cstdio>
#include <cstdlib>

#include "bench/scaledworld_bench.h"
#include "fixtures/fixture_world.h"
#include "fixtures/scaled_world.h"
#include "sim/calendar/datedsteps.h"
#include "sim/calendar/daystate.h"
#include "sim/calendar/freeagentturns.h"
#include "sim/sim.h"
#include "world/records/base/random.h"
#include "world/records/leaguerules.h"
#include "world/records/store/worldevents.h"
#include "world/records/store/worldlists.h"
#include "world/records/store/worldstate.h"
#include "world/teams/rosterindex.h"

namespace {

void RunSigningTurnDays(benchmark::State& state) {
  const int teams = static_cast<int>(state.range(0));
  const bool log = EnvInt("VKR_SIGNBENCH_LOG", 0) != 0;
  const int days = EnvInt("VKR_SIGNBENCH_DAYS", 10);
  const QString outPath = QString::fromLocal8Bit(qgetenv("VKR_SIGNBENCH_OUT"));
  for (auto _ : state) {
    FixtureWorld world;
    ScaledWorld built;
    if (!StartScaledWorld(state, world, teams, built)) break;
    CSim& sim = world.Sim();
    const QDate first(2015, 9, 1);
    if (EnvInt("VKR_SIGNBENCH_ADVANCE", 0) != 0) {
      while (WorldDate() < first) {
        sim.SimTodaysGames();
        sim.AdvanceWorldDate();
      }
    }
    RandSeedValue(2);
    if (EnvInt("VKR_SIGNBENCH_OPEN_ROSTERS", 0) != 0)
      for (CLeagueRules* rules : qAsConst(g_RulesList))
        if (rules) rules->activeRoster = 0;

    const bool verify = EnvInt("VKR_SIGNBENCH_VERIFY", 0) != 0;
    SetSigningTurnVerification(verify);
    QStringList signings;
    QDate today = first;
    WorldEventSubscription subscription =
        SubscribeWorldEvent<PlayerSigned>(WorldSubscriberRank::kObserver, [&signings, &today](const PlayerSigned& e) {
          signings << QStringLiteral("%1 team %2 player %3 from %4")
                          .arg(today.toString(Qt::ISODate))
                          .arg(e.team)
                          .arg(e.player)
                          .arg(e.formerTeam);
        });
    double total = 0;
    double slowest = 0;
    for (int d = 0; d < days; ++d) {
      today = first.addDays(d);
      world.SetWorldDate(today);
      DayState day;
      day.today = today;
      const int before = signings.size();
      double ms = 0;
      {
        const RosterIndexScope rosterIndex;
        // The day advance's earlier steps have built the roster index by now.
        QVector<CPlayer*> warm;
        CollectRosterCandidates(0, warm);
        QElapsedTimer timer;
        timer.start();
        if (today.day() == 1) BuildSigningQueue(day);
        RunSigningTurns(day);
        ms = static_cast<double>(timer.nsecsElapsed()) / 1e6;
      }
      total += ms;
      slowest = std::max(slowest, ms);
      if (log)
        std::fprintf(stderr, "[%d] %s %8.2f ms, %d signings, queue %d\n", teams,
                     qPrintable(today.toString(Qt::ISODate)), ms, signings.size() - before, sim.SigningQueue.size());
    }
    subscription.Reset();
    if (verify) {
      state.counters["verified"] = SigningTurnsVerified();
      state.counters["misses"] = SigningTurnMisses();
      SetSigningTurnVerification(false);
    }
    if (!outPath.isEmpty()) {
      QFile out(outPath);
      if (out.open(QIODevice::WriteOnly | QIODevice::Truncate)) QTextStream(&out) << signings.join('\n') << '\n';
    }
    state.counters["clubs"] = built.teams;
    state.counters["players"] = g_PlayerList.size();
    state.counters["day_ms"] = days > 0 ? total / days : 0.0;
    state.counters["slowest_ms"] = slowest;
    state.counters["signings"] = signings.size();
  }
}

}  // namespace

BENCHMARK(RunSigningTurnDays)
    ->Name("BM_SigningTurns")
    ->Arg(0)
    ->Arg(250)
    ->Arg(1000)
    ->Arg(4000)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
