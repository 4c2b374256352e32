#include <gtest/gtest.h>

#include "fixtures/board_world.h"
#include "fixtures/fixture_world.h"
#include "sim/sim.h"
#include "world/leagues/league.h"
#include "world/players/player.h"
#include "world/players/playerstats.h"
#include "world/records/game.h"
#include "world/records/names.h"
#include "world/records/statlines.h"
#include "world/teams/team.h"

namespace {

TEST(LeagueLeaderboards, MinimumGamesFromPlayedGamesPerTeam) {
  struct Case {
    int teams, played, unplayed, minimum;
  };
  for (const Case& c :
       {Case{31, 620, 400, 6}, Case{31, 1271, 0, 25}, Case{31, 930, 0, 10}, Case{4, 3, 9, 0}, Case{0, 10, 0, 0}}) {
    FixtureWorld world;
    CLeague* league = world.AddLeague(QStringLiteral("League"));
    for (int i = 0; i < c.teams; ++i) world.AddTeam(league->id);
    world.AddTeam(league->id)->active = false;
    for (int i = 0; i < c.played + c.unplayed; ++i)
      world.AddScheduleGame(league, QDate(2014, 10, 1), 0, 1)->played = i < c.played;
    EXPECT_EQ(league->GetLeaderboardMinimumGames(), c.minimum) << c.teams << " teams, " << c.played << " games";
  }
}

// A league of two teams with 12 played games (6 per team: minimum 2) and named players.
struct BoardWorld {
  FixtureWorld world;
  CLeague* league = nullptr;
  CLeague* other = nullptr;
  int team = -1;

