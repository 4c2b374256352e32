/*
 * Checks that CountNationTotals works out afresh the league, team and player counts of the nations
 * in g_NationList. Leagues name their nation directly, while teams and players reach it through a
 * city and its state. Valid entries are mixed with ones that must be left out, so a missing filter
 * shows as a count that is too high.
 */
#include "world/lookups/nationtotals.h"

#include <gtest/gtest.h>

#include "fixtures/fixture_world.h"
#include "world/leagues/league.h"
#include "world/players/player.h"
#include "world/records/geography.h"
#include "world/records/store/worldlists.h"
#include "world/teams/team.h"

TEST(NationTotals, CountsLeaguesTeamsAndPlayersByTheNationOfTheirCity) {
  FixtureWorld world;
  // The new nations' indexes are taken from the size of the list before they are added, so the
  // test holds whatever the list already contains.
  const int first = g_NationList.size();
  CNation* home = world.AddNation(QStringLiteral("Homeland"), QStringLiteral("HOM"), 1000);
  CNation* away = world.AddNation(QStringLiteral("Awayland"), QStringLiteral("AWA"), 500);
  CNation* none = world.AddNation(QStringLiteral("Emptyland"), QStringLiteral("EMP"), 10);
  const CState* homeState = world.AddState(first, QStringLiteral("North"), QStringLiteral("NO"), 800);
  const CState* awayState = world.AddState(first + 1, QStringLiteral("South"), QStringLiteral("SO"), 400);
  const CCity* homeCity = world.AddCity(homeState->id, QStringLiteral("A"), 9);
  const CCity* awayCity = world.AddCity(awayState->id, QStringLiteral("B"), 9);
  CCity* stateless = world.AddCity(0, QStringLiteral("Nowhere"), 1);
  // No state has this index, so neither the team nor the player placed in this city may be counted
  // for a nation.
  stateless->stateIndex = 9999;

  CLeague* full = world.AddLeague(QStringLiteral("Full"));
  full->isFullLeague = true;
  full->nationIndex = quint16(first);
  CLeague* partial = world.AddLeague(QStringLiteral("Not full"));
  partial->isFullLeague = false;  // not counted
  partial->nationIndex = quint16(first);

  const auto team = [&](const CCity* city, bool active) {
    // All teams join a league of the home nation, so the one team counted for the other nation can
    // only come from its city.
    CTeam* added = world.AddTeam(full->id);
    added->city = city->id;
    added->active = active;
  };
  team(homeCity, true);
  team(homeCity, false);  // inactive: not counted
  team(awayCity, true);
  team(stateless, true);  // no state: no nation

  const auto player = [&](const CCity* city) {
    CPlayer* added = world.AddPlayer();
    added->SetBirthCity(city->id);
    added->SetNationality(quint16(home->index));  // nationality plays no part
    return added;
  };
  player(homeCity);
  player(awayCity);
  player(awayCity);
  // Three players are born in the home city, but the retired and the removed one drop out, which
  // leaves a count of 1.
  player(homeCity)->retired = true;
  player(homeCity)->removed = true;
  player(stateless);
  world.AddPlayer()->SetBirthCity(-1);

  home->playerCount = 77;  // stale values are replaced
  CountNationTotals();
  EXPECT_EQ(home->leagueCount, 1);
  EXPECT_EQ(home->teamCount, 1);
  EXPECT_EQ(home->playerCount, 1);
  EXPECT_EQ(away->leagueCount, 0);
  EXPECT_EQ(away->teamCount, 1);
  EXPECT_EQ(away->playerCount, 2);
  EXPECT_EQ(none->leagueCount, 0);
  EXPECT_EQ(none->teamCount, 0);
  EXPECT_EQ(none->playerCount, 0);
}

TEST(NationTotals, AnEmptyWorldCountsNothing) {
  FixtureWorld world;
  for (CNation* nation : qAsConst(g_NationList)) nation->leagueCount = 5;
  CountNationTotals();
  for (const CNation* nation : qAsConst(g_NationList)) EXPECT_EQ(nation->leagueCount, 0);
}
