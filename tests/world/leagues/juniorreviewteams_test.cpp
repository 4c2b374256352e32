#include "world/leagues/juniorreviewteams.h"

#include <gtest/gtest.h>

#include <QVector>
#include <algorithm>

#include "fixtures/fixture_world.h"
#include "sim/sim.h"
#include "world/leagues/league.h"
#include "world/players/player.h"
#include "world/players/playertypes.h"
#include "world/teams/team.h"

// The review's estimate is the player's own, bit for bit, for computer and human clubs, skaters
// and goalies, over the range of scouting and errors (the clamp at half a star on both sides).
TEST(JuniorReviewTeams, EstimatesAsThePlayerDoes) {
  FixtureWorld world;
  CLeague* league = world.AddLeague(QStringLiteral("Juniors"));
  const quint16 levels[5] = {13, 7, 29, 3, 41};
  std::copy(std::begin(levels), std::end(levels), league->rankingValues);
  CTeam* club = world.AddTeam(league->id);
  const QVector<qint32> ids{club->id};
  const JuniorReviewTeams view(*league, ids);
  CPlayer* player = world.AddPlayer(club->id);
  for (bool human : {false, true})
    for (quint16 scouting : {0, 13, 40})
      for (int position : {static_cast<int>(kPositionGoalie), static_cast<int>(kPositionCentre)})
        for (double ability : {1.0, 4.37, 7.0, 11.0})
          for (qint32 error : {-100, -37, 0, 3, 55, 100}) {
            club->humanControlled = human;
            club->scoutingLevel = scouting;
            player->position = position;
            player->ability = ability;
            player->scoutingError = error;
            EXPECT_EQ(view.EstimatedAbility(*player, *club, *league), player->GetEstimatedAbility(club, league))
                << human << " " << scouting << " " << position << " " << ability << " " << error;
          }
}

// A list weighs a league when one of its first ten pairs names a league with a weight above 0;
// a team outside the view leaves it to the placement. The view knows its own teams.
TEST(JuniorReviewTeams, KnowsWhichListsWeighALeague) {
  FixtureWorld world;
  CLeague* league = world.AddLeague(QStringLiteral("Juniors"));
  CTeam* club = world.AddTeam(league->id);
  CTeam* other = world.AddTeam(league->id);
  CTeam* outside = world.AddTeam(league->id);
  club->developmentLeagues[0] = {league->id, 0, -1, 5};                 // a weight without a league
  club->developmentLeagues[1] = {-1, 0, league->id, 0, league->id, 2};  // the third pair
  club->developmentLeagues[2] = {};
  QList<qint32> eleventh;
  for (int pair = 0; pair < 10; ++pair) eleventh << league->id << 0;
  eleventh << league->id << 9;
  club->developmentLeagues[3] = eleventh;  // the weight is past the tenth pair
  other->developmentLeagues[2] = {league->id, 1};
  const JuniorReviewTeams view(*league, {other->id, club->id});
  for (int list = 0; list < 4; ++list) {
    EXPECT_EQ(view.Weighs(*club, list), HasPlacementWeight(club->developmentLeagues[list])) << list;
    EXPECT_EQ(view.Weighs(*other, list), list == 2) << list;
    EXPECT_TRUE(view.Weighs(*outside, list)) << list;
  }
  EXPECT_TRUE(view.Weighs(*club, 1));
  EXPECT_FALSE(view.Weighs(*club, 3));
  EXPECT_TRUE(view.Contains(club->id) && view.Contains(other->id));
  EXPECT_FALSE(view.Contains(outside->id) || view.Contains(kNoIndex));
  // A later view of other teams: the first one no longer claims its teams, and so leaves the
  // weights to the placement.
  const JuniorReviewTeams later(*league, {outside->id});
  EXPECT_TRUE(later.Contains(outside->id) && !later.Contains(club->id));
  EXPECT_FALSE(view.Contains(outside->id));
}

// Birth years read from the view's table agree with the calendar at the turns of the years, at
// the table's ends and beyond them, and for a missing date.
TEST(JuniorReviewTeams, ReadsBirthYearsAsTheCalendar) {
  FixtureWorld world;
  world.SetWorldDate(QDate(2015, 9, 3));
  world.Sim().Season = 2015;
  CLeague* league = world.AddLeague(QStringLiteral("Juniors"));
  const JuniorReviewTeams view(*league, {});
  CPlayer* player = world.AddPlayer();
  QList<QDate> dates{QDate(),           QDate(1800, 6, 1), QDate(1914, 12, 31), QDate(2017, 12, 31),
                     QDate(2018, 1, 1), QDate(2040, 3, 1)};
  for (int year = 1915; year <= 2017; year += 3)
    dates << QDate(year, 1, 1) << QDate(year, 2, 29) << QDate(year, 12, 31) << QDate(year, 7, 15);
  for (const QDate& date : qAsConst(dates)) {
    player->birthDate = date;
    EXPECT_EQ(view.BirthYear(*player), player->GetBirthYear()) << qPrintable(date.toString(Qt::ISODate));
  }
}
