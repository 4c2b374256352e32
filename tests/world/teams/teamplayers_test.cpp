// The players of a set of teams read from the roster index: those whose team (not franchise
// team) is one of them, in list order and each once, after moves, appends and stray team ids.
#include <gtest/gtest.h>

#include <QVector>

#include "fixtures/fixture_world.h"
#include "world/players/player.h"
#include "world/records/store/worldlists.h"
#include "world/teams/rosterindex.h"
#include "world/teams/team.h"

namespace {

// The walk of the whole list.
QVector<CPlayer*> PlayingFor(const QVector<qint32>& teams) {
  QVector<CPlayer*> out;
  for (CPlayer* player : qAsConst(g_PlayerList))
    if (player && player->team >= 0 && teams.contains(player->team)) out.append(player);
  return out;
}

QVector<CPlayer*> Lookup(const QVector<qint32>& asked) {
  QVector<CPlayer*> found;
  CollectTeamPlayers(asked.constData(), asked.size(), found);
  return found;
}

}  // namespace

TEST(TeamPlayers, TheTeamsPlayersAfterMovesInListOrderAndEachOnce) {
  FixtureWorld world;
  world.BuildGeography();
  OrganisationWorld w = world.BuildOrganisationWorld();
  const qint32 team = w.team->id;
  const qint32 farm = w.farm->id;
  const qint32 rival = w.rival->id;
  CPlayer* stays = world.AddPlayer(team);
  CPlayer* atFarm = world.AddPlayer(farm, team);          // filed under both asked teams
  CPlayer* heldElsewhere = world.AddPlayer(rival, team);  // his franchise is asked, his team is not
  CPlayer* leaves = world.AddPlayer(team);
  CPlayer* joins = world.AddPlayer(rival);
  CPlayer* stray = world.AddPlayer(rival);
  stray->team = g_TeamList.size() + 5;  // a team id outside the list
  // Asked twice, with a negative entry between: both are passed over.
  const QVector<qint32> asked{team, -1, farm, team};
  const QVector<qint32> teams{team, farm};

  EXPECT_EQ(Lookup(asked), PlayingFor(teams)) << "outside a scope";
  const RosterIndexScope scope;
  SetRosterIndexVerification(true);
  EXPECT_EQ(Lookup(asked), PlayingFor(teams));
  EXPECT_TRUE(Lookup(asked).contains(atFarm));
  EXPECT_FALSE(Lookup(asked).contains(heldElsewhere));

  NoteRosterMove(leaves);
  leaves->team = leaves->franchiseTeamId = rival;
  NoteRosterMove(joins);
  joins->team = joins->franchiseTeamId = farm;
  NoteRosterMove(stray);
  stray->team = team;  // from the unknown run into an asked team
  NoteRosterMove(atFarm);
  atFarm->team = team;  // moved within the asked teams: still once
  CPlayer* newcomer = world.AddPlayer(farm);
  const QVector<CPlayer*> found = Lookup(asked);
  EXPECT_EQ(found, PlayingFor(teams));
  for (CPlayer* player : {stays, atFarm, joins, stray, newcomer}) EXPECT_TRUE(found.contains(player));
  EXPECT_FALSE(found.contains(leaves));
  EXPECT_TRUE(Lookup({rival}) == PlayingFor({rival}));
  EXPECT_TRUE(Lookup({}).isEmpty());
  EXPECT_EQ(RosterIndexMisses(), 0);
  SetRosterIndexVerification(false);
}
