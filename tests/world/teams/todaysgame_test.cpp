/*
 * Checks the search for a team's unplayed game of the current day: a played league game and one of
 * tomorrow are passed over, then a tournament game of the same league is found until it is played
 * too.
 */
#include <gtest/gtest.h>

#include "fixtures/fixture_world.h"
#include "world/leagues/league.h"
#include "world/leagues/tournament.h"
#include "world/records/game.h"
#include "world/teams/team.h"

namespace {

TEST(TodaysGame, FirstUnplayedGameOfTodayInScheduleThenTournaments) {
  FixtureWorld world;
  const QDate today(2015, 4, 12);
  world.SetWorldDate(today);
  CLeague* league = world.AddLeague(QStringLiteral("League"));
  CTeam* home = world.AddTeam(league->id);
  CTeam* away = world.AddTeam(league->id);
  CTeam* idle = world.AddTeam(league->id);
  CTeam* homeless = world.AddTeam(-1);
  world.AddScheduleGame(league, today, home->id, away->id)->played = true;
  world.AddScheduleGame(league, today.addDays(1), home->id, idle->id);

  EXPECT_FALSE(home->HasUnplayedGameToday());  // today's league game is played

  CTournament* playoffs = world.AddTournament();
  playoffs->leagueId = league->id;
  auto* later = new CGame();
  later->date = today;
  // The sides are swapped against the league game, so home has to be found as the away team; a
  // search of one side alone would fail.
  later->homeTeam = static_cast<quint16>(away->id);
  later->awayTeam = static_cast<quint16>(home->id);
  playoffs->games << later;

  EXPECT_TRUE(home->HasUnplayedGameToday());
  EXPECT_EQ(home->GetTodaysGame(), later);
  EXPECT_EQ(away->GetTodaysGame(), later);
  EXPECT_EQ(idle->GetTodaysGame(), nullptr);
  EXPECT_FALSE(homeless->HasUnplayedGameToday());
  later->played = true;
  EXPECT_EQ(home->GetTodaysGame(), nullptr);
}

}  // namespace
