#include "world/leagues/leagueplayers.h"

#include <gtest/gtest.h>

#include <QVector>

#include "fixtures/fixture_world.h"
#include "world/leagues/league.h"
#include "world/players/player.h"
#include "world/players/playerlists.h"
#include "world/players/playersearch.h"
#include "world/records/store/worldlists.h"
#include "world/records/store/worldstate.h"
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

namespace {

// Listed: a skater or goalie line of this season in the league for the season type (a playoff
// line by its tournament); not listed: no line, another season, another type, a retired player
// or one the filter leaves out.
TEST(LeagueSeasonStatPlayers, TheSeasonsLinesOfTheLeagueListAPlayer) {
  FixtureWorld world;
  const StandardWorld w = world.BuildStandardWorld();
  const int league = w.leagues.north->id;
  const int team = w.leagues.northA->id;
  CPlayer* skater = world.AddPlayer(team, team);
  world.AddSkaterSeasonLine(skater, team, league, 1, 3);
  CPlayer* goalie = world.AddPlayer(team, team);
  world.AddGoalieSeasonLine(goalie, team, league, 1, 2);
  CPlayer* lastSeason = world.AddPlayer(team, team);
  world.AddSkaterSeasonLine(lastSeason, team, league, 1, 3, g_WorldState->Season - 1);
  CPlayer* preseason = world.AddPlayer(team, team);
  world.AddSkaterSeasonLine(preseason, team, league, 4, 1);
  CPlayer* playoffs = world.AddPlayer(team, team);
  world.AddSkaterSeasonLine(playoffs, team, 9999, 5, 4, 0, 77);
  CPlayer* retired = world.AddPlayer(team, team);
  world.AddSkaterSeasonLine(retired, team, league, 1, 3);
  retired->retired = true;
  CPlayer* elsewhere = world.AddPlayer(team, team);
  world.AddSkaterSeasonLine(elsewhere, team, w.leagues.south->id, 1, 3);

  const QList<CPlayer*> added{skater, goalie, lastSeason, preseason, playoffs, retired, elsewhere};
  for (CPlayer* p : added) {
    p->SetBirthDate(QDate(1990, 1, 1));
    p->position = 3;
  }
  // The listed players among those added here, in list order.
  const auto listed = [&](int type, int tournament, const CPlayerFilter& filter) {
    GetLeagueSeasonStatPlayers(*w.leagues.north, type, tournament, filter);
    QList<CPlayer*> out;
    for (CPlayer* p : qAsConst(g_PlayerBrowseList))
      if (added.contains(p)) out << p;
    return out;
  };
  CPlayerFilter filter;
  EXPECT_EQ(listed(1, -1, filter), (QList<CPlayer*>{skater, goalie}));
  EXPECT_EQ(listed(4, -1, filter), QList<CPlayer*>{preseason});
  EXPECT_EQ(listed(5, 77, filter), QList<CPlayer*>{playoffs});
  EXPECT_TRUE(listed(5, -1, filter).isEmpty());
  skater->position = 4;
  goalie->position = 0;
  filter.positions[4] = false;
  EXPECT_EQ(listed(1, -1, filter), QList<CPlayer*>{goalie});
}

}  // namespace
