/*
 * Checks how a team hands out roles, on small rosters whose abilities, ages, ratings and
 * archetypes are set by hand. KiAssignSupplementaryRoles and KiAssignGoalieRoles write roles onto
 * the players of the organisation, while CalcRoleForNewPlayer and CalcPlayerRole return a role for
 * one player measured against the others. The tests build a fresh organisation world, add players,
 * set the fields that matter and then make the call, because the answer depends on who is on the
 * roster at that moment. Places are counted from the best ability down, starting at index 0.
 */
#include <gtest/gtest.h>

#include "fixtures/fixture_world.h"
#include "world/leagues/league.h"
#include "world/players/player.h"
#include "world/players/playertemplate.h"
#include "world/records/leaguerules.h"
#include "world/records/store/worldlists.h"
#include "world/teams/team.h"

namespace {

// A skater of the organisation with the archetype named `archetype` (empty: none).
CPlayer* AddSkater(FixtureWorld& world, CTeam* team, int position, double ability, int age,
                   const QString& archetype = QString()) {
  CPlayer* player = world.AddOrganisationPlayer(team, position, ability, age);
  if (!archetype.isEmpty()) {
    // The size before the call is the index the new template will get, so this has to come before
    // AddPlayerTemplate. A name used twice gets two templates, which lets a test change the
    // templateClass of one player without touching another's.
    player->archetype = g_TemplateList.size();
    world.AddPlayerTemplate(archetype);
  }
  return player;
}

TEST(SupplementaryRoles, NineteenEligiblePlacesBeforeDepthAndTheTopRolesByOrder) {
  FixtureWorld world;
  OrganisationWorld w = world.BuildOrganisationWorld();
  QList<CPlayer*> skaters;
  for (int i = 0; i < 20; ++i) {
    // Abilities fall from 9.0 in steps of 0.1 to 7.1, so the list index is also the place by
    // ability.
    CPlayer* player = AddSkater(world, w.team, kPositionCentre, 9.0 - 0.1 * i, 28);
    player->supplementaryRole = kRolePoliceman;  // stale: every skater is given a new role
    skaters.append(player);
  }
  // Leaders by leadership + professionalism among those left after the stars: 7, 12 and 18.
  skaters.at(7)->leadership = 20;
  skaters.at(12)->leadership = 19;
  skaters.at(18)->leadership = 18;
  skaters.at(2)->leadership = 20;  // already a star: no leader role on top

  w.team->KiAssignSupplementaryRoles();

  QList<quint16> roles;
  for (const CPlayer* player : skaters) roles.append(player->supplementaryRole);
  EXPECT_EQ(roles.count(kRoleFranchisePlayer), 1);
  EXPECT_EQ(roles.count(kRoleStarPlayer), 4);
  EXPECT_EQ(roles.count(kRoleLeader), 3);
  EXPECT_EQ(roles.at(0), kRoleFranchisePlayer);
  for (int i = 1; i <= 4; ++i) EXPECT_EQ(roles.at(i), kRoleStarPlayer) << i;
  EXPECT_EQ(roles.at(7), kRoleLeader);
  EXPECT_EQ(roles.at(12), kRoleLeader);
  EXPECT_EQ(roles.at(18), kRoleLeader);
  // Index 17 comes after the stars, has no raised leadership and sits before the depth place, so
  // its stale policeman role has to be cleared to none.
  EXPECT_EQ(roles.at(17), kRoleNone);
  EXPECT_EQ(roles.at(19), kRoleDepth);
}

// In the test above index 18 is a leader, which would hide whether depth already starts there.
// Here leadership is left equal, so the leaders come from further up and index 18 shows its own
// result.
TEST(SupplementaryRoles, IndexEighteenIsNotDepthButNineteenIs) {
  FixtureWorld world;
  OrganisationWorld w = world.BuildOrganisationWorld();
  QList<CPlayer*> skaters;
  for (int i = 0; i < 20; ++i) skaters.append(AddSkater(world, w.team, kPositionLeftWing, 9.0 - 0.1 * i, 28));
  w.team->KiAssignSupplementaryRoles();
  // The three leaders come from the equal-scored rest in ability order: indexes 5, 6 and 7.
  EXPECT_EQ(skaters.at(18)->supplementaryRole, kRoleNone);
  EXPECT_EQ(skaters.at(19)->supplementaryRole, kRoleDepth);
}

TEST(SupplementaryRoles, OnePolicemanProspectsByPotentialAndThirdGoalieDepth) {
  FixtureWorld world;
  OrganisationWorld w = world.BuildOrganisationWorld();
  // Eight centres use up one franchise, four star and three leader roles, so the weaker skaters
  // below are judged on fighting, age and potential. With 14 skaters in total, nobody reaches
  // index 19 and depth.
  for (int i = 0; i < 8; ++i) AddSkater(world, w.team, kPositionCentre, 9.0 - 0.1 * i, 28);
  CPlayer* enforcer = AddSkater(world, w.team, kPositionLeftWing, 5.0, 28, QStringLiteral("Physical ENFORCER"));
  CPlayer* secondEnforcer = AddSkater(world, w.team, kPositionLeftWing, 5.0, 28, QStringLiteral("Enforcer"));
  // Both wingers are equal in ability, so fighting decides: 18 takes the single policeman role and
  // 15 is left with none.
  enforcer->fighting = 18;
  secondEnforcer->fighting = 15;
  CPlayer* blueChip = AddSkater(world, w.team, kPositionRightWing, 4.0, 20);
  blueChip->potential = 8.0;
  CPlayer* fringe = AddSkater(world, w.team, kPositionRightWing, 4.0, 20);
  fringe->potential = 6.0;
  CPlayer* prospect = AddSkater(world, w.team, kPositionRightWing, 4.0, 20);
  prospect->potential = 7.0;
  // At 21 he is past the prospect age. His potential of 9.0 beats the blue chip's 8.0, yet he gets
  // no role.
  CPlayer* older = AddSkater(world, w.team, kPositionRightWing, 4.0, 21);
  older->potential = 9.0;
  QList<CPlayer*> goalies;
  for (int i = 0; i < 3; ++i) {
    goalies.append(world.AddOrganisationPlayer(w.team, kPositionGoalie, 8.0 - i, 28));
    // A marker that shows whom the call writes to: the two best goalies still hold it afterwards,
    // and the third has it replaced by depth.
    goalies.last()->supplementaryRole = kRoleLeader;
  }

  w.team->KiAssignSupplementaryRoles();

  EXPECT_EQ(enforcer->supplementaryRole, kRolePoliceman);
  EXPECT_EQ(secondEnforcer->supplementaryRole, kRoleNone);
  EXPECT_EQ(blueChip->supplementaryRole, kRoleBlueChipProspect);
  EXPECT_EQ(fringe->supplementaryRole, kRoleFringeProspect);
  EXPECT_EQ(prospect->supplementaryRole, kRoleProspect);
  EXPECT_EQ(older->supplementaryRole, kRoleNone);
  EXPECT_EQ(goalies.at(0)->supplementaryRole, kRoleLeader);
  EXPECT_EQ(goalies.at(1)->supplementaryRole, kRoleLeader);
  EXPECT_EQ(goalies.at(2)->supplementaryRole, kRoleDepth);
}

TEST(GoalieRoles, BestGoaliePlayingForTheTeamStartsTheOthersBackUp) {
  FixtureWorld world;
  OrganisationWorld w = world.BuildOrganisationWorld();
  // The weaker goalie is added first, so taking the first one on the roster as the starter would
  // fail.
  CPlayer* backup = world.AddOrganisationPlayer(w.team, kPositionGoalie, 6.0, 28);
  CPlayer* starter = world.AddOrganisationPlayer(w.team, kPositionGoalie, 7.5, 28);
  CPlayer* farmGoalie = world.AddOrganisationPlayer(w.team, kPositionGoalie, 9.0, 28);
  // He belongs to the organisation but plays for the farm team. Although his 9.0 is the best
  // ability, he must not take the start, and the skater role set on him shows that he is left
  // untouched.
  farmGoalie->team = w.farm->id;
  farmGoalie->majorRole = kGoalscorer;
  w.team->KiAssignGoalieRoles();
  EXPECT_EQ(starter->majorRole, kStartingGoalie);
  EXPECT_EQ(backup->majorRole, kBackupGoalie);
  EXPECT_EQ(farmGoalie->majorRole, kGoalscorer);
}

TEST(MajorRole, GoalieAgainstOneBetterGoalieStartsWithinTwoTenths) {
  FixtureWorld world;
  OrganisationWorld w = world.BuildOrganisationWorld();
  world.AddOrganisationPlayer(w.team, kPositionGoalie, 8.5, 28);
  // 8.375 is 0.125 below the best goalie and so within the 0.2 margin; 8.25 is 0.25 below and
  // outside it. These values are exact in binary, so rounding cannot blur the comparison.
  CPlayer* close = world.AddOrganisationPlayer(w.team, kPositionGoalie, 8.375, 28);
  CPlayer* behind = world.AddOrganisationPlayer(w.team, kPositionGoalie, 8.25, 28);
  CPlayer* newcomer = world.AddPlayer(-1);  // no archetype: goalies still get a goalie role
  newcomer->position = kPositionGoalie;
  newcomer->ability = 9.0;
  EXPECT_EQ(w.team->CalcRoleForNewPlayer(close), kStartingGoalie);
  EXPECT_EQ(w.team->CalcRoleForNewPlayer(behind), kBackupGoalie);  // two better goalies
  // With this goalie gone just one better goalie remains, so the next check tests the margin and
  // no longer the number of better goalies.
  w.team->franchiseRoster.removeAll(close);
  EXPECT_EQ(w.team->CalcRoleForNewPlayer(behind), kBackupGoalie);  // 0.25 below the best
  EXPECT_EQ(w.team->CalcRoleForNewPlayer(newcomer), kStartingGoalie);
}

TEST(MajorRole, SkaterRoleFromTheArchetypeName) {
  FixtureWorld world;
  OrganisationWorld w = world.BuildOrganisationWorld();
  struct Case {
    int position;
    const char* archetype;  // empty: none
    quint16 templateClass;
    quint16 role;
  };
  // Position matters as well as the name: an unmatched name such as "Stay-at-home" still gives a
  // defenceman the two-way role. "Offensive Enforcer" shows that the enforcer part wins over the
  // offensive part.
  const Case cases[] = {
      {kPositionLeftDefence, "", 0, kMajorRoleNone},
      {kPositionCentre, "", 0, kMajorRoleNone},
      {kPositionLeftDefence, "Offensive Enforcer", 0, kEnforcer},
      {kPositionRightDefence, "Offensive Defenceman", 0, kOffensiveDefenceman},
      {kPositionLeftDefence, "Two-Way Defenceman", 0, kTwoWayDefenceman},
      {kPositionLeftDefence, "Defensive Defenceman", 0, kDefensiveDefenceman},
      {kPositionLeftDefence, "Stay-at-home", 0, kTwoWayDefenceman},
      {kPositionCentre, "Enforcer", 1, kEnforcer},
      {kPositionCentre, "Goal Scorer", 1, kGoalscorer},
      {kPositionCentre, "Playmaker", 1, kPlaymaker},
      {kPositionCentre, "Sniper", 0, kOffensiveForward},
      {kPositionCentre, "Defensive Forward", 1, kCheckingForward},
      {kPositionCentre, "Grinding Forward", 2, kTwoWayForward},
  };
  for (const Case& c : cases) {
    CPlayer* player = AddSkater(world, w.team, c.position, 6.0, 26, QString::fromLatin1(c.archetype));
    // Rows without an archetype have no template, hence the null check. The class has to be set
    // before the role is calculated.
    if (CPlayerTemplate* archetype = GetTemplateByIndex(player->archetype)) archetype->templateClass = c.templateClass;
    EXPECT_EQ(w.team->CalcRoleForNewPlayer(player), c.role) << c.archetype;
  }
}

TEST(MajorRole, PhysicalForwardsByTheLeagueLevels) {
  FixtureWorld world;
  OrganisationWorld w = world.BuildOrganisationWorld();
  CPlayer* strong = AddSkater(world, w.team, kPositionLeftWing, 6.0, 26, QStringLiteral("Physical"));
  strong->strength = 20;
  CPlayer* mean = AddSkater(world, w.team, kPositionLeftWing, 6.0, 26, QStringLiteral("Physical Defensive"));
  GetTemplateByIndex(mean->archetype)->templateClass = 1;
  mean->aggression = 20;
  const int physicalAverage = w.league->GetPhysicalAverageLevel();
  const int mentalAverage = w.league->GetMentalAverageLevel();
  // The role checks need 20 to lie above the physical average plus 2 and the mental average plus
  // 3. If the fixture's levels rise too far, the test stops here instead of reporting a wrong
  // role.
  ASSERT_LT(physicalAverage + 2, 20);
  ASSERT_LT(mentalAverage + 3, 20);
  EXPECT_EQ(w.team->CalcRoleForNewPlayer(strong), kPowerForward);
  EXPECT_EQ(w.team->CalcRoleForNewPlayer(mean), kGrinder);  // estimated ability below 7.5
  mean->ability = 8.0;
  EXPECT_EQ(w.team->CalcRoleForNewPlayer(mean), kPowerForward);
}

TEST(PlayerRole, RankAndProspectRoles) {
  FixtureWorld world;
  OrganisationWorld w = world.BuildOrganisationWorld();
  CPlayer* franchise = AddSkater(world, w.team, kPositionCentre, 8.5, 28);
  CPlayer* star = AddSkater(world, w.team, kPositionCentre, 8.0, 28);
  CPlayer* captainType = AddSkater(world, w.team, kPositionCentre, 6.0, 28);
  captainType->leadership = 20;
  // He matches the leader's 20 and still comes out as franchise player, so rank by ability goes
  // before leadership.
  franchise->leadership = 20;
  CPlayer* youngster = AddSkater(world, w.team, kPositionCentre, 5.0, 20);
  EXPECT_EQ(w.team->CalcPlayerRole(franchise), kRoleFranchisePlayer);
  EXPECT_EQ(w.team->CalcPlayerRole(star), kRoleStarPlayer);
  // He is third by ability among the skaters added here and yet no star, so a high place alone is
  // not enough at 6.0.
  EXPECT_EQ(w.team->CalcPlayerRole(captainType), kRoleLeader);  // nobody ranks above him
  const std::pair<double, quint16> byPotential[] = {
      {6.0, kRoleFringeProspect}, {8.0, kRoleBlueChipProspect}, {7.0, kRoleProspect}};
  // The same player is asked again after each change, which shows that the role follows his
  // present potential and not an earlier answer.
  for (const auto& [potential, role] : byPotential) {
    youngster->potential = potential;
    EXPECT_EQ(w.team->CalcPlayerRole(youngster), role) << potential;
  }
}

TEST(PlayerRole, PolicemanAmongTheThreeBestFightersAndGoalieDepth) {
  FixtureWorld world;
  OrganisationWorld w = world.BuildOrganisationWorld();
  // His leadership of 20 keeps the fighters from the top of the leadership ranking, where they
  // could be taken for leaders.
  AddSkater(world, w.team, kPositionCentre, 7.0, 28)->leadership = 20;
  QList<CPlayer*> fighters;
  for (int i = 0; i < 4; ++i) {
    fighters.append(AddSkater(world, w.team, kPositionLeftWing, 5.0, 28, QStringLiteral("Physical")));
    // Fighting runs 17, 16, 15, 14, so index 2 is the third best fighter and the last to qualify.
    fighters.last()->fighting = static_cast<quint16>(17 - i);
  }
  EXPECT_EQ(w.team->CalcPlayerRole(fighters.at(2)), kRolePoliceman);
  EXPECT_EQ(w.team->CalcPlayerRole(fighters.at(3)), kRoleNone);  // fourth best fighter
  QList<CPlayer*> goalies;
  for (int i = 0; i < 3; ++i) goalies.append(world.AddOrganisationPlayer(w.team, kPositionGoalie, 8.0 - i, 28));
  // Unlike KiAssignSupplementaryRoles, which leaves the role of a second goalie as it was, this
  // call answers none for him.
  EXPECT_EQ(w.team->CalcPlayerRole(goalies.at(1)), kRoleNone);
  EXPECT_EQ(w.team->CalcPlayerRole(goalies.at(2)), kRoleDepth);
}

}  // namespace
