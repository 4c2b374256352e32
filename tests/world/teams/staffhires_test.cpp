/*
 * Runs the computer's staff hiring on small worlds and checks whom it picks, at what salary, and
 * what happens to the team he leaves. Scouts are chosen by the lowest sum of abilities and
 * potential among those the budget allows. Assistant coaches are chosen under a reputation ceiling
 * set by the league's prestige, with a score cut for age, league type, role and origin. Taking
 * someone from another computer team makes that team hire in turn, while a human team is left with
 * the gap.
 */
#include <gtest/gtest.h>

#include "fixtures/fixture_world.h"
#include "fixtures/upkeep_world.h"
#include "world/leagues/league.h"
#include "world/records/base/random.h"
#include "world/records/geography.h"
#include "world/records/store/worldlists.h"
#include "world/staff/personal.h"
#include "world/staff/stafftypes.h"
#include "world/teams/team.h"

namespace {

CPersonal* AddScout(FixtureWorld& world, quint16 reputation, quint16 abilities, quint16 potential) {
  CPersonal* scout = AddHiringCandidate(world, kRoleScout, reputation);
  scout->scoutAbilities = abilities;
  scout->scoutPotential = potential;
  return scout;
}

// The budget of 10,000,000 affords all three, so the sum of 12 beats 20 and 30. With a budget of 0
// nobody is affordable and the third scout wins on price alone, despite his sum of 30.
TEST(ComputerStaffHiring, AffordableLowestScoutingSumElseTheCheapestElseANewOne) {
  struct Case {
    qint32 staffBudget;
    int hired;  // 0 the sum-20 scout, 1 the sum-12 one, 2 the cheap one, -1 a new one
  } cases[] = {{10000000, 1}, {0, 2}};
  for (const Case& c : cases) {
    FixtureWorld world;
    UpkeepWorld w = BuildUpkeepWorld(world);
    // Seeded again for each case, because the salary demands are drawn at random within their
    // bands.
    RandSeedValue(5);
    w.org.team->staffBudget = c.staffBudget;
    // Demands by the reputation bands alone: 50 x 90..110 at reputation 0, 250 x 90..110 at 40.
    w.org.league->financeValues[CLeague::kSalaryAverageSlot] = 1;
    w.org.league->financeValues[CLeague::kSalaryPoorSlot] = 0;
    const QList<CPersonal*> scouts = {AddScout(world, 40, 10, 10), AddScout(world, 40, 6, 6),
                                      AddScout(world, 0, 15, 15)};
    // Two decoys: a retired scout with a sum of 2, who would win if retirement were ignored, and
    // an unretired coach in the wrong role.
    AddScout(world, 0, 1, 1)->retired = true;
    AddHiringCandidate(world, kRoleAssistantCoach, 0);
    w.org.team->KiHireStaffMember(kRoleScout);
    for (int i = 0; i < scouts.size(); ++i)
      EXPECT_EQ(scouts.at(i)->team == w.org.team->id, i == c.hired) << c.staffBudget << " scout " << i;
    // With no budget the cheapest man signs for a flat 3,000, below even his lowest demand of 50 x
    // 90 = 4,500.
    CPersonal* hired = scouts.at(c.hired);
    if (c.staffBudget == 0)
      EXPECT_EQ(hired->salary, 3000);
    else
      EXPECT_GT(hired->salary, 3000) << "his own demand";
  }

  // This world has no candidates added, so the hiring must create a scout. He goes to the end of
  // the list and his id is his index there, which is the old size.
  FixtureWorld world;
  UpkeepWorld w = BuildUpkeepWorld(world);
  const int before = g_PersonalList.size();
  w.org.team->KiHireStaffMember(kRoleScout);
  ASSERT_EQ(g_PersonalList.size(), before + 1);
  EXPECT_EQ(g_PersonalList.last()->id, before);
  EXPECT_EQ(g_PersonalList.last()->team, w.org.team->id);
  EXPECT_EQ(g_PersonalList.last()->role, kRoleScout);
}

TEST(ComputerStaffHiring, AssistantCoachScoreByReputationAgeAndNation) {
  FixtureWorld world;
  UpkeepWorld w = BuildUpkeepWorld(world);
  CTeam* team = w.org.team;
  w.org.league->prestige = 0.1;  // ceiling 11, not 9
  // A reputation of 10 lies above 9 and below 11, so his hiring proves the higher ceiling. The
  // other man stands exactly on 11 and is left out: the ceiling itself is excluded.
  CPersonal* within = AddHiringCandidate(world, kRoleAssistantCoach, 10);
  CPersonal* atCeiling = AddHiringCandidate(world, kRoleAssistantCoach, 11);
  // A marker value that shows whether the hiring wrote a score for him at all.
  atCeiling->hiringScore = -1;
  team->KiHireAssistantCoach(false);
  EXPECT_EQ(within->team, team->id);
  EXPECT_EQ(within->role, kRoleAssistantCoach);
  EXPECT_EQ(atCeiling->team, kNoIndex);
  EXPECT_EQ(atCeiling->hiringScore, -1) << "no candidate";

  w.org.league->prestige = 1.0;
  struct Case {
    qint32 juniorType;
    int role;
    quint16 reputation;
    int birthYear;
    qint32 score;
  } cases[] = {
      {kProfessionalLeague, kRoleAssistantCoach, 60, 1959, 55},  // 55 years old: -5
      {2, kRoleAssistantCoach, 60, 1959, 50},                    // in a college league: -10
      {kProfessionalLeague, kRoleScout, 50, 1970, 40},           // a scout's reputation x 0.8
  };
  // The cases share one world, so earlier candidates stay in the list. Each score is therefore
  // read from the case's own candidate, not from whoever was hired.
  for (const Case& c : cases) {
    w.org.league->juniorType = c.juniorType;
    CPersonal* candidate = AddHiringCandidate(world, c.role, c.reputation);
    candidate->SetBirthDate(c.birthYear, 1, 1);
    team->KiHireAssistantCoach(true);
    EXPECT_EQ(candidate->hiringScore, c.score) << c.juniorType << " role " << c.role;
  }
}

// The cuts multiply: 100 x 0.95 = 95 for another nation, then 95 x 0.8 = 76 for another continent
// as well. Adding them up to 25 percent would give 75.
TEST(ComputerStaffHiring, OtherNationAndContinentCostFiveThenTwentyPercent) {
  FixtureWorld world;
  UpkeepWorld w = BuildUpkeepWorld(world);
  Geography g = world.BuildGeography();
  CTeam* team = w.org.team;
  w.org.league->prestige = 2.0;  // a ceiling of 180
  team->city = g.cities.toronto->id;
  // The team's nation follows from its city, so a broken city link would spoil all three scores.
  ASSERT_EQ(team->GetNation(), g.nations.canada);
  struct Case {
    const CNation* nation;
    qint32 score;
  } cases[] = {{g.nations.canada, 100}, {g.nations.usa, 95}, {g.nations.sweden, 76}};
  for (const Case& c : cases) {
    CPersonal* candidate = AddHiringCandidate(world, kRoleAssistantCoach, 100);
    candidate->SetNationality(static_cast<quint16>(c.nation->index));
    team->KiHireAssistantCoach(true);
    EXPECT_EQ(candidate->hiringScore, c.score) << qPrintable(c.nation->name);
  }
}

int CountAssistants(const CTeam* team) {
  int count = 0;
  for (const CPersonal* staff : qAsConst(g_PersonalList))
    if (staff->team == team->id && staff->role == kRoleAssistantCoach) ++count;
  return count;
}

TEST(ComputerStaffHiring, AnAssistantTakenFromAnotherTeamHandsThatTeamOnUntilAHumanTeam) {
  for (bool humanVictim : {false, true}) {
    FixtureWorld world;
    UpkeepWorld w = BuildUpkeepWorld(world);
    w.org.league->seasonPhase = kPhaseOffseason;
    CTeam* victim = w.org.rival;
    CPersonal* assistant = AddHiringCandidate(world, kRoleAssistantCoach, 50, victim->id);
    if (humanVictim) victim->generalManager = world.AddHumanManager(victim->id)->id;
    ASSERT_EQ(victim->IsHumanControlled(), humanVictim);
    // Counted after the human manager may have joined the list, so the later difference is made up
    // of newly created staff.
    const int staffBefore = g_PersonalList.size();
    KiReplaceRetiredStaff(w.org.team, kRoleAssistantCoach);
    EXPECT_EQ(assistant->team, w.org.team->id);
    // A computer team replaces its assistant (nobody is free: a new one); a human team does not.
    EXPECT_EQ(CountAssistants(victim), humanVictim ? 0 : 1) << humanVictim;
    EXPECT_EQ(g_PersonalList.size(), staffBefore + (humanVictim ? 0 : 1)) << humanVictim;
  }
}

TEST(ComputerStaffHiring, AHeadCoachOrScoutTakenAwayLeavesTheOldTeamToHireItsOwn) {
  FixtureWorld world;
  UpkeepWorld w = BuildUpkeepWorld(world);
  CLeague* lower = world.AddLeague(QStringLiteral("Lower League"));
  lower->prestige = 0.5;
  CTeam* small = world.AddTeam(lower->id);
  CPersonal* coach = AddHiringCandidate(world, kRoleHeadCoach, 50, small->id);
  small->headCoach = coach->id;
  // The null result does not mean that nobody came: the coach's own record shows the move.
  EXPECT_EQ(w.org.team->KiHireAssistantCoach(false), nullptr);
  EXPECT_EQ(coach->team, w.org.team->id);
  // He was a head coach and signs as an assistant, so the hiring rewrites his role.
  EXPECT_EQ(coach->role, kRoleAssistantCoach);
  // The small club's own hire fills the post he left.
  EXPECT_NE(small->headCoach, coach->id);
  EXPECT_NE(small->headCoach, kNoIndex);
}

}  // namespace
