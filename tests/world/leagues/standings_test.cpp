#include <gtest/gtest.h>

#include "fixtures/fixture_world.h"
#include "world/leagues/league.h"
#include "world/teams/team.h"

namespace {

TEST(LeagueStandings, PlacesByPointsWithinTheGroupAsked) {
  FixtureWorld world;
  CLeague* league = world.AddLeague(QStringLiteral("League"));
  // Conference 0: teams 0, 2, 4 (division 0: 0 and 4, division 1: 2); conference 1: 1, 3, 5
  // (division 4); team 6 has no conference or division.
  const int divisionOf[] = {0, 4, 1, 4, 0, 4, -1};
  const quint16 points[] = {80, 70, 60, 100, 40, 30, 90};
  QList<CTeam*> teams;
  for (int i = 0; i < 7; ++i) {
    const int division = divisionOf[i];
    CTeam* team = world.AddTeam(league->id, division < 0 ? -1 : division / 4, division);
    team->seasonLine.Counter(kStatPoints) = points[i];
    teams << team;
  }
  teams[5]->active = false;
  world.AddTeam(-1)->seasonLine.Counter(kStatPoints) = 500;  // another league's

  const auto places = [&] {
    QList<int> out;
    for (const CTeam* team : teams) out << team->seasonLine.Counter(kStatPlace);
    return out;
  };
  league->CalculateStandings(-1, -1, 1, false);
  EXPECT_EQ(places(), (QList<int>{3, 4, 5, 1, 6, 0, 2}));
  league->CalculateStandings(1, -1, 1, false);  // 3, 1; the inactive team 5 keeps no place
  EXPECT_EQ(places(), (QList<int>{3, 2, 5, 1, 6, 0, 2}));
  league->CalculateStandings(0, -1, 1, false);  // 0, 2, 4; team 6 belongs to no conference
  EXPECT_EQ(places(), (QList<int>{1, 2, 2, 1, 3, 0, 2}));
  league->CalculateStandings(-1, 0, 1, false);  // 0, 4
  EXPECT_EQ(places(), (QList<int>{1, 2, 2, 1, 2, 0, 2}));
}

}  // namespace
