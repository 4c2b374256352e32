/*
 * Runs two of a computer team's season-turn jobs on a small league market world: letting contracts
 * above the league maximum go, and getting back under the salary cap. SetUp rebuilds the world for
 * each test, since both jobs change the roster.
 */
#include <gtest/gtest.h>

#include "fixtures/fixture_world.h"
#include "fixtures/leaguemarket_world.h"
#include "world/leagues/league.h"
#include "world/players/player.h"
#include "world/records/leaguerules.h"
#include "world/teams/team.h"

namespace {

// The league market world with three skaters on the club at 1,000,000 each, potentials 5, 6
// and 7 in that order.
class SeasonTurnJobs : public ::testing::Test {
 protected:
  void SetUp() override {
    w = BuildLeagueMarketWorld(world, 3);
    team = w.org.team;
    for (double potential : {5.0, 6.0, 7.0}) {
      CPlayer* player = AddMarketPlayer(world, team, 5.0);
      player->potential = potential;
      players << player;
    }
  }
  FixtureWorld world;
  LeagueMarketWorld w;
  CTeam* team = nullptr;
  QList<CPlayer*> players;
};

TEST_F(SeasonTurnJobs, TheRosterReviewLetsTheContractsAboveTheMaximumGo) {
  w.org.rules->contractMaximum = 2;
  // The human case runs first because it must leave the roster whole; the second call then still
  // finds three players against a maximum of two.
  team->humanControlled = true;
  team->KiSeasonTurnRosterReview();
  EXPECT_EQ(players.first()->franchiseTeamId, team->id);  // a human team decides itself

  team->humanControlled = false;
  team->KiSeasonTurnRosterReview();
  EXPECT_EQ(players.at(0)->franchiseTeamId, kNoIndex);  // the lowest potential goes
  EXPECT_EQ(players.at(1)->franchiseTeamId, team->id);
  EXPECT_EQ(players.at(2)->franchiseTeamId, team->id);
}

TEST_F(SeasonTurnJobs, ATeamOverTheCapBringsItsCapHitDown) {
  // Three salaries of 1000000 exceed this cap. The assertion below confirms the overrun first,
  // otherwise the final check could pass without any move.
  w.org.rules->salaryCap = 2500000;
  ASSERT_LT(team->GetCapSpace(false), 0);
  team->KiSeasonTurnCapMoves(w.org.rules);
  EXPECT_GE(team->GetCapSpace(false), 0);
}

}  // namespace
