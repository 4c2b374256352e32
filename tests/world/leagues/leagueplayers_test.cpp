#include "world/leagues/leagueplayers.h"

#include <gtest/gtest.h>

#include <QVector>

#include "fixtures/fixture_world.h"
#include "world/leagues/league.h"
#include "world/players/player.h"
#include "world/records/store/worldlists.h"
#include "world/teams/rosterindex.h"
#include "world/teams/team.h"

namespace {

// The players whose team plays in the league, in list order: what a walk of the whole list finds.
QVector<CPlayer*> PlayersOfLeague(const QVector<CPlayer*>& candidates, int league) {
  QVector<CPlayer*> out;
  for (CPlayer* player : candidates) {
    const CTeam* team = player ? GetTeamByIndex(player->team) : nullptr;
    if (team && team->league == league) out.append(player);
  }
  return out;
}

QVector<CPlayer*> EveryPlayer() { return QVector<CPlayer*>(g_PlayerList.begin(), g_PlayerList.end()); }

// A signing into the league, a release out of it, a move to the other league and a new player
// after the day's index was built: the league's players read from it are those of the walk.
TEST(LeaguePlayerCandidates, InsideTheRosterIndexTheyAreThoseOfTheWalk) {
  FixtureWorld world;
  world.AddLeague(QStringLiteral("League"));
  world.AddLeague(QStringLiteral("Other"));
  world.AddTeam(0);
  world.AddTeam(0);
  world.AddTeam(1);
  QList<CPlayer*> players;
  for (int i = 0; i < 9; ++i) players << world.AddPlayer(i % 4 == 3 ? -1 : i % 3);

  const RosterIndexScope index;
  SetRosterIndexVerification(true);
  EXPECT_EQ(PlayersOfLeague(LeaguePlayerCandidates(0), 0), PlayersOfLeague(EveryPlayer(), 0));
  const auto move = [](CPlayer* player, int team) {
    NoteRosterMove(player);
    player->team = team;
    player->franchiseTeamId = team;
  };
  move(players.at(3), 1);   // a free agent signs
  move(players.at(1), -1);  // released
  move(players.at(0), 2);   // to the other league
  world.AddPlayer(0);
  for (int league : {0, 1}) {
    SCOPED_TRACE(league);
    const QVector<CPlayer*> indexed = PlayersOfLeague(LeaguePlayerCandidates(league), league);
    EXPECT_EQ(indexed, PlayersOfLeague(EveryPlayer(), league));
  }
  EXPECT_EQ(PlayersOfLeague(LeaguePlayerCandidates(0), 0).size(), 4);
  EXPECT_EQ(RosterIndexMisses(), 0);
  SetRosterIndexVerification(false);
}

}  // namespace
