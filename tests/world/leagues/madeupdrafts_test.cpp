/*
 * Checks how many players CDraft::GenerateDraftClass makes and what they are like. New players go
 * to the end of g_PlayerList, so each test notes its size before the call and takes the growth as
 * the draft class. A class is made only for the top league of a kFictionalWorld; its size is the
 * larger of eight per club of that league and one per active club of the playable leagues.
 */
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

// Thirty clubs with eight draftees each give 240, more than the 7 * 30 = 210 picks. The seed fixes
// the random draws, on which the averages at the end depend.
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
  // Equal limits leave a single allowed age, so every draftee has to come out at exactly that age
  // by the draft's own reckoning.
  draft->minAgeOne = 18;
  draft->maxAgeOne = 18;
  g.pro->draftIndex = draft->id;

  const int before = g_PlayerList.size();
  draft->GenerateDraftClass(g.pro, nullptr, nullptr);
  // This is an assertion because the averages below divide by a fixed 240.
  ASSERT_EQ(g_PlayerList.size() - before, 240);
  double heights = 0.0, weights = 0.0;
  for (int i = before; i < g_PlayerList.size(); ++i) {
    const CPlayer* p = g_PlayerList.at(i);
    EXPECT_EQ(p->id, i);
    EXPECT_EQ(p->nationality, g.geography.nations.canada->index);
    EXPECT_EQ(p->team, -1);
    EXPECT_EQ(p->franchiseTeamId, -1);
    EXPECT_TRUE(draft->IsPlayerOfDraftAge(p, false)) << "a draftee too young is made a year older";
    EXPECT_TRUE(draft->prospects.contains(const_cast<CPlayer*>(p)));
    // An eighteen-year-old's build: his weight follows his height (body mass index 23 to 25.5,
    // so no 6'4" prospect of 129 lb), and he has most of his growth ahead of him.
    const double bodyMass = 703.0 * p->weight / (p->height * p->height);
    EXPECT_GE(bodyMass, 22.9) << p->height << " in, " << p->weight << " lb";
    EXPECT_LE(bodyMass, 25.6) << p->height << " in, " << p->weight << " lb";
    heights += p->height;
    weights += p->weight;
    if (p->IsSkater()) {
      // A potential of 7.0, for example, allows a level of at most 5.6.
      EXPECT_LE(p->offensiveLevel, 0.8 * p->offensivePotential) << i;
      EXPECT_LE(p->defensiveLevel, 0.8 * p->defensivePotential) << i;
    }
  }
  // About 6'0" and 185 lb on average.
  EXPECT_NEAR(heights / 240, 72.3, 0.6);
  EXPECT_NEAR(weights / 240, 185.0, 6.0);
  EXPECT_EQ(draft->picksPerRound, 30);
}

TEST(MadeUpDrafts, OtherLeaguesAndWorldsGetNone) {
  FixtureWorld world;
  PlayerGenWorld g = BuildPlayerGenWorld(world);
  world.Sim().GameMode = kFictionalWorld;
  CDraft* draft = world.AddDraft();
  g.majorJunior->draftIndex = draft->id;
  const int before = g_PlayerList.size();
  // Here the world fits and the league does not; the later call has it the other way round.
  draft->GenerateDraftClass(g.majorJunior, nullptr, nullptr);
  EXPECT_EQ(g_PlayerList.size(), before) << "only the top league makes up draftees";
  world.Sim().GameMode = kModernWorld;
  draft->GenerateDraftClass(g.pro, nullptr, nullptr);
  EXPECT_EQ(g_PlayerList.size(), before) << "only a made-up world has made-up draftees";
}

TEST(MadeUpDrafts, AWorldOfManyClubsGetsADrafteeForEveryPlayableClub) {
  FixtureWorld world;
  PlayerGenWorld g = BuildPlayerGenWorld(world);
  RandSeedValue(31);
  world.Sim().GameMode = kFictionalWorld;
  while (g.pro->GetTeamCount(-1, -1) < 30) world.AddTeam(g.pro->id)->city = g.proTeam->city;
  CLeague* abroad = world.AddLeague(QStringLiteral("Abroad League"));
  abroad->isPlayable = true;
  for (int i = 0; i < 300; ++i) world.AddTeam(abroad->id);
  // This inactive club and the 40 clubs of the league not marked playable must not count; with
  // them the class would be 371.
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
  // 30 + 300 active clubs of playable leagues: 330 draftees, more than eight per top-league club.
  EXPECT_EQ(g_PlayerList.size() - before, 330);
  for (int i = before; i < g_PlayerList.size(); ++i)
    EXPECT_TRUE(draft->IsPlayerOfDraftAge(g_PlayerList.at(i), false)) << i;
}
