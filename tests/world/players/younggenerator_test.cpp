/*
 * Checks the players made by GenerateYoungPlayer: age and build, the position drawn, and the data
 * a finished newcomer must carry. Generate adds an empty player to the fixture's world and fills
 * him for Sweden. The random source is shared state, so each test seeds it before generating.
 */
#include <gtest/gtest.h>

#include "fixtures/fixture_world.h"
#include "fixtures/playergen_world.h"
#include "world/leagues/league.h"
#include "world/players/player.h"
#include "world/players/playertypes.h"
#include "world/records/base/random.h"
#include "world/records/geography.h"
#include "world/records/store/worldlists.h"

namespace {

class YoungPlayers : public ::testing::Test {
 protected:
  CPlayer* Generate(qint32* role = nullptr) {
    CPlayer* p = world.AddPlayer(-1, -1);
    const qint32 r = p->GenerateYoungPlayer(w.geography.nations.sweden);
    if (role) *role = r;
    return p;
  }

  FixtureWorld world;
  // Declared after world because members are initialised in that order and the builder needs a
  // finished world.
  PlayerGenWorld w = BuildPlayerGenWorld(world);
};

// Age and body follow whether the world plays amateur hockey.
TEST_F(YoungPlayers, AgeAndBodyFollowTheWorld) {
  struct Case {
    bool amateurLeague;
    int minimumAge;
    int shortest, tallest;
    double lightest, heaviest;  // weight over height
  };
  // With amateur leagues running, players start at 14 and slightly smaller; without them, at 17.
  const Case cases[] = {{true, 14, 65, 78, 2.2, 3.0}, {false, 17, 66, 79, 2.3, 3.0}};
  RandSeedValue(2216);
  for (const Case& c : cases) {
    for (CLeague* league : g_LeagueList)
      if (league->juniorType != kProfessionalLeague) league->isFullLeague = c.amateurLeague;
    for (int i = 0; i < 300; ++i) {
      CPlayer* p = Generate();
      ASSERT_EQ(p->GetAge(), c.minimumAge) << c.amateurLeague;
      ASSERT_GE(p->height, c.shortest);
      ASSERT_LE(p->height, c.tallest);
      // Rounding moves the weight by at most half a pound.
      ASSERT_GE(p->weight + 0.5, c.lightest * p->height) << c.amateurLeague;
      // At 67 tall and a ratio of 2.3 the exact weight is 154.1, stored as 154; without the half
      // pound in the check above, that player would fail.
      ASSERT_LE(p->weight - 0.5, c.heaviest * p->height) << c.amateurLeague;
    }
  }
}

TEST_F(YoungPlayers, PositionSharesByTheFirstDraw) {
  // A draw on an edge belongs to the higher band: 0.0999 is still a goalie, 0.10 a left
  // defenceman. The last band includes 1.0 itself.
  const struct {
    double u;
    int position;
  } cases[] = {{0.0, kPositionGoalie},         {0.0999, kPositionGoalie},     {0.10, kPositionLeftDefence},
               {0.2499, kPositionLeftDefence}, {0.25, kPositionRightDefence}, {0.40, kPositionLeftWing},
               {0.60, kPositionCentre},        {0.7999, kPositionCentre},     {0.80, kPositionRightWing},
               {1.0, kPositionRightWing}};
  RandSeedValue(5);
  for (const auto& c : cases) {
    // Just one value is scripted, so the position has to be decided by the generator's first draw.
    RandScriptUnits(&c.u, 1);
    CPlayer* p = Generate();
    EXPECT_EQ(p->position, c.position) << c.u;
    EXPECT_EQ(p->GetPositionRating(c.position), 20) << c.u;
  }
  // The script is global too and must not reach later tests.
  RandClearScript();
}

TEST_F(YoungPlayers, ACompleteNewPlayerOfTheNation) {
  RandSeedValue(77);
  qint32 role = -1;
  CPlayer* p = Generate(&role);
  EXPECT_EQ(p->nationality, w.geography.nations.sweden->index);
  EXPECT_EQ(p->GetBirthCityIndex(), g_CityList.indexOf(w.geography.cities.stockholm));
  EXPECT_EQ(p->statusYear, 2014);
  // The role returned must match what the finished ratings give when worked out again.
  EXPECT_EQ(role, p->DeterminePlayerType());
  EXPECT_GE(p->archetype, 0);
  EXPECT_GT(p->overallRating, 0);
  EXPECT_GT(p->ability, 0.0);
  EXPECT_FALSE(p->GetFullName().trimmed().isEmpty());
  EXPECT_GT(p->skillDeclineOnset, 0);  // retirement age rolled
}

}  // namespace
