/*
 * Checks what turning down a job offer costs a manager with the club's owner: 25 points of
 * confidence, but only when he has more than 25 to lose.
 */
#include "world/staff/jobofferanswer.h"

#include <gtest/gtest.h>

#include "fixtures/board_world.h"
#include "fixtures/fixture_world.h"
#include "world/staff/personal.h"
#include "world/teams/team.h"

TEST(JobOfferAnswer, TheOwnerThinksLessOfAManagerWhoSaysNo) {
  // 26 is the edge: it still pays the 25 and ends at 1, while 25 itself stays whole.
  const struct {
    quint16 before;
    quint16 after;
  } cases[] = {{70, 45}, {26, 1}, {25, 25}, {0, 0}};
  for (const auto& c : cases) {
    FixtureWorld world;
    BoardWorld w = BuildBoardWorld(world, 2);
    w.owner->confidence = c.before;
    DeclineJobOffer(w.Seated());
    EXPECT_EQ(w.owner->confidence, c.after) << c.before;
  }
}

TEST(JobOfferAnswer, NothingWithoutClubOrOwner) {
  FixtureWorld world;
  BoardWorld w = BuildBoardWorld(world, 2);
  DeclineJobOffer(nullptr);
  DeclineJobOffer(w.teams.at(1));  // no staff
  EXPECT_EQ(w.owner->confidence, 70);
}
