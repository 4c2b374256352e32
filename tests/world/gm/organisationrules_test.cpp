#include <gtest/gtest.h>

#include "fixtures/fixture_world.h"
#include "world/staff/personal.h"
#include "world/teams/team.h"

namespace {

TEST(OrganisationRules, AssistantCoachIsTheFirstOfTheTeamInStaffOrder) {
  FixtureWorld world;
  CTeam* team = world.AddTeam(-1);
  CTeam* other = world.AddTeam(-1);
  EXPECT_EQ(team->GetAssistantCoachIndex(), -1);
  world.AddStaff(5)->team = other->id;
  world.AddStaff(2)->team = team->id;
  CPersonal* first = world.AddStaff(5);
  first->team = team->id;
  world.AddStaff(5)->team = team->id;
  EXPECT_EQ(team->GetAssistantCoachIndex(), first->id);
  EXPECT_EQ(other->GetAssistantCoachIndex(), 0);
}

}  // namespace
