/*
 * Checks what a club can look up about its own organisation: best players by position, the top
 * prospect, scouts set on a target, scouting strengths and home geography. The player tests build
 * a club with a parent, then put players on one of the two rosters together with the club's view
 * of them, because a human-run club ranks players by its reports. The scout test fills the
 * assignment values by hand and changes them between checks, so its later expectations depend on
 * the steps before them.
 */
#include <gtest/gtest.h>

#include "fixtures/fixture_world.h"
#include "world/players/player.h"
#include "world/players/scoutingreport.h"
#include "world/records/geography.h"
#include "world/staff/personal.h"
#include "world/staff/stafftypes.h"
#include "world/teams/team.h"

namespace {

// A human-run club (it sees its players through its reports) with a parent team.
struct Organisation {
  CTeam* club = nullptr;
  CTeam* parent = nullptr;
};

// The fixed date matters for ages: a player born on 1 January 1992 is 22 on this day.
Organisation BuildOrganisation(FixtureWorld& world) {
  Organisation o;
  world.SetWorldDate(QDate(2014, 10, 1));
  o.parent = world.AddTeam(-1);
  o.club = world.AddTeam(-1);
  o.club->parentTeams[0] = o.parent->id;
  o.club->humanControlled = true;
  return o;
}

// The roster a player belongs to and the team he plays for are given separately, so the parent's
// roster with the club as playsFor makes a loan. Ability and potential go into the viewer's view
// of him.
CPlayer* AddMember(FixtureWorld& world, CTeam* roster, int playsFor, int position, double ability, double potential,
                   CTeam* viewer) {
  CPlayer* p = world.AddPlayer(playsFor, roster->id);
  p->position = position;
  p->birthDate = QDate(1992, 1, 1);
  roster->franchiseRoster << p;
  world.AddTeamView(p, viewer, ability, potential);
  return p;
}

// A player counts when he is on the club's or the parent's roster and plays for the club: the
// loaned 6.0 beats the club's own 4.0, while the 9.0 who plays for the parent is passed over.
TEST(OrganisationLookups, PositionLookupsCountLoansFromTheParent) {
  FixtureWorld world;
  Organisation o = BuildOrganisation(world);
  CPlayer* own = AddMember(world, o.club, o.club->id, kPositionLeftDefence, 4.0, 5.0, o.club);
  CPlayer* loaned = AddMember(world, o.parent, o.club->id, kPositionRightDefence, 6.0, 6.0, o.club);
  AddMember(world, o.parent, o.parent->id, kPositionLeftDefence, 9.0, 9.0, o.club);  // plays elsewhere
  EXPECT_EQ(o.club->GetBestDefenceman(), loaned);
  EXPECT_EQ(o.club->GetBestGoalie(), nullptr);

  CPlayer* g1 = AddMember(world, o.club, o.club->id, kPositionGoalie, 3.0, 3.0, o.club);
  EXPECT_EQ(o.club->GetSecondGoalie(), nullptr) << "one goalie";
  CPlayer* g2 = AddMember(world, o.parent, o.club->id, kPositionGoalie, 5.0, 5.0, o.club);
  // He ties with g1 at 3.0 but joins the roster later, so order alone decides between them.
  CPlayer* g3 = AddMember(world, o.club, o.club->id, kPositionGoalie, 3.0, 3.0, o.club);
  EXPECT_EQ(o.club->GetBestGoalie(), g2);
  EXPECT_EQ(o.club->GetSecondGoalie(), g1) << "equal values: the first";
  EXPECT_EQ(o.club->GetBestFranchiseGoalie(), g1) << "the franchise roster alone";
  g1->active = false;
  EXPECT_EQ(o.club->GetBestFranchiseGoalie(), g3);
  (void)own;
}

TEST(OrganisationLookups, TopProspectNeedsHalfAStarOfGrowth) {
  FixtureWorld world;
  Organisation o = BuildOrganisation(world);
  // He has the highest potential but no growth, so potential by itself must not win.
  AddMember(world, o.club, o.club->id, kPositionCentre, 9.0, 9.0, o.club);  // the best player
  CPlayer* young = AddMember(world, o.club, o.club->id, kPositionLeftWing, 6.0, 6.4, o.club);
  EXPECT_EQ(o.club->GetTopProspect(), nullptr) << "6.5 is not below 6.4";
  // 6.0 + 0.5 = 6.5 is below 6.6, so he now qualifies. The change is made in the report because
  // that is what the club reads.
  young->scoutingReports.first()->potentialEstimate = 6.6;
  EXPECT_EQ(o.club->GetTopProspect(), young);
  young->birthDate = QDate(1991, 1, 1);  // 23
  EXPECT_EQ(o.club->GetTopProspect(), nullptr);
}

TEST(OrganisationLookups, ScoutsOnTargetAndScoutingStrengths) {
  FixtureWorld world;
  CTeam* team = world.AddTeam(-1);
  EXPECT_FALSE(team->CountScoutsOnTarget(7, true, 0)) << "an empty staff list";
  team->UpdateScoutingAbilityStrength();
  team->UpdateScoutingPotentialStrength();
  EXPECT_EQ(team->scoutingLevel, 0);
  EXPECT_EQ(team->potentialScoutingLevel, 0);

  world.AddStaff(2)->team = team->id;
  EXPECT_TRUE(team->CountScoutsOnTarget(7, true, 0)) << "n = 0 holds at the first staff member";
  auto addScout = [&](double target, double eighth, double ninth) {
    CPersonal* scout = world.AddStaff(kRoleScout);
    scout->team = team->id;
    // The list must be long enough for one whole job before single values are set by index;
    // assignmentCount then tells how many jobs are in force.
    scout->assignmentValues = QList<double>();
    for (int i = 0; i < kAssignmentValuesPerJob; ++i) scout->assignmentValues << 0.0;
    scout->assignmentValues[0] = target;
    scout->assignmentValues[7] = eighth;
    scout->assignmentValues[8] = ninth;
    scout->assignmentCount = 1;
    return scout;
  };
  // With n = 1 the flag is tested against the ninth value: his 0 fits true and does not fit false.
  CPersonal* prospects = addScout(7, 1, 0);
  EXPECT_FALSE(team->HasScoutOnTarget(7)) << "the eighth value must be 0";
  EXPECT_TRUE(team->CountScoutsOnTarget(7, true, 1));
  EXPECT_FALSE(team->CountScoutsOnTarget(7, false, 1));
  EXPECT_FALSE(team->CountScoutsOnTarget(7, false, 2));
  addScout(7, 0, 1);
  EXPECT_TRUE(team->HasScoutOnTarget(7));
  EXPECT_TRUE(team->CountScoutsOnTarget(7, false, 2)) << "above 1 the ninth value is not tested";
  // His values stay in the list, only the count drops. The other scout cannot stand in for him, as
  // his ninth value of 1 does not fit the flag true.
  prospects->assignmentCount = 0;
  EXPECT_FALSE(team->CountScoutsOnTarget(7, true, 1)) << "an idle scout does not count";

  prospects->scoutAbilities = 6;
  prospects->scoutPotential = 9;
  CPersonal* manager = world.AddStaff(kRoleGeneralManager);
  manager->team = team->id;
  manager->scoutAbilities = 3;
  manager->scoutPotential = 4;
  team->generalManager = manager->id;
  // The scouts' and the manager's values are added: 6 + 3 = 9 for abilities and 9 + 4 = 13 for
  // potential. The scout counts although he is idle.
  team->UpdateScoutingAbilityStrength();
  team->UpdateScoutingPotentialStrength();
  EXPECT_EQ(team->scoutingLevel, 9);
  EXPECT_EQ(team->potentialScoutingLevel, 13);
}

TEST(OrganisationLookups, HomeRegionAndContinent) {
  FixtureWorld world;
  Geography geo = world.BuildGeography();
  CTeam* team = world.AddTeam(-1);
  team->city = geo.cities.toronto->id;
  EXPECT_EQ(team->GetHomeContinent(), geo.continents.northAmerica);
  EXPECT_EQ(team->GetHomeScoutingRegion(), geo.regions.greatLakes) << "the first state region with the city";
  team->city = geo.cities.stockholm->id;
  EXPECT_EQ(team->GetHomeScoutingRegion(), nullptr);
  // Without a city the team's region decides the continent; with neither, there is none.
  team->city = -1;
  team->regionId = geo.regions.nordic->id;
  EXPECT_EQ(team->GetHomeContinent(), geo.continents.europe);
  team->regionId = -1;
  EXPECT_EQ(team->GetHomeContinent(), nullptr);
}

}  // namespace
