// The takings of a club's played home games: the league schedule and both post-season
// tournaments, never away or unplayed games, and the attendance per game with halves upward.
#include "world/teams/hometakings.h"

#include <gtest/gtest.h>

#include "fixtures/fixture_world.h"
#include "world/leagues/league.h"
#include "world/leagues/tournament.h"
#include "world/records/game.h"
#include "world/teams/team.h"

namespace {
// Each source is a tenth of the one before, so 100000 at the gate gives 10000, 1000 and 100, and a
// source added to the wrong field shows in the sums.
void Take(CGame* game, qint32 attendance, qint32 revenue) {
  game->played = true;
  game->attendance = attendance;
  game->ticketRevenue = revenue;
  game->concessionsRevenue = revenue / 10;
  game->luxuryBoxesRevenue = revenue / 100;
  game->merchandisingRevenue = revenue / 1000;
}

CTournament* AddPlayoffs(FixtureWorld& world, const CLeague& league, bool preRound) {
  CTournament* t = world.AddTournament();
  t->kind = kTournamentPlayoffs;
  t->leagueId = league.id;
  t->takeFromTop = true;
  t->isPreRound = preRound;
  return t;
}
}  // namespace

TEST(HomeGameTakings, SumsPlayedHomeGamesOfTheSeasonAndBothPostSeasons) {
  FixtureWorld world;
  const QDate day(2015, 10, 1);
  // The world date lies after the latest game, on day + 40, so all the games are in the past.
  world.SetWorldDate(day.addDays(60));
  CLeague* league = world.AddLeague(QStringLiteral("Gate League"));
  CTeam* club = world.AddTeam(league->id);
  CTeam* rival = world.AddTeam(league->id);
  // With no game played the average is 0, not a division by zero.
  EXPECT_EQ(SumHomeGameTakings(*club).games, 0);
  EXPECT_EQ(SumHomeGameTakings(*club).AverageAttendance(), 0);

  Take(world.AddScheduleGame(league, day, club->id, rival->id), 10001, 100000);
  Take(world.AddScheduleGame(league, day.addDays(1), rival->id, club->id), 50000, 900000);  // away
  // Counting this game without looking at its played flag would lift the attendance to 37005 and
  // the games to 4.
  world.AddScheduleGame(league, day.addDays(2), club->id, rival->id)->attendance = 7000;    // unplayed
  Take(world.AddTournamentGame(AddPlayoffs(world, *league, true), day.addDays(30), club->id, rival->id), 10002, 200000);
  Take(world.AddTournamentGame(AddPlayoffs(world, *league, false), day.addDays(40), club->id, rival->id), 10002,
       300000);
  // The club is at home here too; the tournament's league is what keeps the game out.
  CTournament* foreign = AddPlayoffs(world, *world.AddLeague(QStringLiteral("Elsewhere")), false);
  Take(world.AddTournamentGame(foreign, day.addDays(40), club->id, rival->id), 1, 1);  // another league's

  const HomeGameTakings sums = SumHomeGameTakings(*club);
  EXPECT_EQ(sums.games, 3);
  EXPECT_EQ(sums.attendance, 30005);
  // 30005 / 3 is 10001.67, which rounds to 10002 where plain integer division would give 10001.
  EXPECT_EQ(sums.AverageAttendance(), 10002);
  EXPECT_EQ(sums.gate, 600000);
  EXPECT_EQ(sums.concessions, 60000);
  EXPECT_EQ(sums.luxuryBoxes, 6000);
  EXPECT_EQ(sums.merchandising, 600);
  EXPECT_EQ(sums.Total(), 666600);

  // The games themselves stay in the world; cutting the club's league link alone empties the sums.
  club->league = -1;
  EXPECT_EQ(SumHomeGameTakings(*club).games, 0) << "no league, no games";
}

TEST(HomeGameTakings, AverageRoundsHalvesUp) {
  const struct {
    int games;
    qint64 attendance, average;
  } cases[] = {{0, 0, 0}, {2, 3, 2}, {2, 5, 3}, {3, 4, 1}, {3, 5, 2}, {4, 10, 3}, {1, 18000, 18000}};
  // The fields are set directly, so the rounding is tested without a world. 5 over 2 is 2.5 and
  // gives 3, where rounding halves to even would give 2; 4 over 3 is 1.33 and still goes down to
  // 1.
  for (const auto& c : cases) {
    HomeGameTakings sums;
    sums.games = c.games;
    sums.attendance = c.attendance;
    EXPECT_EQ(sums.AverageAttendance(), c.average) << c.attendance << " over " << c.games;
  }
}
