// Whole games of the match engine between the two 20-player clubs of the engine fixture with the
// game's own penalty types, one game per iteration: in the background (commentary and trace off)
// and with commentary on, as a live game has it.
#include <benchmark/benchmark.h>

#include <QCryptographicHash>
#include <QDataStream>

#include "fixtures/fixture_world.h"
#include "leaguefigures.h"
#include "sim/sim.h"
#include "world/leagues/league.h"
#include "world/players/player.h"
#include "world/records/base/random.h"
#include "world/records/game.h"
#include "world/records/leaguerules.h"
#include "world/records/penaltytype.h"
#include "world/records/store/worldlists.h"
#include "world/teams/team.h"
#include "world/teams/teamstatline.h"
#include "world/texts/textlibrary.h"

namespace {
int g_steps = 0;

QStringList CountedPlayStep(CSim& sim) {
  ++g_steps;
  return sim.PlayStep();
}

struct EngineBench {
  FixtureWorld world;
  EngineGame g = world.BuildEngineGame();
  bool penaltiesRead = true;

  EngineBench() {
    GiveEngineClubsTeamLines(g);
    UseDecidingRules(*g.rules);
    QString error;
    if (!ReadPenaltyTypesCsv(PenaltyTypesCsvPath(), g.league->penaltyTypes, &error)) penaltiesRead = false;
    world.Sim().stepOverrides.playStep = CountedPlayStep;
    RandSeedValue(2014);
    g_steps = 0;
  }
};

void Report(benchmark::State& state) {
  state.counters["steps/game"] = benchmark::Counter(g_steps, benchmark::Counter::kAvgIterations);
}

void BM_BackgroundGame(benchmark::State& state) {
  EngineBench bench;
  if (!bench.penaltiesRead) state.SkipWithError("no penalty types");
  CSim& sim = bench.world.Sim();
  for (auto _ : state) {
    ClearGameResult(*bench.g.game);
    if (!sim.SimGame(bench.g.league, bench.g.game, nullptr)) state.SkipWithError("the game was not set up");
  }
  Report(state);
}

// The live screen's loop: the three step calls, every line kept, the texts from the game's own
// template file.
void BM_CommentaryGame(benchmark::State& state) {
  EngineBench bench;
  if (!bench.penaltiesRead) state.SkipWithError("no penalty types");
  CSim& sim = bench.world.Sim();
  CTextLibrary::SetRequestHandler({});
  QString error;
  if (!CTextLibrary::CreateForGame(&error)) state.SkipWithError("the template file was not read");
  for (auto _ : state) {
    ClearGameResult(*bench.g.game);
    if (!sim.StartGame(bench.g.league, bench.g.game, nullptr)) state.SkipWithError("the game was not set up");
    sim.CommentaryEnabled = true;
    QStringList lines;
    for (int step = 0; step < CSim::kMaxGameSteps && sim.Clock != -1; ++step) {
      lines << sim.PreStep();
      lines << CountedPlayStep(sim);
      if (sim.Clock != -1) lines << sim.PostStep();
    }
    sim.EndGame(true);
    benchmark::DoNotOptimize(lines);
  }
  // A loaded library shuffles its texts at every game set-up: the benchmarks after this one
  // play without it, as when they run alone.
  CTextLibrary::Destroy();
  Report(state);
}
}  // namespace

BENCHMARK(BM_BackgroundGame)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CommentaryGame)->Unit(benchmark::kMicrosecond);

