/*
 * Builds the world at several sizes with BuildScaledWorld and counts what came out. A target of 0
 * takes the shipped plan as it is, a larger one adds copies of leagues, and a small one cuts the
 * plan down to its first three leagues. One helper checks in each case that the clubs don't share
 * cities. The results lie in global lists, so only one world may exist at a time.
 */
#include <gtest/gtest.h>

#include <QSet>

#include "fixtures/fixture_world.h"
#include "fixtures/scaled_world.h"
#include "world/leagues/league.h"
#include "world/records/geography.h"
#include "world/records/store/worldlists.h"
#include "world/records/store/worldstate.h"
#include "world/teams/team.h"

namespace {

// Clubs of the world's leagues, each in a city of its own; the farm league's clubs may share
// their parents' towns.
void ExpectClubsInOwnCities(int expectedClubs) {
  int clubs = 0;
  QSet<int> cities;
  for (const CTeam* team : qAsConst(g_TeamList)) {
    if (!team || !team->active) continue;
    ++clubs;
    // The farm league's clubs are in the total already; only the city check passes them over.
    if (team->league == 1) continue;
    EXPECT_GE(team->city, 0) << qPrintable(team->name);
    // Must come before the insert, or each city would already be found in the set.
    EXPECT_FALSE(cities.contains(team->city)) << qPrintable(team->name);
    cities.insert(team->city);
  }
  EXPECT_EQ(clubs, expectedClubs);
}

TEST(ScaledWorld, ShippedPlanAsItIsScaledByEuropeanCopiesAndCut) {
  {
    // This world lives in a block of its own, so it is gone before the next one fills the same
    // lists.
    FixtureWorld world;
    const ScaledWorld shipped = BuildScaledWorld(world, 0, 1);
    ASSERT_TRUE(shipped.built) << qPrintable(shipped.error);
    EXPECT_EQ(shipped.teams, 216);
    EXPECT_EQ(g_LeagueList.size(), 13);
    EXPECT_EQ(WorldDate(), QDate(2015, 8, 15));
    ExpectClubsInOwnCities(shipped.teams);
  }
  FixtureWorld world;
  const ScaledWorld scaled = BuildScaledWorld(world, 250, 1);
  ASSERT_TRUE(scaled.built) << qPrintable(scaled.error);
  // Whole leagues are added, so the total may pass the 250 asked for, but by less than 20.
  EXPECT_GE(scaled.teams, 250);
  EXPECT_LT(scaled.teams, 270);
  ASSERT_EQ(g_LeagueList.size(), scaled.leagues);
  QSet<QString> abbreviations;
  QSet<QString> names;
  for (const CLeague* league : qAsConst(g_LeagueList)) {
    abbreviations.insert(league->abbreviation);
    names.insert(league->name);
  }
  // A set drops duplicates: it has as many entries as there are leagues only if each copy got its
  // own abbreviation.
  EXPECT_EQ(abbreviations.size(), scaled.leagues);
  EXPECT_EQ(GetLeagueByIndex(0)->name, QStringLiteral("Transcontinental Hockey League"));
  EXPECT_EQ(GetLeagueByIndex(3)->name, QStringLiteral("Kronligan"));  // the junior league of the US left out
  EXPECT_TRUE(names.contains(QStringLiteral("Kronligan 2")));
  ExpectClubsInOwnCities(scaled.teams);
  int towns = 0;
  for (const CCity* city : qAsConst(g_CityList))
    if (city && city->name.contains(QLatin1String(" Town "))) ++towns;
  EXPECT_GT(towns, 0);
}

// Below the main, farm and junior leagues' 80 clubs their divisions shrink to their share, at
// least two clubs each; every main club keeps a farm club.
TEST(ScaledWorld, FewerClubsCutTheFirstThreeLeagues) {
  FixtureWorld world;
  const ScaledWorld small = BuildScaledWorld(world, 30, 1);
  ASSERT_TRUE(small.built) << qPrintable(small.error);
  // 30 were asked for and 32 come out, 12 of them in league 0, which leaves 20 for the farm and
  // junior leagues.
  EXPECT_EQ(small.teams, 32);
  ASSERT_EQ(g_LeagueList.size(), 3);
  ExpectClubsInOwnCities(small.teams);
  for (const CLeague* league : qAsConst(g_LeagueList))
    for (int d = 0; d < CLeague::kDivisionSlots; ++d) {
      const int clubs = league->GetTeamCount(-1, d);
      // Unused division slots count 0 clubs and are passed over; the minimum of two holds for
      // divisions in use.
      if (clubs > 0) {
        EXPECT_GE(clubs, 2) << qPrintable(league->name) << " division " << d;
      }
    }
  EXPECT_EQ(GetLeagueByIndex(0)->GetTeamCount(-1, -1), 12);
  for (const CTeam* team : qAsConst(g_TeamList)) {
    if (team->league == 0) {
      EXPECT_NE(team->GetFarmTeamIndex(1), -1) << qPrintable(team->name);
    }
  }
}

}  // namespace
