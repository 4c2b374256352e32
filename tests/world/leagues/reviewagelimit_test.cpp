// The junior review's age limit: a player is past it when the season less his birth year is
// above the league's maximum age, whatever his birthday, and a player without a birth date is
// past every limit.
#include <gtest/gtest.h>

#include <QDate>

#include "fixtures/fixture_world.h"
#include "fixtures/leaguemarket_world.h"
#include "world/leagues/league.h"
#include "world/players/player.h"
#include "world/records/leaguerules.h"
#include "world/records/store/worldlists.h"
#include "world/teams/team.h"

namespace {

// Season 2014: a European junior club whose players neither go up nor down (ability 6) and are
// never placed at random; one past the limit has nowhere to go and is released.
TEST(ReviewAgeLimit, TheSeasonLessTheBirthYearDecides) {
  struct Case {
    qint32 maximumAge;
    QDate birth;
    bool released;
  };
  const Case cases[] = {
      {20, QDate(1993, 12, 31), true},   // 2014 - 1993 = 21
      {20, QDate(1993, 1, 1), true},     //
      {20, QDate(1994, 1, 1), false},    // 20
      {20, QDate(1994, 12, 31), false},  //
      {20, QDate(), true},               // no birth date
      {0, QDate(2013, 12, 31), true},    // 1
      {0, QDate(2014, 1, 1), false},     // 0
      {2013, QDate(1, 1, 1), false},     // 2013: the first year of the calendar
      {2013, QDate(-1, 12, 31), true},   // a birth year below 1
      {5000, QDate(-1, 12, 31), false},  // a limit reaching back before the year 1
      {5000, QDate(), false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(QStringLiteral("%1 %2").arg(c.maximumAge).arg(c.birth.toString(Qt::ISODate)).toStdString());
    FixtureWorld world;
    BuildLeagueMarketWorld(world, 3);
    CTeam* club = AddPlacementLeague(world, kEuropeanJuniorLeague);
    CLeague* junior = GetLeagueByIndex(club->league);
    GetRulesByIndex(junior->rulesIndex)->maximumAge = c.maximumAge;
    junior->tradeFrequency = 0;
    CPlayer* player = AddMarketPlayer(world, club, 6.0, 18);
    player->potential = 6.0;
    player->birthDate = c.birth;
    junior->UpdateJuniorLeaguePlayers();
    EXPECT_EQ(player->franchiseTeamId == kNoIndex, c.released);
    EXPECT_FALSE(player->retired);
  }
}

}  // namespace
