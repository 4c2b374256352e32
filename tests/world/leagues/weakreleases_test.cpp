#include <gtest/gtest.h>

#include <QList>
#include <algorithm>

#include "fixtures/fixture_world.h"
#include "fixtures/leaguemarket_world.h"
#include "world/leagues/league.h"
#include "world/players/player.h"
#include "world/players/playertypes.h"
#include "world/records/leaguerules.h"
#include "world/teams/team.h"

// The daily release of weak players reads the ability adjusted to the league, whose level term
// differs between goalies and skaters: on either side of 4 stars by that term, goalies and
// skaters go or stay as their adjusted ability says.
TEST(WeakReleases, GoaliesAndSkatersAreWeighedByTheirOwnLeagueTerm) {
  FixtureWorld world;
  LeagueMarketWorld w = BuildLeagueMarketWorld(world, 3);
  CTeam* team = w.org.team;
  CLeague* league = w.org.league;
  w.org.rules->contractMaximum = 40;
  w.org.rules->activeRoster = 2;
  team->payrollBudget = 50000000;
  league->rosterGoalies = league->rosterDefencemen = league->rosterForwards = 0;  // no minimum holds
  const quint16 levels[5] = {0, 0, 0, 20, 50};                                    // skaters +0.0756, goalies +0.432
  std::copy(std::begin(levels), std::end(levels), league->rankingValues);
  struct Case {
    int position;
    double ability;
  };
  const QList<Case> cases = {{kPositionCentre, 3.95}, {kPositionCentre, 3.9},  {kPositionLeftDefence, 3.93},
                             {kPositionGoalie, 3.6},  {kPositionGoalie, 3.55}, {kPositionGoalie, 4.2}};
  QList<CPlayer*> players;
  QList<bool> stays;
  for (const Case& c : cases) {
    CPlayer* player = AddMarketPlayer(world, team, c.ability);
    player->position = c.position;
    players << player;
    stays << (player->GetLeagueAdjustedAbility(league) > 4.0);
  }
  ASSERT_EQ(stays, (QList<bool>{true, false, true, true, false, true}));
  league->SignPlayersForComputerTeams();
  for (int n = 0; n < players.size(); ++n) EXPECT_EQ(players.at(n)->franchiseTeamId == team->id, stays.at(n)) << n;
}
