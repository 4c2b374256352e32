#include <gtest/gtest.h>

#include "fixtures/fixture_world.h"
#include "world/players/player.h"
#include "world/players/playertypes.h"
#include "world/records/base/random.h"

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

// Coachability 10: the chance is 10 / 4 + 5 = 7, so r = truncate(1 + 100u) of 6 or less gains.
// A position reaching 20 takes the top rating from the other skater position that held it, and
// his position follows his best rating.
TEST(PlayerStatus, PracticeRaisesThePlayedPositionOnItsDraw) {
  struct Case {
    const char* name;
    quint16 practised;
    quint16 start;
    double u;
    quint16 after;
    quint16 centreAfter;
    int position;
  };
  const Case cases[] = {
      {"r 6", kPositionLeftWing, 15, 0.055, 16, 20, kPositionCentre},
      {"r 7", kPositionLeftWing, 15, 0.065, 15, 20, kPositionCentre},
      {"already 20", kPositionRightDefence, 20, 0.0, 20, 20, kPositionCentre},
      {"reaches 20", kPositionLeftWing, 19, 0.0, 20, 19, kPositionLeftWing},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FixtureWorld world;
    CPlayer* p = world.AddPlayer();
    p->position = kPositionCentre;
    p->coachability = 10;
    p->SetPositionRating(kPositionCentre, 20);
    p->SetPositionRating(c.practised, c.start);
    RandScriptUnits(&c.u, 1);
    p->PracticePosition(c.practised);
    RandClearScript();
    EXPECT_EQ(p->GetPositionRating(c.practised), c.after);
    EXPECT_EQ(p->GetPositionRating(kPositionCentre), c.centreAfter);
    EXPECT_EQ(p->position, c.position);
  }
}

}  // namespace
