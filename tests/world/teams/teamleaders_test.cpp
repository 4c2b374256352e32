/*
 * Checks the two player lists of a team: those of one season and those of its whole history. Both
 * calls replace the contents of the caller's list, choose skaters or goalies and the order by a
 * numeric code, and leave the summed totals on the players themselves. Membership follows the team
 * stored in a season line, which is why the tests edit lines rather than rosters.
 */
#include <gtest/gtest.h>

#include "fixtures/fixture_world.h"
#include "sim/sim.h"
#include "world/leagues/league.h"
#include "world/players/player.h"
#include "world/players/playerstats.h"
#include "world/players/playertypes.h"
#include "world/records/statlines.h"
#include "world/records/store/worldlists.h"
#include "world/teams/team.h"

namespace {

// The members initialise from top to bottom: world builds l, and the pointers are then copied out
// of l.
struct LeaderWorld {
  FixtureWorld world;
  TeamLeaderWorld l = world.BuildTeamLeaderWorld();
  CLeague* league = l.league;
  CTeam* team = l.team;
  CTeam* other = l.other;
  CPlayer* Skater(int goals, int assists, quint16 games, int season = 2014) {
    return world.AddSeasonSkater(l, goals, assists, games, season);
  }
  CPlayer* Goalie(quint16 games, int season = 2014) { return world.AddSeasonGoalie(l, games, season); }
};

TEST(TeamLeaders, SeasonPlayersAreTheRegularSeasonLinesWithTheTeam) {
  LeaderWorld w;
  CPlayer* few = w.Skater(2, 1, 10);
  CPlayer* many = w.Skater(9, 0, 12);
  CPlayer* preseasonOnly = w.world.AddPlayer(w.team->id);
  preseasonOnly->position = kPositionLeftWing;
  w.world.AddSkaterSeasonLine(preseasonOnly, w.team->id, w.league->id, kStatPreSeason, 4, 2014);
  CPlayer* elsewhere = w.Skater(20, 20, 30);
  // Moving the line is enough to drop him, although his 20 goals would otherwise lead the list.
  elsewhere->skaterSeasonLines.first()->team = static_cast<quint16>(w.other->id);
  CPlayer* lastSeason = w.Skater(30, 30, 40, 2013);
  CPlayer* goalie = w.Goalie(8);
  w.world.AddSkaterSeasonLine(goalie, w.team->id, w.league->id, kStatRegularSeason, 1, 2014);  // one game out
  CPlayer* retired = w.world.AddRetiredPlayer();
  w.world.AddSkaterSeasonLine(retired, w.team->id, w.league->id, kStatRegularSeason, 5, 2014)->goals = 5;

  QList<CPlayer*> list;
  // Season 0 stands for the current one, 2014 here. By goals the order is 9, 5, 2 and then the
  // goalie.
  w.team->GetSeasonPlayers(list, 518, 0);
  EXPECT_EQ(list, (QList<CPlayer*>{many, retired, few, goalie})) << "by goals; a goalie with skater lines is listed";
  EXPECT_FALSE(list.contains(preseasonOnly));
  EXPECT_EQ(many->skaterTotals.goals, 9);

  w.team->GetSeasonPlayers(list, 520, 2014);
  // The gathering order has the retired player last, although he is second by goals.
  EXPECT_EQ(list, (QList<CPlayer*>{few, many, goalie, retired})) << "other codes keep the gathering order";

  w.team->GetSeasonPlayers(list, 611, 0);
  EXPECT_EQ(list, (QList<CPlayer*>{goalie}));
  w.team->GetSeasonPlayers(list, 550, 0);
  EXPECT_TRUE(list.isEmpty()) << "534..600 gather nobody";
  w.team->GetSeasonPlayers(list, 521, 2013);
  EXPECT_EQ(list, (QList<CPlayer*>{lastSeason}));
}

TEST(TeamLeaders, CareerLeadersSumEverySeasonWithTheTeam) {
  LeaderWorld w;
  CPlayer* veteran = w.Skater(10, 10, 50, 2012);
  // A second line for the same team: 10 + 15 = 25 goals and 50 + 60 = 110 games.
  w.world.AddSkaterSeasonLine(veteran, w.team->id, w.league->id, kStatRegularSeason, 60, 2013)->goals = 15;
  CPlayer* rookie = w.Skater(20, 5, 70);
  CPlayer* stranger = w.Skater(40, 40, 80);
  stranger->skaterSeasonLines.first()->team = static_cast<quint16>(w.other->id);
  CPlayer* busy = w.Goalie(30);
  CPlayer* rare = w.Goalie(5);
  CPlayer* skaterInNet = w.Skater(0, 0, 3);
  // His 40 games in net exceed the 30 of the busiest goalie, so he would come first below if a
  // goalie line were enough to be listed.
  w.world.AddGoalieSeasonLine(skaterInNet, w.team->id, w.league->id, kStatRegularSeason, 40, 2014);

  QList<CPlayer*> list;
  w.team->GetCareerLeaders(list, 520);
  EXPECT_EQ(list.first(), veteran) << "110 games over two seasons";
  EXPECT_EQ(veteran->skaterTotals.gamesPlayed, 110);
  EXPECT_FALSE(list.contains(stranger));
  w.team->GetCareerLeaders(list, 518);
  // The rest of the list is left open, as the test sets no order among the remaining players.
  EXPECT_EQ(list.mid(0, 2), (QList<CPlayer*>{veteran, rookie})) << "25 goals before 20";

  w.team->GetCareerLeaders(list, 611);
  EXPECT_EQ(list, (QList<CPlayer*>{busy, rare})) << "by games played, goalies only";
  w.team->GetCareerLeaders(list, 613);
  EXPECT_EQ(list, (QList<CPlayer*>{busy, rare})) << "gathering order";

  // A leftover value from an earlier sort: the call clears it even though code 805 lists nobody.
  rookie->sortValue = 7;
  w.team->GetCareerLeaders(list, 805);
  EXPECT_TRUE(list.isEmpty());
  EXPECT_EQ(rookie->sortValue, 0);
}

}  // namespace
