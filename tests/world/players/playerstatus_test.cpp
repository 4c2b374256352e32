#include <gtest/gtest.h>

#include "fixtures/fixture_world.h"
#include "world/players/player.h"

namespace {

TEST(PlayerStatus, PositionRatingOutsideTheTableIsZero) {
  FixtureWorld world;
  CPlayer* p = world.AddPlayer();
  p->positionRatings[2 * 4] = 17;
  p->positionRatings[2 * 4 + 1] = 3;
  EXPECT_EQ(p->GetPositionRating(4), 17);
  EXPECT_EQ(p->GetPositionRating(4, 1), 3);
  EXPECT_EQ(p->GetPositionRating(-1), 0);
  EXPECT_EQ(p->GetPositionRating(6), 0);
  EXPECT_EQ(p->GetPositionRating(4, 2), 0);
  p->positionRatings.resize(8);  // a short table read from an old record
  EXPECT_EQ(p->GetPositionRating(4), 0);
}

}  // namespace
