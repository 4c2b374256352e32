/*
 * Checks small queries over the world's lists: counts by league flags, the best-ranked full
 * league, the lowest prestige among playable leagues, full leagues of a nation and templates by
 * name. Apart from the nation test, each one asks an empty world first and then adds entries that
 * should or should not change the answer. The order of adding matters where entries tie or several
 * match.
 */
#include "world/lookups/worldlookups.h"

#include <gtest/gtest.h>

#include "fixtures/fixture_world.h"
#include "world/leagues/league.h"
#include "world/players/playertemplate.h"
#include "world/records/store/worldlists.h"
#include "world/teams/team.h"

namespace {
CLeague* AddRankedLeague(FixtureWorld& world, const char* name, bool full, quint16 rank) {
  CLeague* league = world.AddLeague(QString::fromLatin1(name));
  league->isFullLeague = full;
  // The same rank goes into all five places, so the sum is five times the rank: 3 gives 15.
  for (quint16& value : league->rankingValues) value = rank;
  return league;
}
}  // namespace

TEST(WorldLookups, CountsOfPlayableAndOtherLeagues) {
  FixtureWorld world;
  EXPECT_EQ(CountTeamsInPlayableLeagues(), 0);
  EXPECT_EQ(CountPlayableLeagues(), 0);
  EXPECT_EQ(CountOtherLeagues(), 0);

  CLeague* top = world.AddLeague(QStringLiteral("Top"));
  top->isPlayable = true;
  CLeague* unplayed = world.AddLeague(QStringLiteral("Unplayed"));
  unplayed->isOtherLeague = true;
  CLeague* playedNotFull = world.AddLeague(QStringLiteral("Junior"));
  playedNotFull->isFullLeague = false;
  playedNotFull->isPlayable = true;
  playedNotFull->isOtherLeague = true;

  world.AddTeam(top->id);
  world.AddTeam(top->id)->active = false;
  world.AddTeam(unplayed->id);
  world.AddTeam(playedNotFull->id);  // a playable league counts without the full flag
  world.AddTeam(12);                 // no such league
  // The active team of the top league and the junior team make two. The inactive team, the
  // unplayed league's team and the one without a league are left out.
  EXPECT_EQ(CountTeamsInPlayableLeagues(), 2);
  // Counting leagues, unlike counting teams, does ask for the full flag, so the junior league is
  // missing here and among the other leagues despite both its flags.
  EXPECT_EQ(CountPlayableLeagues(), 1);
  EXPECT_EQ(CountOtherLeagues(), 1);
}

TEST(WorldLookups, TopFullLeagueHasTheSmallestRankSum) {
  FixtureWorld world;
  EXPECT_EQ(GetTopFullLeague(), nullptr);

  // This sum stands for a league without a ranking, which is passed over even when it is the only
  // one.
  AddRankedLeague(world, "Unranked", true, 2000);  // sum 10000
  EXPECT_EQ(GetTopFullLeague(), nullptr);
  AddRankedLeague(world, "Not full", false, 1);
  EXPECT_EQ(GetTopFullLeague(), nullptr);
  CLeague* first = AddRankedLeague(world, "First", true, 3);
  // An equal sum does not displace the league found first.
  AddRankedLeague(world, "Tied", true, 3);
  EXPECT_EQ(GetTopFullLeague(), first);
  CLeague* best = AddRankedLeague(world, "Best", true, 2);
  EXPECT_EQ(GetTopFullLeague(), best);
  // Large rank values do not wrap round to a small sum.
  CLeague* huge = AddRankedLeague(world, "Huge", true, 0);
  huge->rankingValues[0] = 65535;
  // The sum is now 65536, which would become 0 in 16 bits and beat the best league's 10.
  huge->rankingValues[1] = 1;
  EXPECT_EQ(GetTopFullLeague(), best);
}

TEST(WorldLookups, LowestPlayablePrestigeNeverAboveOne) {
  FixtureWorld world;
  EXPECT_DOUBLE_EQ(GetLowestPlayableLeaguePrestige(), 1.0);
  CLeague* strong = world.AddLeague(QStringLiteral("Strong"));
  strong->prestige = 1.4;
  strong->isPlayable = true;
  // 1.0 is both the answer without playable leagues and the upper limit, so a prestige of 1.4 does
  // not raise it.
  EXPECT_DOUBLE_EQ(GetLowestPlayableLeaguePrestige(), 1.0);
  CLeague* minor = world.AddLeague(QStringLiteral("Minor"));
  minor->prestige = 0.5;
  minor->isPlayable = true;
  world.AddLeague(QStringLiteral("Unplayed"))->prestige = 0.2;
  EXPECT_DOUBLE_EQ(GetLowestPlayableLeaguePrestige(), 0.5);
}

TEST(WorldLookups, FullLeagueInNation) {
  FixtureWorld world;
  // A league from AddLeague starts out full and not playable. The checks for nations 3 and 5 rely
  // on that.
  CLeague* full = world.AddLeague(QStringLiteral("Full"));
  full->nationIndex = 3;
  CLeague* playable = world.AddLeague(QStringLiteral("Playable"));
  playable->nationIndex = 5;
  playable->isPlayable = true;
  CLeague* junior = world.AddLeague(QStringLiteral("Junior"));
  junior->nationIndex = 7;
  junior->isFullLeague = false;
  junior->isPlayable = true;

  EXPECT_TRUE(HasFullLeagueInNation(3, false));
  EXPECT_FALSE(HasFullLeagueInNation(3, true));
  EXPECT_TRUE(HasFullLeagueInNation(5, true));
  EXPECT_FALSE(HasFullLeagueInNation(7, false));
  EXPECT_FALSE(HasFullLeagueInNation(-1, false));
}

TEST(WorldLookups, TemplateByPartOfItsName) {
  FixtureWorld world;
  EXPECT_EQ(FindTemplateIndexByName(QStringLiteral("Winger")), 0);  // no templates at all
  world.AddPlayerTemplate(QStringLiteral("Goaltender Sta Puc"));
  world.AddPlayerTemplate(QStringLiteral("Winger Phy Two"));
  world.AddPlayerTemplate(QStringLiteral("Winger Tec Off Goa"));
  // Two names match and the first in the list wins. It stands at 1 because 0 is also the answer
  // for no match.
  EXPECT_EQ(FindTemplateIndexByName(QStringLiteral("Winger")), 1);
  EXPECT_EQ(FindTemplateIndexByName(QStringLiteral("Off Goa")), 2);
  EXPECT_EQ(FindTemplateIndexByName(QStringLiteral("winger")), 0);  // case-sensitive
  EXPECT_EQ(FindTemplateIndexByName(QStringLiteral("Centre")), 0);
}