  BoardWorld() {
    league = world.AddLeague(QStringLiteral("League"));
    other = world.AddLeague(QStringLiteral("Other"));
    team = world.AddTeam(league->id)->id;
    world.AddTeam(league->id);
    for (int i = 0; i < 12; ++i) world.AddScheduleGame(league, QDate(2014, 10, 1), 0, 1)->played = true;
  }
  CPlayer* Named(CPlayer* p, const char* last, int position) {
    p->lastName = AddLastName(QString::fromLatin1(last));
    p->position = position;
    return p;
  }
  CPlayer* Skater(const char* last, quint16 games, quint16 goals, quint16 assists, int season = 0) {
    CPlayer* p = Named(world.AddPlayer(team), last, kPositionCentre);
    AddSkaterLine(p, games, goals, assists, season);
    return p;
  }
  CSkaterStatLine* AddSkaterLine(CPlayer* p, quint16 games, quint16 goals, quint16 assists, int season = 0) {
    CSkaterStatLine* line = world.AddSkaterSeasonLine(p, team, league->id, kStatRegularSeason, games, season);
    line->goals = goals;
    line->assists = assists;
    return line;
  }
  CPlayer* Goalie(CPlayer* p, const char* last, quint16 games, quint16 wins, int season = 0) {
    Named(p, last, kPositionGoalie);
    world.AddGoalieSeasonLine(p, team, league->id, kStatRegularSeason, games, season)->wins = wins;
    return p;
  }
};

TEST(LeagueLeaderboards, SeasonBoardQualifiesAndOrders) {
  BoardWorld w;
  CPlayer* able = w.Skater("Able", 6, 4, 2);    // 6 points, 4 goals, 6 games
  CPlayer* baker = w.Skater("Baker", 5, 4, 2);  // the same points and goals in fewer games
  CPlayer* cole = w.Skater("Cole", 6, 2, 4);    // 6 points, fewer goals
  CPlayer* dunn = w.Skater("Dunn", 6, 4, 0);    // 4 goals like Able and Baker
  w.Skater("Short", 2, 9, 9);                   // not above the minimum of 2 games
  CPlayer* away = w.Skater("Away", 6, 9, 9);    // his line is of the other league
  away->skaterSeasonLines.first()->league = static_cast<quint16>(w.other->id);
  CPlayer* split = w.Skater("Split", 2, 1, 0);  // two lines of this season, 4 games together
  w.AddSkaterLine(split, 2, 1, 1);
  w.AddSkaterLine(able, 3, 5, 0)->competition = kStatPlayoffs;

  QList<CPlayer*> board;
  w.league->GetLeaderboard(board, 521, 0);
  EXPECT_EQ(board, (QList<CPlayer*>{baker, able, cole, dunn, split}));
  EXPECT_EQ(able->skaterTotals.points, 6);  // the totals hold the regular season
  w.league->GetLeaderboard(board, 518, 0);
  EXPECT_EQ(board, (QList<CPlayer*>{able, baker, dunn, cole, split}));
  // A code without an order keeps the player-list order; goalie codes take no skater.
  w.league->GetLeaderboard(board, 517, 0);
  EXPECT_EQ(board, (QList<CPlayer*>{able, baker, cole, dunn, split}));
  w.league->GetLeaderboard(board, 601, 0);
  EXPECT_TRUE(board.isEmpty());
}

TEST(LeagueLeaderboards, EarlierSeasonsCountRetiredPlayers) {
  BoardWorld w;
  const int current = w.world.Sim().Season;
  CPlayer* active = w.Skater("Active", 5, 3, 0, current - 1);
  CPlayer* gone = w.world.AddRetiredPlayer();
  w.Named(gone, "Gone", kPositionLeftWing);
  w.AddSkaterLine(gone, 5, 8, 0, current - 1);
  // Retired but still in the active list: counted this season, not for an earlier one.
  CPlayer* leaving = w.Skater("Leaving", 5, 5, 0, current - 1);
  w.AddSkaterLine(leaving, 5, 1, 0);
  leaving->retired = true;

  QList<CPlayer*> board;
  w.league->GetLeaderboard(board, 518, current - 1);
  EXPECT_EQ(board, (QList<CPlayer*>{gone, active}));
  w.league->GetLeaderboard(board, 518, current);
  EXPECT_EQ(board, (QList<CPlayer*>{leaving}));

  CPlayer* keeper = w.Goalie(w.world.AddPlayer(w.team), "Keeper", 5, 4, current - 1);
  CPlayer* backup = w.Goalie(w.world.AddPlayer(w.team), "Backup", 4, 3, current - 1);
  w.league->GetLeaderboard(board, 601, current - 1);
  EXPECT_EQ(board, (QList<CPlayer*>{keeper, backup}));
}

TEST(LeagueLeaderboards, CareerBoards) {
  BoardWorld w;
  const int current = w.world.Sim().Season;
  CPlayer* veteran = w.Skater("Veteran", 2, 2, 0, current - 2);
  w.AddSkaterLine(veteran, 2, 2, 0, current - 1);  // 4 games in all
  CPlayer* retired = w.world.AddRetiredPlayer();
  w.Named(retired, "Retired", kPositionRightWing);
  w.AddSkaterLine(retired, 9, 9, 0, current - 3);
  w.Skater("Rookie", 2, 5, 0);  // 2 games: not above the minimum
  // A goalie board takes goalies only, though a skater has goalie games on record.
  CPlayer* goalie = w.Goalie(w.world.AddPlayer(w.team), "Goalie", 8, 5, current - 1);
  CPlayer* skaterInNet = w.Goalie(w.world.AddPlayer(w.team), "Skater", 8, 6, current - 1);
  skaterInNet->position = kPositionLeftDefence;

  QList<CPlayer*> board;
  w.league->GetCareerLeaderboard(board, 518);
  EXPECT_EQ(board, (QList<CPlayer*>{retired, veteran}));
  EXPECT_EQ(veteran->skaterTotals.goals, 4);
  EXPECT_EQ(veteran->sortValue, current - 2);  // his first season there
  w.league->GetCareerLeaderboard(board, 601);
  EXPECT_EQ(board, (QList<CPlayer*>{goalie}));
  w.league->GetCareerLeaderboard(board, 500);  // neither a skater nor a goalie code
  EXPECT_TRUE(board.isEmpty());

  w.league->GetCareerLeaderboard(board, 805);
  EXPECT_TRUE(board.isEmpty());
  EXPECT_EQ(veteran->sortValue, 0);
  EXPECT_EQ(retired->sortValue, 0);
}

}  // namespace
