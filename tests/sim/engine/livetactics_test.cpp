// The running game's power plays and its clubs' summed current lines.
#include "sim/engine/livetactics.h"

#include <gtest/gtest.h>

#include "fixtures/gameday_world.h"
#include "world/players/player.h"
#include "world/records/game.h"
#include "world/teams/team.h"

namespace {

constexpr quint16 kPenalty = 3;

}  // namespace

TEST(CountGamePowerPlays, APenaltyGivesTheOtherSideOneInRegulationAndTheFirstSixOvertimes) {
  FixtureWorld world;
  EngineGame g = StartEngineGame(world);
  const int home = g.home.team->id;
  const int away = g.away.team->id;
  CGame& game = *g.game;
  EXPECT_EQ(CountGamePowerPlays(game).home, 0);
  EXPECT_EQ(CountGamePowerPlays(game).away, 0);

  AddGameEvent(game, kPenalty, 1, home, -1);
  AddGameEvent(game, kPenalty, 1, home, -1);
  AddGameEvent(game, kPenalty, 4, away, -1, 1, 0, 0);  // first overtime
  GamePowerPlays plays = CountGamePowerPlays(game);
  EXPECT_EQ(plays.away, 2);
  EXPECT_EQ(plays.home, 1);

  // Not counted: the shootout, the seventh overtime, shots and goals.
  AddGameEvent(game, kPenalty, 5, home, -1);
  AddGameEvent(game, kPenalty, 4, home, -1, 1, 0, 6);
  AddGameEvent(game, 1, 2, home, -1);
  AddGameEvent(game, 2, 3, away, -1);
  // Counted: the third period and the sixth overtime.
  AddGameEvent(game, kPenalty, 3, away, -1);
  AddGameEvent(game, kPenalty, 4, away, -1, 1, 0, 5);
  plays = CountGamePowerPlays(game);
  EXPECT_EQ(plays.away, 2);
  EXPECT_EQ(plays.home, 3);
}

TEST(SumCurrentSkaterLines, SumsTheClubsDressedPlayersWithACurrentLineOnly) {
  FixtureWorld world;
  EngineGame g = StartEngineGame(world);
  CGame& game = *g.game;
  const int home = g.home.team->id;
  const int away = g.away.team->id;
  // At the opening faceoff every line is empty.
  for (const int team : {home, away}) {
    const CSkaterGameLine sum = SumCurrentSkaterLines(game, team);
    EXPECT_EQ(sum.faceoffsWon + sum.hits + sum.penaltyMinutes + sum.shotsBlocked + sum.missedShots, 0) << team;
  }

  CPlayer* a = g.home.forwards.at(0);
  CPlayer* b = g.home.defencemen.at(1);
  CPlayer* noLine = g.home.forwards.at(2);
  CPlayer* stranger = g.away.forwards.at(0);
  ASSERT_TRUE(a->currentSkaterGameLine && b->currentSkaterGameLine && stranger->currentSkaterGameLine);
  a->currentSkaterGameLine->hits = 3;
  a->currentSkaterGameLine->faceoffsWon = 7;
  a->currentSkaterGameLine->powerPlayGoals = 1;
  b->currentSkaterGameLine->hits = 2;
  b->currentSkaterGameLine->penaltyMinutes = 4;
  b->currentSkaterGameLine->shotsBlocked = 5;
  noLine->currentSkaterGameLine = nullptr;
  // A player of neither club adds to nobody.
  stranger->currentSkaterGameLine->hits = 9;
  stranger->team = 9999;
  game.dressedPlayers << nullptr;

  const CSkaterGameLine sum = SumCurrentSkaterLines(game, home);
  EXPECT_EQ(sum.hits, 5);
  EXPECT_EQ(sum.faceoffsWon, 7);
  EXPECT_EQ(sum.powerPlayGoals, 1);
  EXPECT_EQ(sum.penaltyMinutes, 4);
  EXPECT_EQ(sum.shotsBlocked, 5);
  EXPECT_EQ(SumCurrentSkaterLines(game, away).hits, 0);
}
