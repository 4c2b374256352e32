// The draws of the computer's league signings: a junior league asks its candidates' availability
// before their demand, which is only sound while a junior league's demand draws nothing; a
// professional league asks every fitting candidate's demand, whose floor may draw.
#include <gtest/gtest.h>

#include "fixtures/callups_world.h"
#include "fixtures/fixture_world.h"
#include "fixtures/leaguemarket_world.h"
#include "fixtures/leaguesignings_world.h"
#include "support/random_control.h"
#include "world/leagues/league.h"
#include "world/players/player.h"
#include "world/players/playertypes.h"
#include "world/records/contract.h"
#include "world/records/leaguerules.h"
#include "world/teams/team.h"

namespace {

class SigningDraws : public ::testing::Test {
 protected:
  void SetUp() override {
    w = BuildLeagueMarketWorld(world, 3);
    team = w.org.team;
    league = w.org.league;
    w.org.rules->contractMaximum = 40;
    w.org.rules->activeRoster = 2;
    w.org.rules->maximumAge = 99;
    team->payrollBudget = 50000000;
    const qint32 levels[] = {500000, 1000000, 2000000, 4000000};
    for (int i = 0; i < 4; ++i) league->financeValues[i] = levels[i];
    // The club's own player under contract, 25, whose rights it holds as well: a candidate of
    // both passes whom nobody can sign again. His professional demand's floor draws.
    own = AddContractedPlayer(world, team, kPositionCentre, 8.0, 25, 600000);
    own->SetRightsTeam(league->id, team->id);
    // An agreement of the league with itself, as the shipped leagues have: its clubs' own players
    // are candidates.
    while (league->perLeagueValues.size() <= league->id) league->perLeagueValues.append(0);
    league->perLeagueValues[league->id] = 1;
  }

  FixtureWorld world;
  LeagueMarketWorld w;
  CTeam* team = nullptr;
  CLeague* league = nullptr;
  CPlayer* own = nullptr;
};

TEST_F(SigningDraws, AJuniorLeaguesDemandDrawsNothing) {
  for (const qint32 kind : {kMajorJuniorLeague, kEuropeanJuniorLeague, kJuniorALeague, kCollegeLeague}) {
    SCOPED_TRACE(kind);
    league->juniorType = kind;
    const ScopedRandScript script({0.5});
    EXPECT_EQ(own->GetContractDemand(league, team, false, false), 0);
    EXPECT_EQ(script.Left(), 1);
  }
  league->juniorType = kProfessionalLeague;
  const ScopedRandScript script({0.5});
  EXPECT_GT(own->GetContractDemand(league, team, false, false), 0);
  EXPECT_EQ(script.Left(), 0) << "the professional floor draws: the check above would see a junior draw";
}

TEST_F(SigningDraws, AProfessionalClubStillAsksAnUnavailableCandidatesDemand) {
  ASSERT_FALSE(team->IsPlayerAvailableToSign(own, false) || team->CanMakeTransferOffer(own));
  {
    const ScopedRandScript script({0.5, 0.5});
    league->SignPlayersForComputerTeams();
    EXPECT_EQ(script.Left(), 0) << "one draw in each pass";
  }
  league->juniorType = kMajorJuniorLeague;
  CPlayer* signs = AddRightsPlayer(world, team, 8.0, 18);
  const ScopedRandScript script({0.5});  // 1 + 4 x 0.5: three years
  league->SignPlayersForComputerTeams();
  EXPECT_EQ(script.Left(), 0);
  EXPECT_EQ(signs->franchiseTeamId, team->id);
  const CContract* contract = signs->GetContract(false, false);
  ASSERT_NE(contract, nullptr);
  EXPECT_EQ(contract->GetLength(), 3);
  EXPECT_EQ(own->franchiseTeamId, team->id);
}

}  // namespace
