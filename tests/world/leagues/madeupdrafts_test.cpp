#include <gtest/gtest.h>

#include "fixtures/fixture_world.h"
#include "fixtures/playergen_world.h"
#include "sim/sim.h"
#include "world/leagues/draft.h"
#include "world/leagues/league.h"
#include "world/players/player.h"
#include "world/records/base/random.h"
#include "world/records/geography.h"
#include "world/records/store/worldlists.h"
#include "world/records/store/worldstate.h"
#include "world/teams/team.h"

TEST(MadeUpDrafts, TheTopLeagueOfAMadeUpWorldGetsEightDrafteesPerClub) {
  FixtureWorld world;
  PlayerGenWorld g = BuildPlayerGenWorld(world);
  RandSeedValue(30);
  // With no nation holding a share of all players, every draftee is Canadian like the clubs;
  // rules without roster places leave no room for imports either.
  constexpr int kPlayerShareSlot = 9;
  for (CNation* nation : g_NationList) nation->qualityValues[kPlayerShareSlot] = 0.0;
  world.Sim().GameMode = kFictionalWorld;
  while (g.pro->GetTeamCount(-1, -1) < 30) world.AddTeam(g.pro->id)->city = g.proTeam->city;
  CDraft* draft = world.AddDraft();
  draft->rounds = 7;
  draft->date = QDate(2015, 6, 27);
  draft->cutoffMonth = 9;
  draft->cutoffDay = 15;
  draft->minAgeOne = 18;
  draft->maxAgeOne = 18;
  g.pro->draftIndex = draft->id;

  const int before = g_PlayerList.size();
  draft->GenerateDraftClass(g.pro, nullptr, nullptr);
  ASSERT_EQ(g_PlayerList.size() - before, 240);
  for (int i = before; i < g_PlayerList.size(); ++i) {
    const CPlayer* p = g_PlayerList.at(i);
    EXPECT_EQ(p->id, i);
    EXPECT_EQ(p->nationality, g.geography.nations.canada->index);
    EXPECT_EQ(p->team, -1);
    EXPECT_EQ(p->franchiseTeamId, -1);
    EXPECT_TRUE(draft->IsPlayerOfDraftAge(p, false)) << "a draftee too young is made a year older";
    EXPECT_TRUE(draft->prospects.contains(const_cast<CPlayer*>(p)));
  }
  EXPECT_EQ(draft->picksPerRound, 30);
}

TEST(MadeUpDrafts, OtherLeaguesAndWorldsGetNone) {
  FixtureWorld world;
  PlayerGenWorld g = BuildPlayerGenWorld(world);
  world.Sim().GameMode = kFictionalWorld;
  CDraft* draft = world.AddDraft();
  g.majorJunior->draftIndex = draft->id;
  const int before = g_PlayerList.size();
  draft->GenerateDraftClass(g.majorJunior, nullptr, nullptr);
  EXPECT_EQ(g_PlayerList.size(), before) << "only the top league makes up draftees";
  world.Sim().GameMode = kModernWorld;
  draft->GenerateDraftClass(g.pro, nullptr, nullptr);
  EXPECT_EQ(g_PlayerList.size(), before) << "only a made-up world has made-up draftees";
}

TEST(MadeUpDrafts, AWorldOfManyClubsGetsThreeDrafteesForEveryTwoPlayableClubs) {
  FixtureWorld world;
  PlayerGenWorld g = BuildPlayerGenWorld(world);
  RandSeedValue(31);
  world.Sim().GameMode = kFictionalWorld;
  while (g.pro->GetTeamCount(-1, -1) < 30) world.AddTeam(g.pro->id)->city = g.proTeam->city;
  CLeague* abroad = world.AddLeague(QStringLiteral("Abroad League"));
  abroad->isPlayable = true;
  for (int i = 0; i < 210; ++i) world.AddTeam(abroad->id);
  world.AddTeam(abroad->id)->active = false;
  CLeague* unplayed = world.AddLeague(QStringLiteral("Unplayed League"));
  for (int i = 0; i < 40; ++i) world.AddTeam(unplayed->id);
  CDraft* draft = world.AddDraft();
  draft->rounds = 7;
  draft->date = QDate(2015, 6, 27);
  draft->minAgeOne = 18;
  draft->maxAgeOne = 18;
  g.pro->draftIndex = draft->id;

  const int before = g_PlayerList.size();
  draft->GenerateDraftClass(g.pro, nullptr, nullptr);
  // 30 + 210 active clubs of playable leagues: 360 draftees, more than eight per top-league club.
  EXPECT_EQ(g_PlayerList.size() - before, 360);
  for (int i = before; i < g_PlayerList.size(); ++i)
    EXPECT_TRUE(draft->IsPlayerOfDraftAge(g_PlayerList.at(i), false)) << i;
}
