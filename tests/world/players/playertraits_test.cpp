/*
 * The tests check how a player is given positions, handedness, birthplace, second nationality and
 * a preferred jersey. Since these traits are drawn at random, a test either scripts the exact
 * draws to reach one branch or sets a seed and checks a property over many draws. The fixture's
 * player starts without a team, and tests attach one where the birthplace depends on it.
 */
#include <gtest/gtest.h>

#include "fixtures/fixture_world.h"
#include "fixtures/playergen_world.h"
#include "support/random_control.h"
#include "world/leagues/league.h"
#include "world/players/player.h"
#include "world/players/playertypes.h"
#include "world/records/base/random.h"
#include "world/records/geography.h"
#include "world/records/store/worldlists.h"
#include "world/teams/team.h"

namespace {

// Copies the ratings into a list in position order, so that one comparison covers them all and a
// failure prints the full set.
QList<quint16> PositionRatings(const CPlayer& p) {
  QList<quint16> ratings;
  for (int i = 0; i < kPositionCount; ++i) ratings << p.GetPositionRating(i);
  return ratings;
}

class PlayerTraits : public ::testing::Test {
 protected:
  FixtureWorld world;
  // The order matters: the generator world is built inside `world`, so it must be declared after
  // it.
  PlayerGenWorld w = BuildPlayerGenWorld(world);
  CPlayer* player = world.AddPlayer(-1, -1);
};

TEST_F(PlayerTraits, APrimaryPositionIsTheOnlyRating) {
  // This rating is there to be wiped. Setting a primary position clears the others and puts 20 on
  // the chosen one.
  player->SetPositionRating(kPositionGoalie, 12);
  player->SetPrimaryPosition(kPositionLeftWing);
  EXPECT_EQ(PositionRatings(*player), (QList<quint16>{0, 0, 0, 20, 0, 0}));
  EXPECT_EQ(player->position, kPositionLeftWing);

  ScopedRandScript script({0.80});  // between 0.75 and 0.85: right defence
  player->SetPrimaryPosition(kPositionNone);
  EXPECT_EQ(player->position, kPositionRightDefence);
}

TEST_F(PlayerTraits, SecondaryRatingsByBestPosition) {
  struct Case {
    int position;
    QList<quint16> ratings;  // G, LD, RD, LW, C, RW
  };
  const Case cases[] = {{kPositionCentre, {0, 8, 8, 12, 20, 12}},
                        {kPositionRightDefence, {0, 14, 20, 5, 5, 8}},
                        {kPositionLeftWing, {0, 8, 5, 20, 10, 14}},
                        {kPositionGoalie, {20, 0, 0, 0, 0, 0}}};
  for (const Case& c : cases) {
    // The cases share one player. This call clears the ratings of the previous case, which would
    // otherwise be kept as already set.
    player->SetPrimaryPosition(c.position);
    player->GenerateSecondaryPositionRatings(false);
    EXPECT_EQ(PositionRatings(*player), c.ratings) << c.position;
  }
}

TEST_F(PlayerTraits, AVariedOtherSideStaysBelowTheTopRatingAndSetRatingsStay) {
  player->SetPrimaryPosition(kPositionLeftDefence);
  // Set after the primary position, which would have cleared it. The 17 survives the generation,
  // while right defence ends at 19, one below the top rating of 20.
  player->SetPositionRating(kPositionCentre, 17);
  ScopedRandScript script({1.0, 0.5});  // b = 9, c = 0
  player->GenerateSecondaryPositionRatings(true);
  EXPECT_EQ(PositionRatings(*player), (QList<quint16>{0, 20, 19, 8, 17, 5}));
}

TEST_F(PlayerTraits, HandednessByPosition) {
  player->SetPrimaryPosition(kPositionGoalie);
  {
    // The inner braces end each script before the next one starts, so no draw carries over.
    ScopedRandScript script({0.88});
    player->GenerateHandedness();
  }
  EXPECT_EQ(player->handedness, kHandLeft);
  player->SetPrimaryPosition(kPositionRightDefence);
  {
    ScopedRandScript script({0.20});
    player->GenerateHandedness();
  }
  EXPECT_EQ(player->handedness, kHandRight);
}

TEST_F(PlayerTraits, BornWhereHisFranchiseTeamPlays) {
  RandSeedValue(7);
  const CNation* canada = w.geography.nations.canada;
  player->franchiseTeamId = w.proTeam->id;  // in Toronto
  for (int i = 0; i < 20; ++i) {
    // Both fields are reset in each round, so a result left from the round before cannot pass for
    // a new one.
    player->nationality = kNoNation;
    player->birthCity = kNoIndex;
    player->GenerateBirthplace();
    ASSERT_EQ(player->nationality, canada->index);
    const CCity* city = GetCityByIndex(player->birthCity);
    ASSERT_TRUE(city);
    EXPECT_EQ(city->GetNationIndex(), canada->index);
  }
}

TEST_F(PlayerTraits, BornInHisTeamsRegionOrTheLeaguesNation) {
  RandSeedValue(8);
  CTeam* nordic = world.AddTeam(w.pro->id);
  // Without a city the team's region decides. Further down the region is cleared too, and the
  // league's nation takes over.
  nordic->city = kNoIndex;
  nordic->regionId = w.geography.regions.nordic->id;
  player->franchiseTeamId = nordic->id;
  player->GenerateBirthplace();
  const CCity* city = GetCityByIndex(player->birthCity);
  ASSERT_TRUE(city);
  EXPECT_TRUE(w.geography.regions.nordic->ContainsCity(city));
  EXPECT_EQ(player->nationality, city->GetNationIndex());

  // A new player is used because the first already has a birthplace.
  CPlayer* other = world.AddPlayer(-1, -1);
  nordic->regionId = kNoIndex;
  w.pro->nationIndex = static_cast<quint16>(w.geography.nations.sweden->index);
  other->franchiseTeamId = nordic->id;
  other->GenerateBirthplace();
  EXPECT_EQ(other->nationality, w.geography.nations.sweden->index);
  EXPECT_EQ(GetCityByIndex(other->birthCity)->GetNationIndex(), w.geography.nations.sweden->index);
}

TEST_F(PlayerTraits, ASecondNationalityEqualToTheFirstIsNone) {
  player->nationality = static_cast<quint16>(w.geography.nations.canada->index);
  {
    ScopedRandScript script({0.995, 0.0});  // d = 100: the first nation above 300,000, Canada
    player->GenerateSecondNationality();
  }
  EXPECT_EQ(player->secondNationality, kNoNation);
  {
    // 0.3 x 5 = 1.5, cut to index 1. With 0.0 above, the draw hit his own nation, and the result
    // was none rather than a second draw.
    ScopedRandScript script({0.995, 0.3});  // the second of five: the United States
    player->GenerateSecondNationality();
  }
  EXPECT_EQ(player->secondNationality, w.geography.nations.usa->index);
}

TEST_F(PlayerTraits, JerseyWishes) {
  RandSeedValue(11);
  int ones = 0;
  const int goalies = 2000;
  for (int i = 0; i < goalies; ++i) {
    player->SetPrimaryPosition(kPositionGoalie);
    player->GeneratePreferredJersey();
    if (player->preferredJersey == 1) ++ones;
  }
  // For 2000 draws at one half the standard deviation is about 0.011, so 0.04 leaves more than
  // three of them. The fixed seed makes the outcome repeatable.
  EXPECT_NEAR(ones / static_cast<double>(goalies), 0.5, 0.04);
  // The loop relies on the skater positions being consecutive numbers from left defence to right
  // wing. Number 1 is left to goalies, hence the lower bound of 2.
  for (int position = kPositionLeftDefence; position <= kPositionRightWing; ++position)
    for (int i = 0; i < 500; ++i) {
      player->SetPrimaryPosition(position);
      player->GeneratePreferredJersey();
      ASSERT_GE(player->preferredJersey, 2) << position;
      ASSERT_LE(player->preferredJersey, 99) << position;
    }
}

}  // namespace
