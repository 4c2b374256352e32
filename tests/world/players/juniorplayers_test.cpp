/*
 * Generates junior players for a club and checks that each one fits it: birthplace, age, contract,
 * ratings and height. The checks are ranges and relations rather than exact values, since the
 * player is drawn at random; the seed set at the start of each test fixes the sequence of draws.
 */
#include <gtest/gtest.h>

#include <set>

#include "fixtures/fixture_world.h"
#include "fixtures/playergen_world.h"
#include "world/leagues/league.h"
#include "world/players/player.h"
#include "world/players/playertypes.h"
#include "world/records/base/random.h"
#include "world/records/contract.h"
#include "world/records/geography.h"
#include "world/records/store/worldlists.h"
#include "world/teams/team.h"

namespace {

class JuniorPlayers : public ::testing::Test {
 protected:
  FixtureWorld world;
  // Built from the world, so it must stay declared after it: members are initialised in order of
  // declaration.
  PlayerGenWorld w = BuildPlayerGenWorld(world);
};

TEST_F(JuniorPlayers, AYoungPlayerOfTheTeamsHome) {
  RandSeedValue(51);
  std::set<quint16> heights;
  for (int i = 0; i < 200; ++i) {
    CPlayer* p = world.AddPlayer(-1, -1);
    // The flag alternates, so both of its settings have to satisfy all the checks below.
    p->GenerateJuniorPlayer(w.majorJuniorTeam, i % 2 == 0);  // in Toronto
    ASSERT_EQ(p->team, w.majorJuniorTeam->id);
    ASSERT_EQ(p->franchiseTeamId, w.majorJuniorTeam->id);
    const CCity* born = GetCityByIndex(p->birthCity);
    ASSERT_TRUE(born);
    ASSERT_EQ(born->stateIndex, w.geography.cities.toronto->stateIndex);
    ASSERT_EQ(p->nationality, w.geography.nations.canada->index);
    const int age = 2014 - p->GetBirthYear();  // within the league's ages 16 to 20
    ASSERT_GE(age, 16);
    ASSERT_LE(age, 20);
    const CContract* c = p->GetContract(false, false);
    ASSERT_TRUE(c);
    ASSERT_EQ(c->type, CContract::kJunior);
    ASSERT_EQ(c->GetSalary(0, CContract::kMajor), 3000);
    ASSERT_EQ(p->amateurStatus, kAmateurJunior);
    ASSERT_NE(p->archetype, kNoIndex);
    ASSERT_GE(p->speed, 1);
    ASSERT_LE(p->speed, 20);
    ASSERT_EQ(p->position, p->GetBestPosition());
    const bool goalie = p->position == kPositionGoalie;
    // Goalies and skaters have their potential in different fields, so the position decides which
    // one must be filled.
    ASSERT_GT(goalie ? p->goaliePotential : p->offensivePotential, 0);
    ASSERT_GE(p->injuryProneness, 2);
    ASSERT_GE(p->height, 68);
    ASSERT_LE(p->height, 76);
    heights.insert(p->height);
  }
  // The range allows nine heights, 68 to 76; at least five must turn up, which a constant height
  // would fail.
  EXPECT_GT(heights.size(), 4u);
}

TEST_F(JuniorPlayers, AJuniorAPlayerEarns1000AndNoTeamNoPlayer) {
  RandSeedValue(53);
  CPlayer* p = world.AddPlayer(-1, -1);
  p->GenerateJuniorPlayer(w.juniorATeam, false);
  EXPECT_EQ(p->GetContract(false, false)->GetSalary(0, CContract::kMajor), 1000);

  // A null team leaves the player as he was, with no contract and no archetype.
  CPlayer* none = world.AddPlayer(-1, -1);
  none->GenerateJuniorPlayer(nullptr, false);
  EXPECT_TRUE(none->contracts.isEmpty());
  EXPECT_EQ(none->archetype, kNoIndex);
}

}  // namespace
