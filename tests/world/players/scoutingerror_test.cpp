/*
 * Checks how far a club misjudges a player: one signed percentage error on the player is narrowed
 * per viewing team, turned into a displayed whole rating, and shrunk once a year. The tests share
 * a world with one player and two teams, and set the error, scouting level or report directly
 * before each call. The yearly step also pulls in errors stored in the teams' reports, so the last
 * test reads those back.
 */
#include <gtest/gtest.h>

#include "fixtures/fixture_world.h"
#include "world/players/player.h"
#include "world/players/scoutingreport.h"
#include "world/records/store/worldstate.h"
#include "world/teams/team.h"

namespace {

// A free agent with a scouting error of +20, a computer team and a human-run one.
class ScoutingError : public ::testing::Test {
 protected:
  ScoutingError() {
    player->scoutingError = 20;
    human->humanControlled = true;
  }
  // Must stay declared before the pointers below, since their initializers call into it; the
  // constructor body runs after all of them are set.
  FixtureWorld world;
  CTeam* computer = world.AddTeam(-1);
  CTeam* human = world.AddTeam(-1);
  CPlayer* player = world.AddPlayer(-1);
};

}  // namespace

// For the computer team the expected error falls linearly with scouting level: level 30 leaves 20
// * (1 - 30/40) = 5, and level 40 leaves none.
TEST_F(ScoutingError, SeenByTeam) {
  EXPECT_DOUBLE_EQ(player->GetScoutingError(nullptr), 20.0);
  const struct {
    quint16 level;
    double error;
  } levels[] = {{0, 20.0}, {20, 10.0}, {30, 5.0}, {40, 0.0}};
  for (const auto& c : levels) {
    computer->scoutingLevel = c.level;
    EXPECT_DOUBLE_EQ(player->GetScoutingError(computer), c.error) << c.level;
  }
  // A human-run team sees through its own report; without one, the whole error.
  EXPECT_DOUBLE_EQ(player->GetScoutingError(human), 20.0);
  world.AddTeamView(player, computer, 6.0, 7.0)->error = -7.5;  // another team's report
  EXPECT_DOUBLE_EQ(player->GetScoutingError(human), 20.0);
  world.AddTeamView(player, human, 6.0, 7.0)->error = 3.5;
  EXPECT_DOUBLE_EQ(player->GetScoutingError(human), 3.5);
}

// The value is scaled by the error as a percentage, truncated, then held between trunc(value - 1)
// and trunc(value + 1), with 1 as the lowest result.
TEST_F(ScoutingError, ScoutedRatingStaysWithinOneOfTheTruth) {
  const struct {
    qint32 error;
    double value;
    int shown;
  } cases[] = {
      {25, 12.0, 13},   // 15 held at 13
      {-25, 12.0, 11},  // 9 held at 11
      {-50, 1.0, 1},    // 0.5 truncates to 0, then at least 1
      {5, 12.0, 12},    // 12.6 truncates
      {10, 10.0, 11},   // exactly one above
      {-5, 12.0, 11},   // 11.4 truncates
      {40, 12.5, 13},   // a composite: 17.5 held at trunc(13.5)
      {-40, 12.5, 11},  // 7.5 held at trunc(11.5)
      {0, 0.0, 1},      // an unset rating still shows 1
      {-100, 5.0, 4},   // 0 held at trunc(4)
  };
  for (const auto& c : cases) {
    player->scoutingError = c.error;
    EXPECT_EQ(player->GetScoutedRating(nullptr, c.value), c.shown) << c.error << " " << c.value;
  }
  player->scoutingError = 25;
  computer->scoutingLevel = 40;
  EXPECT_EQ(player->GetScoutedRating(computer, 12.0), 12);
  computer->scoutingLevel = 0;
  EXPECT_EQ(player->GetScoutedRating(computer, 12.0), 13);
  world.AddTeamView(player, human, 6.0, 7.0)->error = -9.0;
  EXPECT_EQ(player->GetScoutedRating(human, 12.0), 11);  // 10.92 held at 11
}

TEST_F(ScoutingError, YearlyShrinkByAge) {
  const struct {
    qint32 error;
    int age;
    qint32 after;
  } cases[] = {
      {6, 25, 1},  {6, 29, 6},  {-2, 19, 0}, {6, 28, 6}, {3, 17, 2}, {-10, 27, -3},
      {10, 21, 7}, {10, 24, 6}, {-6, 26, 0}, {2, 26, 0}, {0, 18, 0},
  };
  for (const auto& c : cases) {
    player->scoutingError = c.error;
    // Puts the birthday one day in the past, so the player has just turned the age in the table.
    player->birthDate = WorldDate().addYears(-c.age).addDays(-1);
    player->ReduceScoutingError();
    EXPECT_EQ(player->scoutingError, c.after) << c.error << " at " << c.age;
  }
}

// The bound works only on the side of the new error's sign: at +1, a report error of 5 drops to 1,
// while -3 stays although it is larger in size.
TEST_F(ScoutingError, YearlyShrinkBringsTheReportsWithinTheNewError) {
  player->birthDate = WorldDate().addYears(-25).addDays(-1);
  CScoutingReport* above = world.AddTeamView(player, computer, 6.0, 7.0);
  above->error = 5.0;
  above->secondError = 0.5;
  CScoutingReport* below = world.AddTeamView(player, human, 6.0, 7.0);
  below->error = -3.0;
  below->secondError = 8.0;
  player->scoutingError = 6;
  player->ReduceScoutingError();  // +1
  EXPECT_DOUBLE_EQ(above->error, 1.0);
  EXPECT_DOUBLE_EQ(above->secondError, 0.5);
  EXPECT_DOUBLE_EQ(below->error, -3.0);
  EXPECT_DOUBLE_EQ(below->secondError, 1.0);

  // The mirrored case: at -3, an error of -7 rises to -3 and the positive second errors are left
  // as they are.
  player->scoutingError = -8;
  above->error = -7.0;
  below->secondError = 2.0;
  player->ReduceScoutingError();  // -3
  EXPECT_DOUBLE_EQ(above->error, -3.0);
  EXPECT_DOUBLE_EQ(above->secondError, 0.5);
  EXPECT_DOUBLE_EQ(below->error, -3.0);
  EXPECT_DOUBLE_EQ(below->secondError, 2.0);

  player->scoutingError = 0;  // an exact player leaves the reports alone
  above->error = 4.0;
  player->ReduceScoutingError();
  EXPECT_DOUBLE_EQ(above->error, 4.0);
}
