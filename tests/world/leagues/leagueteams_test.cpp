#include "world/leagues/leagueteams.h"

#include <gtest/gtest.h>

#include "fixtures/fixture_world.h"
#include "world/leagues/league.h"
#include "world/records/store/worldlists.h"
#include "world/teams/team.h"
#include "world/teams/teamtypes.h"

namespace {

// The teams of a league and the farm teams of a franchise as a walk of the team list finds them.
QVector<CTeam*> WalkedTeams(int leagueId) {
  QVector<CTeam*> teams;
  for (CTeam* team : qAsConst(g_TeamList))
    if (team && team->league == leagueId) teams.append(team);
  return teams;
}

struct LeagueTeamsWorld {
  FixtureWorld world;
  CLeague* a = world.AddLeague(QStringLiteral("A"));
  CLeague* b = world.AddLeague(QStringLiteral("B"));
  LeagueTeamsWorld() {
    world.OpenGame();
    for (int i = 0; i < 7; ++i) world.AddTeam(i % 3 == 0 ? b->id : a->id);
  }
};

}  // namespace

// Inside a scope the table answers as the walk, in team-list order, also for teams added in the
// scope and for ids of no league.
TEST(LeagueTeams, ScopeAnswersAsTheWalk) {
  LeagueTeamsWorld w;
  CTeam* farm = g_TeamList.at(4);
  farm->parentTeams[0] = g_TeamList.at(0)->id;
  g_TeamList.at(5)->parentTeams[3] = g_TeamList.at(0)->id;
  const LeagueTeamsScope scope;
  for (int league : {w.a->id, w.b->id, -1, 99}) EXPECT_EQ(TeamsOfLeague(league), WalkedTeams(league)) << league;
  CTeam* added = w.world.AddTeam(w.b->id);
  EXPECT_EQ(TeamsOfLeague(w.b->id), WalkedTeams(w.b->id));
  EXPECT_EQ(TeamsOfLeague(w.b->id).last(), added);
  const QHash<qint32, QVector<qint32>> farms = FarmTeamsByFranchise();
  EXPECT_EQ(farms.value(g_TeamList.at(0)->id), (QVector<qint32>{4, 5}));
  farm->active = false;  // parent slots 0 and 1 count for active teams only
  added->parentTeams[0] = g_TeamList.at(0)->id;
  g_TeamList.append(nullptr);  // the list grew: built again
  EXPECT_EQ(FarmTeamsByFranchise().value(g_TeamList.at(0)->id), (QVector<qint32>{5, added->id}));
  g_TeamList.removeLast();
}
