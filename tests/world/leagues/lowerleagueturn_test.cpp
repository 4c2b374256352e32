/*
 * Checks two steps for clubs in leagues that are not played: ProcessLowerLeagueTeams drops players
 * above the age limit, and KiFillLowerLeagueRosters brings in missing ones. Each test sets a club
 * that must change beside one that must not, and reads the result mainly from the players'
 * franchiseTeamId.
 */
#include <gtest/gtest.h>

#include "fixtures/fixture_world.h"
#include "fixtures/leaguemarket_world.h"
#include "sim/sim.h"
#include "world/leagues/league.h"
#include "world/players/player.h"
#include "world/players/playertypes.h"
#include "world/records/base/random.h"
#include "world/records/leaguerules.h"
#include "world/records/store/worldlists.h"
#include "world/teams/team.h"

namespace {

// Counts by franchiseTeamId and not by team, so where a goalie is assigned makes no difference.
// Null list entries and retired players are skipped.
int GoaliesOf(const CTeam* team) {
  int n = 0;
  for (const CPlayer* p : g_PlayerList)
    if (p && !p->retired && p->franchiseTeamId == team->id && p->position == kPositionGoalie) ++n;
  return n;
}

TEST(LowerLeagueTurn, PlayersWhoOutgrewTheAgeGroupLeaveTeamsOutsidePlay) {
  FixtureWorld world;
  OrganisationWorld org = world.BuildOrganisationWorld();
  world.Sim().Season = 2014;
  CTeam* youth = AddPlacementLeague(world, kMajorJuniorLeague);
  // The limit itself is still allowed: at 16 the player of 16 stays and the one of 17 goes.
  GetRulesByIndex(GetLeagueByIndex(youth->league)->rulesIndex)->maximumAge = 16;
  org.rules->maximumAge = 16;  // a played league keeps its players here
  CPlayer* stays = world.AddOrganisationPlayer(youth, kPositionCentre, 5.0, 16);
  CPlayer* leaves = world.AddOrganisationPlayer(youth, kPositionCentre, 5.0, 17);
  CPlayer* played = world.AddOrganisationPlayer(org.team, kPositionCentre, 5.0, 17);

  ProcessLowerLeagueTeams();
  ProcessLowerLeagueTeams();  // once per youth league: a second run changes nothing

  EXPECT_EQ(stays->franchiseTeamId, youth->id);
  EXPECT_EQ(leaves->team, kNoIndex);
  EXPECT_EQ(leaves->franchiseTeamId, kNoIndex);
  EXPECT_FALSE(youth->franchiseRoster.contains(leaves));
  EXPECT_EQ(played->franchiseTeamId, org.team->id);
}

TEST(LowerLeagueTurn, TheComputerFillsTheHolesOfTeamsOutsidePlay) {
  FixtureWorld world;
  RandSeedValue(193);
  world.BuildOrganisationWorld();
  CTeam* club = AddPlacementLeague(world, kProfessionalLeague);
  CLeague* league = GetLeagueByIndex(club->league);
  CTeam* human = world.AddTeam(league->id);
  human->humanControlled = true;
  // The club starts with six centres and no goalie, so the goalies counted below were brought in
  // by the fill.
  for (int i = 0; i < 6; ++i) world.AddOrganisationPlayer(club, kPositionCentre, 5.0, 24);

  league->KiFillLowerLeagueRosters();

  EXPECT_GE(GoaliesOf(club), league->rosterGoalies);
  EXPECT_EQ(GoaliesOf(human), 0);  // the computer leaves a human club alone
}

}  // namespace
