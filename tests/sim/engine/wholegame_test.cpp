// Whole games through the three step calls, as the live game screen makes them, with event
// handlers that spend time and never score.
#include <gtest/gtest.h>

#include "fixtures/fixture_world.h"
#include "sim/sim.h"
#include "world/players/player.h"
#include "world/records/base/random.h"
#include "world/records/game.h"
#include "world/records/leaguerules.h"
#include "world/records/penaltytype.h"
#include "world/teams/team.h"

namespace {
constexpr int kStepBound = 100000;

// Every event takes three seconds and scores nothing; a stoppage, a shot (frozen by the goalie)
// and every tenth other event stop play for a faceoff where the puck is.
QString QuietEvent(CSim& sim, int code, int, bool) {
  sim.EventSeconds += 3;
  const bool stoppage = code == kEventShot || code == kEventOffside || code == kEventFrozenPuck ||
                        code == kEventPuckOverGlass || code == kEventIcing;
  if (stoppage || RandUnit() < 0.1) sim.restartKind = 10;
  return {};
}

struct GameRun {
  QStringList lines;
  int steps = 0;
};

// Shots are played for real; every other event takes three seconds: a stoppage stops play for a
// faceoff, a possession event carries the puck three zones up the ice, and one in five of those
// turns it over to a random opponent.
QString ShotsAndStandIns(CSim& sim, int code, int side, bool rebound) {
  if (code == kEventShot) return sim.ShotEvent(side, rebound);
  sim.EventSeconds += 3;
  if (code == kEventOffside || code == kEventFrozenPuck || code == kEventPuckOverGlass || code == kEventIcing) {
    sim.restartKind = kRestartFaceoff;
  } else if (RandUnit() < 0.2) {
    if (CPlayer* gainer = sim.PickRandomOnIcePlayer(1 - side)) sim.TurnOverPuck(gainer);
  } else {
    sim.MovePuckStraightForward();
  }
  return {};
}

GameRun PlayToTheEnd(CSim& sim, const EngineGame& g) {
  GameRun run;
  if (!sim.StartGame(g.league, g.game, nullptr)) return run;
  while (sim.Clock != -1 && run.steps < kStepBound) {
    ++run.steps;
    run.lines << sim.PreStep();
    run.lines << sim.PlayStep();
    if (sim.Clock != -1) run.lines << sim.PostStep();
  }
  return run;
}
}  // namespace

TEST(WholeGame, ScorelessGamesGoThroughOvertimeToAShootoutThatDecidesThem) {
  FixtureWorld world;
  EngineGame g = world.BuildEngineGame();
  GiveEngineClubsTeamLines(g);
  CSim& sim = world.Sim();
  UseDecidingRules(*g.rules);
  sim.playOverrides.runEvent = QuietEvent;
  sim.CommentaryEnabled = false;

  int homeWins = 0;
  for (int seed = 1; seed <= 200; ++seed) {
    SCOPED_TRACE(seed);
    RandSeedValue(seed);
    ClearGameResult(*g.game);
    const GameRun run = PlayToTheEnd(sim, g);
    ASSERT_EQ(sim.Clock, -1) << "after " << run.steps << " steps";
    EXPECT_TRUE(run.lines.contains(QStringLiteral("**The game is tied and we go to overtime")));
    EXPECT_TRUE(run.lines.contains(QStringLiteral("**We go to the shootout.")));
    EXPECT_TRUE(run.lines.contains(QStringLiteral("**The game will be decided in a shootout.")));
    EXPECT_EQ(g.game->homeGoals + g.game->awayGoals, 1);  // the shootout winner's one goal
    EXPECT_EQ(sim.shootoutPlayed, 1);
    EXPECT_EQ(sim.Period, 4);
    EXPECT_EQ(
        run.lines.last(),
        QStringLiteral("**The final score is 1 - 0 for %1").arg((g.game->homeGoals ? g.home : g.away).team->name));
    homeWins += g.game->homeGoals;
  }
  // Both sides win shootouts.
  EXPECT_GT(homeWins, 40);
  EXPECT_LT(homeWins, 160);
}

TEST(WholeGame, EveryGoalIsOneEventAndOneSkatersGoal) {
  FixtureWorld world;
  EngineGame g = world.BuildEngineGame();
  GiveEngineClubsTeamLines(g);
  CSim& sim = world.Sim();
  UseDecidingRules(*g.rules);
  g.rules->suddenDeath = true;
  sim.playOverrides.runEvent = ShotsAndStandIns;
  sim.CommentaryEnabled = false;

  int goals = 0, shootouts = 0;
  for (int seed = 1; seed <= 100; ++seed) {
    SCOPED_TRACE(seed);
    RandSeedValue(seed);
    ClearGameResult(*g.game);
    const GameRun run = PlayToTheEnd(sim, g);
    ASSERT_EQ(sim.Clock, -1) << "after " << run.steps << " steps";
    for (const EngineGame::Club* club : {&g.home, &g.away}) {
      const bool home = club == &g.home;
      int events = 0, skaterGoals = 0;
      for (const CGameEvent* e : qAsConst(g.game->events))
        if (e->kind == 2 && e->period <= 4 && e->team == club->team->id) ++events;
      for (const QList<CPlayer*>* group : {&club->defencemen, &club->forwards})
        for (const CPlayer* p : *group) skaterGoals += p->currentSkaterGameLine->goals;
      int teamGoals = home ? g.game->homeGoals : g.game->awayGoals;
      const bool wonShootout = sim.shootoutPlayed && teamGoals > (home ? g.game->awayGoals : g.game->homeGoals);
      if (wonShootout) --teamGoals;
      EXPECT_EQ(events, skaterGoals) << (home ? "home" : "away");
      EXPECT_EQ(skaterGoals, teamGoals) << (home ? "home" : "away");
      goals += skaterGoals;
    }
    shootouts += sim.shootoutPlayed;
  }
  // Goals are scored, and some games still go to a shootout.
  EXPECT_GT(goals, 100);
  EXPECT_GT(shootouts, 0);
}

