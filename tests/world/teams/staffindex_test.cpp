#include "world/teams/staffindex.h"

#include <gtest/gtest.h>

#include <optional>

#include "fixtures/fixture_world.h"
#include "fixtures/hotseat_world.h"
#include "fixtures/scenarios.h"
#include "sim/sim.h"
#include "support/random_control.h"
#include "world/records/base/random.h"
#include "world/records/store/worldevents.h"
#include "world/records/store/worldlists.h"
#include "world/staff/personal.h"
#include "world/staff/stafftypes.h"
#include "world/teams/team.h"

namespace {

// What the game's bookkeeping asks of a club's staff.
struct StaffAnswers {
  qint32 generalManager;
  qint32 owner;
  CPersonal* coaches[3];

  bool operator==(const StaffAnswers& o) const {
    return generalManager == o.generalManager && owner == o.owner && coaches[0] == o.coaches[0] &&
           coaches[1] == o.coaches[1] && coaches[2] == o.coaches[2];
  }
};

StaffAnswers Ask(const CTeam& team) {
  return {team.GetGeneralManagerIndex(),
          FindTeamOwnerIndex(team),
          {team.GetBestCoach(0), team.GetBestCoach(1), team.GetBestCoach(2)}};
}

}  // namespace

// Inside a scope the lookups give what the walk of the whole list gives, after people leave,
// join the list or (with the invalidation hires make) move to the club.
TEST(StaffIndex, LookupsAgreeWithTheWholeListAfterStaffChanges) {
  FixtureWorld world;
  HotSeatWorld w = BuildHotSeatWorld(world);
  w.headCoach->coachDefence = 12;
  w.assistants.at(0)->coachDefence = 12;  // a tie: the first of the list wins
  w.assistants.at(1)->coachGoalies = 9;
  CPersonal* outsider = world.AddStaff(kRoleGeneralManager);  // listed after the club's staff
  outsider->team = w.rival->id;
  outsider->active = true;
  const StaffAnswers before = Ask(*w.club);
  EXPECT_EQ(before.generalManager, w.manager->id);
  EXPECT_EQ(before.owner, w.owner->id);
  EXPECT_EQ(before.coaches[1], w.headCoach);

  SetStaffIndexVerification(true);
  StaffAnswers expected = before;
  {
    const StaffIndexScope scope;
    EXPECT_EQ(Ask(*w.club), before);
    EXPECT_EQ(Ask(*w.rival).generalManager, outsider->id);

    // He leaves: found no more, though the index still lists him.
    w.manager->team = kNoIndex;
    expected.generalManager = kNoIndex;
    EXPECT_EQ(Ask(*w.club), expected);

    // A newcomer to the list is found without a rebuild.
    CPersonal* newcomer = world.AddStaff(kRoleGeneralManager);
    newcomer->team = w.club->id;
    newcomer->active = true;
    newcomer->coachGoalies = 15;
    expected.generalManager = newcomer->id;
    expected.coaches[0] = newcomer;
    EXPECT_EQ(Ask(*w.club), expected);

    // The rival's manager joins the club, listed before the newcomer: the hire's event drops
    // the index.
    outsider->team = w.club->id;
    EmitWorldEvent(StaffHired{w.club->id, outsider->id, true});
    expected.generalManager = outsider->id;
    EXPECT_EQ(Ask(*w.club), expected);
    EXPECT_EQ(Ask(*w.rival).generalManager, kNoIndex);
  }
  EXPECT_EQ(StaffIndexMisses(), 0);
  SetStaffIndexVerification(false);
  EXPECT_EQ(Ask(*w.club), expected) << "the whole-list walk";
}

// A general manager dismissed inside a scope counts as this season's change at the next loss:
// the owner's confidence follows the same score as without the index.
TEST(StaffIndex, HotSeatAfterADismissalJudgesAsWithoutTheIndex) {
  quint16 confidence[2] = {};
  for (int indexed = 0; indexed < 2; ++indexed) {
    FixtureWorld world;
    HotSeatWorld w = BuildHotSeatWorld(world);
    SetStaffIndexVerification(true);
    {
      std::optional<StaffIndexScope> scope;
      if (indexed) scope.emplace();
      w.club->gmHotSeat = true;
      SetLastResults(w, QStringLiteral("LLLLLLLL"));
      {
        ScopedRandScript roll({0.0, 1.0, 1.0, 1.0});
        w.club->UpdateHotSeatAfterGame(false);
      }
      ASSERT_EQ(w.manager->team, kNoIndex) << "dismissed";
      ASSERT_FALSE(w.club->gmHotSeat);
      SetLastResults(w, QStringLiteral("LLLLLLLLL"));
      {
        ScopedRandScript roll({1.0, 1.0, 1.0, 1.0});
        w.club->UpdateHotSeatAfterGame(false);
      }
      confidence[indexed] = GetPersonalByIndex(w.club->GetOwnerIndex())->confidence;
    }
    EXPECT_EQ(StaffIndexMisses(), 0);
    SetStaffIndexVerification(false);
  }
  EXPECT_EQ(confidence[1], confidence[0]);
  // Unchanged the score would be -2 plus the streak of 9 (confidence 40): the change takes it to
  // -32 or below.
  EXPECT_GE(confidence[0], 90);
}

// A season's games and its playoffs, seeded: no lookup of today's games misses a person the
// whole-list walk finds.
TEST(StaffIndex, SeasonOfGamesMissesNobody) {
  FixtureWorld world;
  world.BuildSeasonWorld(20);
  world.OpenGame();
  RandSeedValue(60);
  SetStaffIndexVerification(true);
  PlayDays(world, 120);
  EXPECT_EQ(StaffIndexMisses(), 0);
  SetStaffIndexVerification(false);
}
