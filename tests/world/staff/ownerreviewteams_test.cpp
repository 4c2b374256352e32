// The owner's monthly review read from the day's table of league teams.
#include <gtest/gtest.h>

#include <functional>

#include "fixtures/fixture_world.h"
#include "fixtures/stafflife_world.h"
#include "support/random_control.h"
#include "world/leagues/league.h"
#include "world/leagues/leagueteams.h"
#include "world/leagues/tournament.h"
#include "world/records/store/worldlists.h"
#include "world/staff/personal.h"
#include "world/teams/team.h"
#include "world/teams/teamtypes.h"

// Inside a league-teams table built before teams turned inactive or left the league, the review
// judges and places the teams as the walk of the team list does.
TEST(OwnerReviewTeams, TheTableJudgesAsTheTeamList) {
  struct Case {
    const char* name;
    std::function<void(OwnerWorld&)> change;
  };
  const Case cases[] = {
      {"no change", [](OwnerWorld&) {}},
      {"the team on the playoff line turns inactive", [](OwnerWorld& w) { w.shaped.teams.at(2)->active = false; }},
      {"the leader leaves the league", [](OwnerWorld& w) { w.shaped.teams.at(1)->league = -1; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FixtureWorld world;
    OwnerWorld w = BuildOwnerWorld(world);
    CTournament* playoffs = world.AddTournament();
    playoffs->kind = kTournamentPlayoffs;
    playoffs->leagueId = w.shaped.league->id;
    const int points[] = {7, 50, 10, 9, 8, 8, 8, 8, 8, 0};
    for (int i = 0; i < 10; ++i)
      w.shaped.teams.at(i)->seasonLine.Counter(kStatPoints) = static_cast<quint16>(points[i]);
    w.team->ownerGoal = 1;

    const auto review = [&] {
      w.owner->confidence = 50;
      ScopedRandScript draws{{0.0, 0.0}};
      w.owner->EvaluateSeasonPerformance(false);
      QList<int> placesAndGaps;
      for (const CTeam* team : w.shaped.teams) placesAndGaps << team->seasonLine.Counter(kStatPlace);
      for (const CTeam* team : w.shaped.teams) placesAndGaps << team->GetPointsGapToTarget();
      return std::make_pair(w.owner->confidence, placesAndGaps);
    };
    std::pair<quint16, QList<int>> fromTable;
    {
      const LeagueTeamsScope scope;
      TeamsOfLeague(w.shaped.league->id);  // the table is built
      c.change(w);
      fromTable = review();
    }
    EXPECT_EQ(fromTable, review());
  }
}
