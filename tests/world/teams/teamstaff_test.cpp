/*
 * Checks how a team finds its best coaches and its general manager by walking the staff. Staff are
 * created in a chosen order because that order settles ties and decides who counts as first.
 * Members of another team, or who are retired or inactive, are mixed in to be passed over.
 */
#include <gtest/gtest.h>

#include "fixtures/fixture_world.h"
#include "world/leagues/league.h"
#include "world/staff/personal.h"
#include "world/staff/stafftypes.h"
#include "world/teams/team.h"

namespace {

class TeamStaffTest : public ::testing::Test {
 protected:
  void SetUp() override {
    team = world.AddTeam(world.AddLeague(QStringLiteral("League"))->id);
    other = world.AddTeam(team->league);
  }
  // Without a second argument the new member joins the fixture's main team.
  CPersonal* Staff(int role, CTeam* of = nullptr) {
    CPersonal* s = world.AddStaff(role);
    s->team = (of ? of : team)->id;
    return s;
  }

  FixtureWorld world;
  CTeam* team = nullptr;
  CTeam* other = nullptr;
};

TEST_F(TeamStaffTest, BestCoachByGroupWhateverTheRole) {
  EXPECT_EQ(team->GetBestCoach(2), nullptr) << "no staff";
  CPersonal* headCoach = Staff(kRoleHeadCoach);
  CPersonal* scout = Staff(kRoleScout);
  CPersonal* assistant = Staff(kRoleAssistantCoach);
  CPersonal* stranger = Staff(kRoleAssistantCoach, other);
  headCoach->coachOffence = 12;
  scout->coachOffence = 14;
  stranger->coachOffence = 20;
  // Group 0 is goalies, 1 defence and 2 offence. Two coaches tie at 9 in defence, and the head
  // coach wins because he was created first.
  headCoach->coachDefence = assistant->coachDefence = 9;
  assistant->coachGoalies = 3;

  EXPECT_EQ(team->GetBestCoach(2), scout);
  EXPECT_EQ(team->GetBestCoach(1), headCoach) << "the earlier of equals";
  EXPECT_EQ(team->GetBestCoach(0), assistant);
  // Group 3 lies past the last group and gives null.
  EXPECT_EQ(team->GetBestCoach(3), nullptr);
  EXPECT_EQ(other->GetBestCoach(1), nullptr) << "nobody above 0";
  // All three groups from one walk: the same answers, the earlier of equals included.
  CPersonal* best[CTeam::kCoachGroupCount];
  team->GetBestCoaches(best);
  EXPECT_EQ(best[0], assistant);
  EXPECT_EQ(best[1], headCoach);
  EXPECT_EQ(best[2], scout);
  other->GetBestCoaches(best);
  EXPECT_EQ(best[0], nullptr);
  EXPECT_EQ(best[1], nullptr);
  EXPECT_EQ(best[2], stranger);
}

TEST_F(TeamStaffTest, GeneralManagerIsTheFirstActiveManager) {
  Staff(kRoleHeadCoach);
  CPersonal* retired = Staff(kRoleGeneralManager);
  retired->retired = true;
  CPersonal* inactive = Staff(kRoleManagerAndCoach);
  inactive->active = false;
  Staff(kRoleGeneralManager, other);
  // Both manager roles count, so he is found before the plain general manager created after him;
  // the earlier ones fail on being retired, inactive or in another team.
  CPersonal* manager = Staff(kRoleManagerAndCoach);
  Staff(kRoleGeneralManager);
  EXPECT_EQ(team->GetGeneralManagerIndex(), manager->id);
  team->jobOffered = true;  // the job is offered to an unemployed manager
  EXPECT_EQ(team->GetGeneralManagerIndex(), -1);
  CTeam* empty = world.AddTeam(team->league);
  EXPECT_EQ(empty->GetGeneralManagerIndex(), -1);
}

}  // namespace
