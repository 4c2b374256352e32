// A human manager's team and owner, his job-security bar step and the season his contract ends.
#include "world/staff/managerstanding.h"

#include <gtest/gtest.h>

#include "fixtures/fixture_world.h"
#include "world/staff/personal.h"
#include "world/teams/team.h"

TEST(ManagerStanding, TeamAndOwnerEachNullWhenMissing) {
  FixtureWorld world;
  const StaffWorld w = world.BuildStaffWorld();
  ManagerStanding standing = GetManagerStanding(w.manager);
  EXPECT_EQ(standing.team, w.team);
  EXPECT_EQ(standing.owner, w.owner);

  // Clearing only the owner's side of the link is enough to lose him, while the manager's team is
  // still found.
  w.owner->team = kNoIndex;  // a team without owner
  standing = GetManagerStanding(w.manager);
  EXPECT_EQ(standing.team, w.team);
  EXPECT_EQ(standing.owner, nullptr);

  // The owner's link is restored first, so the null owner below comes from the manager's missing
  // team alone.
  w.owner->team = w.team->id;
  w.manager->team = kNoIndex;  // unemployed: no owner either
  standing = GetManagerStanding(w.manager);
  EXPECT_EQ(standing.team, nullptr);
  EXPECT_EQ(standing.owner, nullptr);

  standing = GetManagerStanding(nullptr);
  EXPECT_EQ(standing.team, nullptr);
  EXPECT_EQ(standing.owner, nullptr);
}

TEST(ManagerStanding, JobSecurityStepIsAFifthOfTheConfidenceWithinOneToTwenty) {
  // The division drops the remainder and the result is held within 1 to 20: 14 / 5 gives 2, 4 / 5
  // gives 0 and is raised to 1, 105 / 5 gives 21 and is cut to 20.
  const struct {
    int confidence;
    int step;
  } cases[] = {{0, 1}, {4, 1}, {9, 1}, {10, 2}, {14, 2}, {70, 14}, {99, 19}, {100, 20}, {105, 20}, {65535, 20}};
  for (const auto& c : cases) EXPECT_EQ(JobSecurityStep(c.confidence), c.step) << c.confidence;
}

TEST(ManagerStanding, ContractExpiryIsTheSeasonPlusTheLengthAndNoneWithoutOne) {
  FixtureWorld world;
  CPersonal* manager = world.AddHumanManager(-1);
  manager->contractYears = 3;
  EXPECT_EQ(ContractExpirySeason(*manager, 2014), 2017);
  manager->contractYears = 1;
  EXPECT_EQ(ContractExpirySeason(*manager, 2014), 2015);
  // With a length of 0 the result is -1 and not the season itself, so 2014 + 0 never reads as an
  // expiry in 2014.
  manager->contractYears = 0;
  EXPECT_EQ(ContractExpirySeason(*manager, 2014), -1);
}
