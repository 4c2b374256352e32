/*
 * Checks how a tournament starts and how it steps from one round to the next. The start test runs
 * three tournaments in one world against the same host team, so differences in round and arena
 * come from their own fields. The round test needs no world: it sets the state of a bare
 * tournament and calls AdvanceRound once.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "fixtures/fixture_world.h"
#include "world/leagues/tournament.h"
#include "world/teams/team.h"

TEST(TournamentStart, ItRunsFromItsStartRoundAndAnInterleagueHostGivesEveryRoundItsArena) {
  FixtureWorld world;
  CTeam* host = world.AddTeam(0);
  host->arena = 7;

  CTournament* playoffs = world.AddTournament();
  playoffs->startRound = kRoundQuarterfinals;
  playoffs->hostTeamId = host->id;  // only an interleague tournament plays at its host's
  playoffs->Start();
  EXPECT_TRUE(playoffs->isRunning);
  EXPECT_EQ(playoffs->currentRound, kRoundQuarterfinals);
  EXPECT_TRUE(
      std::all_of(playoffs->fixArena, playoffs->fixArena + CTournament::kRounds, [](qint32 a) { return a == -1; }));

  CTournament* cup = world.AddTournament();
  cup->kind = kTournamentInterleague;
  cup->startRound = kRoundSemifinals;
  // The group stage comes before the start round, so Start must stop there although the semifinals
  // are set.
  cup->hasGroupStage = true;
  cup->hostTeamId = host->id;
  cup->Start();
  EXPECT_TRUE(cup->isRunning);
  EXPECT_EQ(cup->currentRound, kRoundGroupStage);
  EXPECT_TRUE(std::all_of(cup->fixArena, cup->fixArena + CTournament::kRounds, [](qint32 a) { return a == 7; }));

  CTournament* removed = world.AddTournament();
  removed->isRemoved = true;
  // Set by hand, so that the check after Start can tell that a removed tournament keeps its round.
  removed->currentRound = kRoundFinal;
  removed->Start();
  EXPECT_FALSE(removed->isRunning);
  EXPECT_EQ(removed->currentRound, kRoundFinal);
}

TEST(TournamentRoundChange, TheFinalOrARoundRobinEndsItAndAnyOtherRoundStepsOn) {
  struct Case {
    quint16 round;
    bool roundRobin;
    bool running;
    quint16 next;
  };
  // A tournament that ends keeps the round just played, so next equals round in the first two
  // rows.
  const Case cases[] = {
      {kRoundFinal, false, false, kRoundFinal},
      {kRoundQuarterfinals, true, false, kRoundQuarterfinals},
      {kRoundQuarterfinals, false, true, kRoundSemifinals},
      {kRoundSemifinals, false, true, kRoundFinal},
  };
  for (const Case& c : cases) {
    CTournament t;
    t.isRunning = true;
    t.currentRound = c.round;
    t.isRoundRobin = c.roundRobin;
    t.AdvanceRound();
    EXPECT_EQ(t.isRunning, c.running) << c.round << " " << c.roundRobin;
    EXPECT_EQ(t.currentRound, c.next) << c.round << " " << c.roundRobin;
  }
}
