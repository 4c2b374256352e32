// The staff market: who is listed for a team by job, and when the manager may offer a contract.
#include "world/staff/staffmarket.h"

#include <gtest/gtest.h>

#include "fixtures/staffmarket_world.h"
#include "sim/sim.h"
#include "world/leagues/league.h"
#include "world/records/store/worldlists.h"
#include "world/staff/personal.h"
#include "world/staff/stafftypes.h"
#include "world/teams/team.h"

namespace {
// Keeps the order of the list, so comparing ids also checks the order in which the market shows
// its staff. Ids are easier to read in a failure than pointers.
QList<qint32> Ids(const QList<CPersonal*>& staff) {
  QList<qint32> ids;
  for (const CPersonal* s : staff) ids << s->id;
  return ids;
}
}  // namespace

TEST(StaffMarket, ListsTheFreeStaffWhoWouldJoinTheLeagueByJob) {
  FixtureWorld world;
  StaffMarketWorld m = BuildStaffMarketWorld(world);
  const CTeam* team = m.staff.team;
  // Prestige 0.7 takes reputations below 50: the assistant coach (80) stays away.
  EXPECT_EQ(Ids(GetStaffMarket(team, -1)), (QList<qint32>{m.freeScout->id, m.freeCoach->id}));
  EXPECT_EQ(Ids(GetStaffMarket(team, kRoleScout)), QList<qint32>{m.freeScout->id});
  // There is a free assistant coach, but his reputation keeps him away, so asking for his job
  // directly doesn't bring him up either.
  EXPECT_TRUE(GetStaffMarket(team, kRoleAssistantCoach).isEmpty());

  // Above 0.9 everyone is willing; general managers, owners and the retired never show; an
  // unemployed commissioner passes under "All" only.
  m.staff.league->prestige = 0.95;
  // He has no job filter of his own among the checks below, so he appears only in the unfiltered
  // list, last because he was added last.
  CPersonal* commissioner = world.AddStaff(kRoleCommissioner);
  commissioner->team = -1;
  CPersonal* freeGm = world.AddStaff(kRoleGeneralManager);
  freeGm->team = -1;
  m.staff.owner->team = -1;
  m.freeCoach->retired = true;
  EXPECT_EQ(Ids(GetStaffMarket(team, -1)), (QList<qint32>{m.freeScout->id, m.freeAssistant->id, commissioner->id}));
  EXPECT_EQ(Ids(GetStaffMarket(team, kRoleAssistantCoach)), QList<qint32>{m.freeAssistant->id});
  // The only free head coach has just retired.
  EXPECT_TRUE(GetStaffMarket(team, kRoleHeadCoach).isEmpty());

  EXPECT_TRUE(GetStaffMarket(nullptr, -1).isEmpty());
  m.staff.team->league = -1;
  EXPECT_TRUE(GetStaffMarket(team, -1).isEmpty()) << "a team without a league";
}

TEST(StaffMarket, AHireIsOpenToTheOnlyManagerOrACommissionerForStaffNotHisOwn) {
  FixtureWorld world;
  StaffMarketWorld m = BuildStaffMarketWorld(world);
  CPersonal& manager = *m.staff.manager;
  EXPECT_TRUE(IsStaffHireOpen(manager, *m.freeScout));
  EXPECT_FALSE(IsStaffHireOpen(manager, *m.staff.scout)) << "his own scout";

  // A scout of a lesser league leaves only in its off-season.
  CLeague* lesser = world.AddLeague(QStringLiteral("Lesser League"));
  // 0.4 is below the 0.7 of the manager's league, so prestige doesn't stand in the way and the
  // phase of the season alone decides.
  lesser->prestige = 0.4;
  lesser->seasonPhase = kPhaseRegularSeason;
  CPersonal* farScout = world.AddStaff(kRoleScout);
  farScout->team = world.AddTeam(lesser->id)->id;
  EXPECT_FALSE(IsStaffHireOpen(manager, *farScout));
  // The refusal comes from the scout's side, which MayJoinTeam answers without regard to the
  // manager.
  EXPECT_FALSE(MayJoinTeam(*farScout, *m.staff.team));
  lesser->seasonPhase = kPhaseOffseason;
  EXPECT_TRUE(IsStaffHireOpen(manager, *farScout));
  // Equal prestige isn't lesser: the league is still in its off-season, yet the scout no longer
  // leaves.
  lesser->prestige = 0.7;
  EXPECT_FALSE(IsStaffHireOpen(manager, *farScout)) << "a league as prestigious as his";

  world.Sim().MultipleManagers = true;
  EXPECT_FALSE(IsStaffHireOpen(manager, *m.freeScout)) << "several managers";
  // A commissioner may hire even when several managers play.
  manager.commissioner = true;
  EXPECT_TRUE(IsStaffHireOpen(manager, *m.freeScout));
  // Being commissioner doesn't replace having a team: there would be nobody to hire for.
  manager.team = -1;
  EXPECT_FALSE(IsStaffHireOpen(manager, *m.freeScout)) << "no team of his own";
}

TEST(StaffMarket, TheHeadCoachSlotIsOpenWhenEmptyOrTheManagersOwn) {
  FixtureWorld world;
  StaffMarketWorld m = BuildStaffMarketWorld(world);
  CTeam& team = *m.staff.team;
  // The slot starts out held by someone other than the manager, which closes it.
  EXPECT_FALSE(IsHeadCoachSlotOpen(team, *m.staff.manager));
  // A manager who coaches the team himself can give up the bench to a new coach, so his own id
  // counts as open.
  team.headCoach = m.staff.manager->id;
  EXPECT_TRUE(IsHeadCoachSlotOpen(team, *m.staff.manager));
  team.headCoach = -1;
  EXPECT_TRUE(IsHeadCoachSlotOpen(team, *m.staff.manager));
}
