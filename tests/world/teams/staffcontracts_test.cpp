/*
 * Moves head coaches and scouts in and out of a team through the staff contract calls and checks
 * every record such a move touches. Taking over the coaching and handing it to a hired coach are
 * opposite moves: both change the team's head coach slot, the manager's role and his control
 * flags. A released coach leaves a share of his salary booked as compensation, which lowers the
 * money left. Refused moves must leave people, team and flags as they were.
 */
#include "world/teams/staffcontracts.h"

#include <gtest/gtest.h>

#include "fixtures/fixture_world.h"
#include "world/staff/personal.h"
#include "world/staff/stafftypes.h"
#include "world/teams/team.h"

namespace {

// The staff world with a staff budget of 3,000,000, nothing booked and the head coach at 400,000
// in the team's slot; the human manager is a pure general manager who keeps every area.
struct Office {
  // Members are initialised in the order they are declared, so the world must stay first: the
  // staff world is built from it, and the references below point into that.
  FixtureWorld world;
  StaffWorld w = world.BuildStaffWorld();
  CTeam& team = *w.team;
  CPersonal& manager = *w.manager;
  CPersonal& coach = *w.headCoach;
  Office() {
    team.staffBudget = 3000000;
    team.staffCompensation = 0;
    team.headCoach = coach.id;
    coach.salary = 400000;
    manager.role = kRoleGeneralManager;
    for (bool& flag : manager.controlFlags) flag = true;
  }
};

// Copies the plain flag array into a vector so that one comparison covers all areas and a failure
// prints the whole row.
QVector<bool> Areas(const CPersonal& manager) {
  return QVector<bool>(std::begin(manager.controlFlags), std::end(manager.controlFlags));
}

}  // namespace

TEST(StaffContracts, MoneyLeftIsBudgetLessBookingsAndStaffPayroll) {
  Office o;
  o.team.staffCompensation = 250000;
  EXPECT_EQ(GetStaffMoneyLeft(o.team), 3000000 - 250000 - o.team.GetStaffPayroll());
  // Without a payroll above zero the check before it would also pass if salaries were left out.
  EXPECT_GT(o.team.GetStaffPayroll(), 0);
}

TEST(StaffContracts, ReleasingTheHeadCoachHandsTheSlotAndAllAreasToTheManager) {
  Office o;
  // Starting with all areas off shows that the take-over itself switches six of them on.
  for (bool& flag : o.manager.controlFlags) flag = false;
  ASSERT_TRUE(TakeOverHeadCoaching(o.team, o.manager, o.coach));
  EXPECT_EQ(o.coach.team, -1);
  EXPECT_EQ(o.coach.salary, 0);
  EXPECT_EQ(o.coach.contractYears, 2);  // his contract length is not touched
  // A quarter of his 400,000 salary is booked: 100,000.
  EXPECT_EQ(o.team.staffCompensation, 100000);
  EXPECT_EQ(o.team.headCoach, o.manager.id);
  EXPECT_EQ(o.manager.role, kRoleManagerAndCoach);
  // Draft and scouting stay with the computer.
  EXPECT_EQ(Areas(o.manager), (QVector<bool>{true, true, true, true, true, false, false, true}));
}

TEST(StaffContracts, AHiredCoachReplacesTheSlotHolderOrTheSelfCoachingManager) {
  const struct {
    const char* name;
    int managerRole;
    bool slotHolder;  // the old coach is in the slot
    int booked;
    // 0 stands for a coach who stays with the team at his old salary, -1 for one who was released.
    int oldCoachTeam;
  } cases[] = {{"separate coach", kRoleGeneralManager, true, 100000, -1},
               {"empty slot", kRoleGeneralManager, false, 0, 0},
               {"manager coaches himself", kRoleManagerAndCoach, true, 0, 0}};
  for (const auto& c : cases) {
    Office o;
    CPersonal* hire = o.world.AddStaff(kRoleHeadCoach);
    o.manager.role = c.managerRole;
    o.team.headCoach = c.slotHolder ? o.coach.id : -1;
    // Overrides the slot set just above, so the old coach stays on the team without holding the
    // slot and must not be released.
    if (c.managerRole == kRoleManagerAndCoach) o.team.headCoach = o.manager.id;
    o.manager.controlFlags[kAreaDraft] = false;
    ASSERT_TRUE(HandOverToHeadCoach(o.team, o.manager, *hire, 350000)) << c.name;
    EXPECT_EQ(hire->team, o.team.id) << c.name;
    EXPECT_EQ(hire->salary, 350000) << c.name;
    EXPECT_EQ(o.team.headCoach, hire->id) << c.name;
    EXPECT_EQ(o.team.staffCompensation, c.booked) << c.name;
    EXPECT_EQ(o.coach.team, c.oldCoachTeam == 0 ? o.team.id : -1) << c.name;
    EXPECT_EQ(o.coach.salary, c.oldCoachTeam == 0 ? 400000 : 0) << c.name;
    EXPECT_EQ(o.manager.role, kRoleGeneralManager) << c.name;
    EXPECT_EQ(o.manager.team, o.team.id) << c.name;
    // Four areas end up off although one was off before, so the hand-over takes three from the
    // manager.
    EXPECT_EQ(Areas(o.manager), (QVector<bool>{false, true, true, true, false, false, true, false})) << c.name;
  }
}

TEST(StaffContracts, MovesThatDoNotFitTheTeamChangeNothing) {
  Office o;
  CTeam& other = *o.w.farmA;
  CPersonal* elsewhere = o.world.AddStaff(kRoleScout);
  elsewhere->team = other.id;
  elsewhere->salary = 80000;
  EXPECT_FALSE(HireStaffMember(o.team, *elsewhere, 90000));  // under contract elsewhere
  EXPECT_FALSE(ReleaseStaffMember(o.team, *elsewhere));      // not on this team
  EXPECT_FALSE(ReleaseStaffMember(o.team, o.manager));       // the human manager
  EXPECT_FALSE(HireStaffMember(o.team, *o.world.AddStaff(kRoleScout), -1));
  EXPECT_FALSE(TakeOverHeadCoaching(o.team, o.manager, *elsewhere));
  // From here the manager belongs to the other team, which alone must block both moves: the new
  // hire and the team's own coach would otherwise fit.
  o.manager.team = other.id;
  EXPECT_FALSE(HandOverToHeadCoach(o.team, o.manager, *o.world.AddStaff(kRoleHeadCoach), 1000));
  EXPECT_FALSE(TakeOverHeadCoaching(o.team, o.manager, o.coach));
  // Checked once after all the refusals, so a partial change by one of them shows up here.
  EXPECT_EQ(elsewhere->team, other.id);
  EXPECT_EQ(elsewhere->salary, 80000);
  EXPECT_EQ(o.coach.team, o.team.id);
  EXPECT_EQ(o.team.headCoach, o.coach.id);
  EXPECT_EQ(o.team.staffCompensation, 0);
  EXPECT_EQ(o.manager.role, kRoleGeneralManager);
  EXPECT_EQ(Areas(o.manager), QVector<bool>(kManagementAreaCount, true));
}
