/*
 * Checks who fills a team's leading posts and when a staff contract runs out. FindTeamKeyStaff
 * goes through the staff whose team id matches and picks owner, general manager and head coach by
 * role; StaffContractExpiry turns the seasons left into a calendar year. The tests change roles,
 * team ids and the world date between calls, and each call works from the values of that moment.
 */
#include "world/teams/teamkeystaff.h"

#include <gtest/gtest.h>

#include "fixtures/fixture_world.h"
#include "world/leagues/league.h"
#include "world/staff/personal.h"
#include "world/staff/stafftypes.h"
#include "world/teams/team.h"

namespace {

// The order of the members matters: w is built by calling world, so world has to be declared
// first.
struct Club {
  FixtureWorld world;
  StaffWorld w = world.BuildStaffWorld();
  CPersonal* Hire(int role, CTeam* team) {
    CPersonal* person = world.AddStaff(role);
    person->team = team->id;
    return person;
  }
};

TEST(TeamKeyStaff, AManagerWhoCoachesHimselfIsGeneralManagerAndHeadCoach) {
  Club c;
  CPersonal* elsewhere = c.Hire(kRoleScout, c.w.farmA);
  const TeamKeyStaff key = FindTeamKeyStaff(*c.w.team);
  EXPECT_EQ(key.owner, c.w.owner);
  EXPECT_EQ(key.generalManager, c.w.manager);
  EXPECT_EQ(key.headCoach, c.w.manager);  // his role wins over the head coach's
  // Holders of a key post stay in the full list too, and so does the head coach who lost his post
  // to the manager.
  EXPECT_EQ(key.staff, (QList<CPersonal*>{c.w.manager, c.w.headCoach, c.w.assistant, c.w.scout, c.w.owner}));
  EXPECT_FALSE(key.staff.contains(elsewhere));
}

TEST(TeamKeyStaff, PureManagersAndCoachesTakeTheFirstOfTheirRoleOwnersTheLast) {
  Club c;
  // As a pure general manager he no longer claims the coach's post, which leaves it to the head
  // coaches.
  c.w.manager->role = kRoleGeneralManager;
  CPersonal* secondManager = c.Hire(kRoleGeneralManager, c.w.team);
  CPersonal* secondCoach = c.Hire(kRoleHeadCoach, c.w.team);
  CPersonal* secondOwner = c.Hire(kRoleOwner, c.w.team);
  TeamKeyStaff key = FindTeamKeyStaff(*c.w.team);
  EXPECT_EQ(key.generalManager, c.w.manager);
  EXPECT_EQ(key.headCoach, c.w.headCoach);
  EXPECT_EQ(key.owner, secondOwner);
  // Five from the staff world and the three hired here.
  EXPECT_EQ(key.staff.size(), 8);

  // A later manager who coaches himself takes both posts.
  secondManager->role = kRoleManagerAndCoach;
  key = FindTeamKeyStaff(*c.w.team);
  // The double role replaces a pure manager and a pure coach who were both found before him.
  EXPECT_EQ(key.generalManager, secondManager);
  EXPECT_EQ(key.headCoach, secondManager);

  // Nobody left: all three are missing.
  for (CPersonal* person : key.staff) person->team = kNoIndex;
  key = FindTeamKeyStaff(*c.w.team);
  EXPECT_EQ(key.owner, nullptr);
  EXPECT_EQ(key.generalManager, nullptr);
  EXPECT_EQ(key.headCoach, nullptr);
  EXPECT_TRUE(key.staff.isEmpty());
  EXPECT_NE(secondCoach, nullptr);
}

// The expiry is the year of the next season end plus the years left minus one. With 2 years, 15
// June 2015 gives 2015 + 1 = 2016, and 1 July 2015 gives 2016 + 1 = 2017.
TEST(StaffContractExpiry, CountsTheSeasonsFromTheLeaguesSeasonEnd) {
  Club c;
  CPersonal& coach = *c.w.headCoach;
  coach.contractYears = 2;
  // Without a schedule the season ends in June.
  const struct {
    QDate today;
    int expiry;
  } june[] = {{QDate(2015, 6, 15), 2016}, {QDate(2015, 7, 1), 2017}, {QDate(2016, 1, 10), 2017}};
  for (const auto& row : june) {
    c.world.SetWorldDate(row.today);
    EXPECT_EQ(StaffContractExpiry(coach, c.w.league), row.expiry) << qPrintable(row.today.toString());
    EXPECT_EQ(StaffContractExpiry(coach, nullptr), row.expiry) << qPrintable(row.today.toString());
  }

  // A season that ends with its last game in April has passed in May.
  c.world.AddScheduleGame(c.w.league, QDate(2016, 4, 9), c.w.team->id, c.w.farmA->id);
  ASSERT_EQ(c.w.league->GetSeasonEndDate().month(), 4);
  // The last game was on 9 April, yet the season counts as running until the month is over: 2016 +
  // 1 = 2017. From May the next end is in 2017, hence 2018.
  c.world.SetWorldDate(QDate(2016, 4, 20));
  EXPECT_EQ(StaffContractExpiry(coach, c.w.league), 2017);
  c.world.SetWorldDate(QDate(2016, 5, 2));
  EXPECT_EQ(StaffContractExpiry(coach, c.w.league), 2018);

  // No seasons left or no team: no expiry.
  coach.contractYears = 0;
  EXPECT_EQ(StaffContractExpiry(coach, c.w.league), -1);
  coach.contractYears = 3;
  // Three years are left again, so the missing team alone causes the -1.
  coach.team = kNoIndex;
  EXPECT_EQ(StaffContractExpiry(coach, c.w.league), -1);
}

}  // namespace