namespace {
// One regular season of a 30-team league of the large fixture world (24 players a team, the
// game's own penalty types, overtime and shootout): 82 games a team, 1,230 games in all, played in the background. The
// counters are per team-game averages and the shares of regulation, overtime and shootout games;
// the label is a digest of every game's events and statistics and every player's game lines.
// VKR_ENGINEBENCH_VERIFY_GOALIES=1 checks every goalie the play step leaves unrestored against his
// saved ratings and reports those that differ as "goalie_restore_misses".
// VKR_ENGINEBENCH_VERIFY_HELDRATINGS=1 compares every skater whose held step ratings a step keeps
// with his restored ratings under the step's changes made anew, and reports those that differ as
// "held_rating_misses".
// VKR_ENGINEBENCH_VERIFY_ICEMARKS=1 compares the ice with the ice clock's marks at every post-step
// that takes them as unchanged from the bench charge, and reports the sides that differ as
// "ice_mark_misses".
// VKR_ENGINEBENCH_VERIFY_EVENTTERMS=1 makes the event chooser's league terms anew at every use and
// reports the uses whose kept terms differ as "event_term_misses".
// VKR_ENGINEBENCH_VERIFY_INCIDENTBOUND=1 weighs the incidents also in the steps whose roll passes
// them by their bound and reports the rolls that one of their sums reaches as
// "incident_bound_misses".
void BM_LeagueSeason(benchmark::State& state) {
  constexpr int kTeams = 30;
  constexpr int kRounds = 82;
  const bool verifyGoalies = qEnvironmentVariableIntValue("VKR_ENGINEBENCH_VERIFY_GOALIES") != 0;
  CSim::verifyGoalieRestores = verifyGoalies;
  CSim::goalieRestoreMisses = 0;
  const bool verifyHeld = qEnvironmentVariableIntValue("VKR_ENGINEBENCH_VERIFY_HELDRATINGS") != 0;
  CSim::verifyHeldRatings = verifyHeld;
  CSim::heldRatingMisses = 0;
  const bool verifyIceMarks = qEnvironmentVariableIntValue("VKR_ENGINEBENCH_VERIFY_ICEMARKS") != 0;
  CSim::verifyIceMarks = verifyIceMarks;
  CSim::iceMarkMisses = 0;
  const bool verifyEventTerms = qEnvironmentVariableIntValue("VKR_ENGINEBENCH_VERIFY_EVENTTERMS") != 0;
  CSim::verifyEventTerms = verifyEventTerms;
  CSim::eventTermMisses = 0;
  const bool verifyIncidentBound = qEnvironmentVariableIntValue("VKR_ENGINEBENCH_VERIFY_INCIDENTBOUND") != 0;
  CSim::verifyIncidentBound = verifyIncidentBound;
  CSim::incidentBoundMisses = 0;
  for (auto _ : state) {
    FixtureWorld world;
    world.BuildLargeWorld(1, kTeams, 24, 0, 30);
    CLeague* league = g_LeagueList.first();
    // The preset's game rules; twenty dressed, two of them goalies.
    CLeagueRules* rules = GetRulesByIndex(league->rulesIndex);
    rules->eligibleSkaters = 18;
    rules->eligibleGoalies = 2;
    rules->playersDressed = 20;
    // A tie goes to five minutes of sudden-death overtime, then a three-round shootout.
    UseDecidingRules(*rules);
    rules->suddenDeath = true;
    QString error;
    if (!ReadPenaltyTypesCsv(PenaltyTypesCsvPath(), league->penaltyTypes, &error))
      state.SkipWithError("no penalty types");
    qDeleteAll(league->schedule);
    league->schedule.clear();
    const int first = g_TeamList.first()->id;
    // The circle method: every round pairs all 30 teams; 29 rounds meet everyone once.
    QList<int> ring;
    for (int t = 0; t < kTeams; ++t) ring << first + t;
    for (int round = 0; round < kRounds; ++round) {
      for (int i = 0; i < kTeams / 2; ++i) {
        int home = ring[i], away = ring[kTeams - 1 - i];
        if ((round / (kTeams - 1)) % 2 == 1) std::swap(home, away);
        world.AddScheduleGame(league, QDate(2014, 10, 1).addDays(round * 2), home, away);
      }
      ring.insert(1, ring.takeLast());
    }
    // Every player on his club's roster; the computer managers dress their clubs and set their
    // lines before the season.
    for (CPlayer* p : qAsConst(g_PlayerList))
      if (CTeam* team = GetTeamByIndex(p->team)) team->franchiseRoster << p;
    for (CTeam* team : qAsConst(g_TeamList)) {
      team->KiSetDressedPlayers(nullptr);
      team->KiSetLines(nullptr);
    }
    CSim& sim = world.Sim();
    int regulation = 0, overtime = 0, shootout = 0, goals = 0;
    for (CGame* game : qAsConst(league->schedule)) {
      if (!sim.SimGame(league, game, nullptr)) continue;
      game->played = true;
      goals += game->homeGoals + game->awayGoals;
      if (sim.shootoutPlayed)
        ++shootout;
      else if (sim.Period >= 3)
        ++overtime;
      else
        ++regulation;
    }
    const TeamLineTotals totals = SumTeamLines(g_TeamList, [](const CTeam&) { return true; });
    QCryptographicHash digest(QCryptographicHash::Md5);
    {
      QByteArray bytes;
      QDataStream out(&bytes, QIODevice::WriteOnly);
      for (const CGame* game : qAsConst(league->schedule)) game->Write(out);
      for (const CTeam* team : qAsConst(g_TeamList))
        for (quint16 c : team->seasonLine.counters) out << c;
      for (const CPlayer* p : qAsConst(g_PlayerList)) {
        for (const CSkaterGameLine* line : p->skaterGameLines) line->Write(out);
        for (const CGoalieGameLine* line : p->goalieGameLines) line->Write(out);
      }
      digest.addData(bytes);
    }
    state.SetLabel(digest.result().toHex().left(16).toStdString());
    const double teamGames = 2.0 * league->schedule.size();
    const double games = league->schedule.size();
    state.counters["goals"] = goals / teamGames;
    state.counters["shotsOnGoal"] = totals.ShotsPerTeamGame(teamGames);
    state.counters["shotAttempts"] = totals.AttemptsPerTeamGame(teamGames);
    state.counters["savePct"] = totals.SavePct();
    state.counters["powerPlays"] = totals.ppo / teamGames;
    state.counters["ppPct"] = totals.PowerPlayPct();
    state.counters["pim"] = totals.pim / teamGames;
    state.counters["regulation"] = regulation / games;
    state.counters["overtime"] = overtime / games;
    state.counters["shootout"] = shootout / games;
    if (verifyGoalies) state.counters["goalie_restore_misses"] = static_cast<double>(CSim::goalieRestoreMisses);
    if (verifyHeld) state.counters["held_rating_misses"] = static_cast<double>(CSim::heldRatingMisses);
    if (verifyIceMarks) state.counters["ice_mark_misses"] = static_cast<double>(CSim::iceMarkMisses);
    if (verifyEventTerms) state.counters["event_term_misses"] = static_cast<double>(CSim::eventTermMisses);
    if (verifyIncidentBound) state.counters["incident_bound_misses"] = static_cast<double>(CSim::incidentBoundMisses);
  }
  CSim::verifyGoalieRestores = false;
  CSim::verifyHeldRatings = false;
  CSim::verifyIceMarks = false;
  CSim::verifyEventTerms = false;
  CSim::verifyIncidentBound = false;
}
}  // namespace

BENCHMARK(BM_LeagueSeason)->Unit(benchmark::kMillisecond)->Iterations(1);
