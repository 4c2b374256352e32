/*
 * Checks the pre-season schedule that CreatePreseasonSchedule builds from a league's pre-season
 * start event and its preseasonGames count. The event must exist before the call, since it
 * supplies the first date; without one for this league the schedule stays empty. The other tests
 * fix the random seed and check pairings, dates, and how home and away alternate.
 */
#include <gtest/gtest.h>

#include <QSet>

#include "fixtures/fixture_world.h"
#include "fixtures/leagueseason_world.h"
#include "world/leagues/calendar.h"
#include "world/leagues/league.h"
#include "world/leagues/leagueevent.h"
#include "world/records/base/random.h"
#include "world/records/game.h"
#include "world/records/store/worldlists.h"
#include "world/teams/team.h"

namespace {
const QDate kMonday(2014, 9, 15);
}  // namespace

TEST(PreseasonSchedule, SevenTeamsPlaySevenRoundsWithOneTeamIdleEachRound) {
  FixtureWorld world;
  RandSeedValue(41);
  SeasonLeagueWorld w = BuildSeasonLeagueWorld(world, 7);
  AddLeagueEvent(kMonday, kEventPreseasonStart, w.league->id);
  w.league->preseasonGames = 7;
  w.league->CreatePreseasonSchedule();

  // Seven teams make three games a round, so seven rounds give 21 games.
  ASSERT_EQ(w.league->schedule.size(), 21);
  // The rounds fall 0, 2, 3, 5, 6, 8 and 10 days after the start, so the gap is one or two days.
  const QList<QDate> dates = {kMonday,
                              QDate(2014, 9, 17),   // Wednesday
                              QDate(2014, 9, 18),   // Thursday
                              QDate(2014, 9, 20),   // Saturday
                              QDate(2014, 9, 21),   // Sunday
                              QDate(2014, 9, 23),   // Tuesday
                              QDate(2014, 9, 25)};  // Thursday
  for (int round = 0; round < 7; ++round) {
    QSet<int> playing;
    // Games are stored round by round: round 2 holds indexes 6, 7 and 8.
    for (int g = 3 * round; g < 3 * round + 3; ++g) {
      const CGame* game = w.league->schedule.at(g);
      EXPECT_EQ(game->type, CGame::kPreSeason);
      EXPECT_EQ(game->id, g);
      EXPECT_EQ(game->league, w.league->id);
      EXPECT_EQ(game->date, dates.at(round)) << "round " << round;
      EXPECT_EQ(game->arena, GetTeamByIndex(game->homeTeam)->arena);
      EXPECT_NE(game->homeTeam, game->awayTeam);
      playing << game->homeTeam << game->awayTeam;
    }
    // Three games with six different teams also prove that no team plays twice on the round's
    // date.
    EXPECT_EQ(playing.size(), 6) << "exactly one team sits out round " << round;
  }
}

TEST(PreseasonSchedule, TheTeamAwayLastTimeIsAtHomeNext) {
  FixtureWorld world;
  RandSeedValue(7);
  SeasonLeagueWorld w = BuildSeasonLeagueWorld(world, 2);
  AddLeagueEvent(kMonday, kEventPreseasonStart, w.league->id);
  // Two teams meet once a round, so three rounds give three games between the same pair.
  w.league->preseasonGames = 3;
  w.league->CreatePreseasonSchedule();
  ASSERT_EQ(w.league->schedule.size(), 3);
  for (int g = 1; g < 3; ++g)
    EXPECT_EQ(w.league->schedule.at(g)->homeTeam, w.league->schedule.at(g - 1)->awayTeam) << "game " << g;
  const CTeam* lastHome = GetTeamByIndex(w.league->schedule.last()->homeTeam);
  const CTeam* lastAway = GetTeamByIndex(w.league->schedule.last()->awayTeam);
  // The flags must describe the last game, because they carry the alternation on to the next one.
  EXPECT_TRUE(lastHome->lastPreseasonHome);
  EXPECT_FALSE(lastAway->lastPreseasonHome);
}

TEST(PreseasonSchedule, NothingWithoutAPreseasonStartEvent) {
  FixtureWorld world;
  SeasonLeagueWorld w = BuildSeasonLeagueWorld(world, 4);
  // The event's owner differs from this league, so finding an event of the right kind isn't
  // enough.
  AddLeagueEvent(kMonday, kEventPreseasonStart, w.league->id + 1);  // another league's
  w.league->CreatePreseasonSchedule();
  EXPECT_TRUE(w.league->schedule.isEmpty());
}