namespace {
// Penalty type indexes of the engine league for the stand-in below.
constexpr qint32 kStandInMinor = 0, kStandInDoubleMinor = 5;

// One type per kind, its index equal to the kind; minors and double minors end on a goal.
void AddStandInPenaltyKinds(FixtureWorld& world, EngineGame& g) {
  const quint16 minutes[] = {2, 5, 10, 10, 5, 4};
  for (quint16 kind = 0; kind < 6; ++kind) {
    CPenaltyType* type = world.AddPenaltyType(g.league, QStringLiteral("Kind %1").arg(kind), minutes[kind]);
    type->situation = kind;
    type->flag3 = kind == kStandInMinor || kind == kStandInDoubleMinor;
  }
}

// Like QuietEvent, and a penalty event calls a minor (one in four a double minor) on a skater of
// either side; one in five comes with a misconduct, served by a teammate.
QString PenaltiesAndStandIns(CSim& sim, int code, int side, bool rebound) {
  if (code != kEventPenalty) return QuietEvent(sim, code, side, rebound);
  sim.EventSeconds += 1;
  const int penalized = RandUnit() < 0.5 ? side : 1 - side;
  CPlayer* offender = sim.PickRandomOnIcePlayer(penalized);
  if (!offender) return {};
  const qint32 kind = RandUnit() < 0.25 ? kStandInDoubleMinor : kStandInMinor;
  CPlayer* server = RandUnit() < 0.2 ? sim.ChoosePenaltyServer(penalized, offender) : nullptr;
  if (server && server != offender) {
    sim.AddPenalty(penalized, server->id, kind, offender->id);
    sim.misconductPlayers << offender;
  } else {
    sim.AddPenalty(penalized, offender->id, kind, -1);
  }
  sim.restartKind = kRestartFaceoff;
  sim.penaltyCalled = 1;
  return {};
}
}  // namespace

TEST(WholeGame, EverySkatersIceAndBenchTimeAddsUpToTheSecondsThePostStepsCharged) {
  FixtureWorld world;
  EngineGame g = world.BuildEngineGame();
  GiveEngineClubsTeamLines(g);
  AddStandInPenaltyKinds(world, g);
  CSim& sim = world.Sim();
  UseDecidingRules(*g.rules);
  sim.playOverrides.runEvent = PenaltiesAndStandIns;
  sim.CommentaryEnabled = false;

  qint64 powerPlay = 0, shortHanded = 0;
  for (int seed = 1; seed <= 20; ++seed) {
    SCOPED_TRACE(seed);
    RandSeedValue(seed);
    ClearGameResult(*g.game);
    ASSERT_TRUE(sim.StartGame(g.league, g.game, nullptr));
    qint32 charged = 0;
    for (int steps = 0; sim.Clock != -1 && steps < kStepBound; ++steps) {
      sim.PreStep();
      sim.PlayStep();
      if (sim.Clock == -1) break;
      if (sim.restartKind != kRestartShootoutAttempt && sim.restartKind != kRestartShootoutDecided)
        charged += sim.EventSeconds;
      sim.PostStep();
    }
    ASSERT_EQ(sim.Clock, -1);
    sim.SettleGameTimes();  // read as the game screen reads a finished game
    EXPECT_GE(charged, 3 * 20 * 60);
    for (const EngineGame::Club* club : {&g.home, &g.away}) {
      for (const QList<CPlayer*>* group : {&club->defencemen, &club->forwards})
        for (const CPlayer* p : *group) {
          const CSkaterGameLine& line = *p->currentSkaterGameLine;
          EXPECT_EQ(line.evenStrengthTime + line.powerPlayTime + line.shortHandedTime + line.offIceTime, charged)
              << qPrintable(p->GetLastName());
          powerPlay += line.powerPlayTime;
          shortHanded += line.shortHandedTime;
        }
      // Nobody scores, so nobody pulls his goalie: the nets were never empty.
      const qint32 inNet = club->goalies[0]->currentGoalieGameLine->secondsPlayed +
                           club->goalies[1]->currentGoalieGameLine->secondsPlayed;
      EXPECT_EQ(inNet, charged);
    }
  }
  // Penalties were called and served.
  EXPECT_GT(powerPlay, 0);
  EXPECT_GT(shortHanded, 0);
}
