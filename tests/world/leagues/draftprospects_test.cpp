/*
 * Covers the invention of prospects when a draft class is generated. A fictional world's top
 * league gets new, teamless players who are appended to the global player list and put in the
 * draft's class, while another league or another game mode adds nobody. The size of the player
 * list before and after the call is the measure in both tests.
 */
#include <gtest/gtest.h>

#include "fixtures/fixture_world.h"
#include "sim/sim.h"
#include "world/leagues/draft.h"
#include "world/leagues/league.h"
#include "world/players/player.h"
#include "world/records/base/random.h"
#include "world/records/geography.h"
#include "world/records/store/worldlists.h"
#include "world/records/store/worldstate.h"
#include "world/teams/team.h"

TEST(DraftProspects, AFictionalTopLeagueInventsEightProspectsPerTeamForItsClass) {
  FixtureWorld world;
  PlayerGenWorld g = BuildPlayerGenWorld(world);
  RandSeedValue(30);
  // No nation of the wider world has a share of the world's players: every prospect comes from
  // the teams' own nation. The rules count no roster places, so the foreign room is 0.
  for (CNation* nation : g_NationList) nation->qualityValues[9] = 0.0;
  world.Sim().GameMode = kFictionalWorld;
  while (g.pro->GetTeamCount(-1, -1) < 30) world.AddTeam(g.pro->id)->city = g.proTeam->city;
  CDraft* draft = world.AddDraft();
  draft->rounds = 7;
  draft->date = QDate(2015, 6, 27);
  draft->cutoffMonth = 9;
  draft->cutoffDay = 15;
  // Minimum and maximum age are equal, so the class is a single age group, and each invented birth
  // date has to make the player 18 by the draft's own cutoff of 15 September.
  draft->minAgeOne = 18;
  draft->maxAgeOne = 18;
  g.pro->draftIndex = draft->id;

  const int before = g_PlayerList.size();
  draft->GenerateDraftClass(g.pro, nullptr, nullptr);
  // 30 teams times eight prospects gives 240.
  ASSERT_EQ(g_PlayerList.size() - before, 240);
  for (int i = before; i < g_PlayerList.size(); ++i) {
    const CPlayer* p = g_PlayerList.at(i);
    // A player's id is his place in the global list, so new players must be appended in id order.
    EXPECT_EQ(p->id, i);
    EXPECT_EQ(p->nationality, g.geography.nations.canada->index);
    EXPECT_EQ(p->team, -1);
    EXPECT_EQ(p->franchiseTeamId, -1);
    EXPECT_TRUE(draft->IsPlayerOfDraftAge(p, false)) << "made old enough for the draft";
    EXPECT_TRUE(draft->prospects.contains(const_cast<CPlayer*>(p)));
  }
  EXPECT_EQ(draft->picksPerRound, 30);
}

TEST(DraftProspects, OtherLeaguesInventNoProspects) {
  FixtureWorld world;
  PlayerGenWorld g = BuildPlayerGenWorld(world);
  world.Sim().GameMode = kFictionalWorld;
  CDraft* draft = world.AddDraft();
  g.majorJunior->draftIndex = draft->id;
  const int before = g_PlayerList.size();
  draft->GenerateDraftClass(g.majorJunior, nullptr, nullptr);
  EXPECT_EQ(g_PlayerList.size(), before) << "not the first league of prestige 1.0";
  // Now the league is the right one and the game mode alone must stop the invention.
  world.Sim().GameMode = kModernWorld;
  draft->GenerateDraftClass(g.pro, nullptr, nullptr);
  EXPECT_EQ(g_PlayerList.size(), before) << "not a fictional world";
}
