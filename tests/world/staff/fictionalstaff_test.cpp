// Fictional staff members, their reputation and the repairs of imported attribute blocks.
#include <gtest/gtest.h>

#include "fixtures/fixture_world.h"
#include "sim/sim.h"
#include "support/random_control.h"
#include "world/leagues/league.h"
#include "world/records/base/random.h"
#include "world/records/geography.h"
#include "world/records/store/worldlists.h"
#include "world/staff/personal.h"
#include "world/teams/team.h"

namespace {

// Scouting and coaching values set before the fill, so that it keeps them.
void SetSkills(CPersonal* s, quint16 scouting, quint16 coaching) {
  s->scoutAbilities = s->scoutPotential = scouting;
  s->coachGoalies = s->coachDefence = s->coachOffence = s->coachProspects = coaching;
}

}  // namespace

TEST(FictionalStaff, RoleMinusOneChoosesByTheAttributes) {
  const struct {
    quint16 scouting, coaching;
    int role;
    // Equal values make a scout, and so does a coaching value of 4 against 3, so a small lead in
    // coaching does not decide it. That last case also shows the raise: scouting goes from 3 to
    // 10, while the assistant coach with 3 keeps his 3.
    quint16 scoutingAfter;
  } cases[] = {{10, 20, kRoleAssistantCoach, 10},
               {10, 10, kRoleScout, 10},
               {3, 20, kRoleAssistantCoach, 3},
               {3, 4, kRoleScout, 10}};
  for (const auto& c : cases) {
    FixtureWorld world;
    world.SetWorldDate(QDate(2015, 8, 1));
    CPersonal* s = world.AddStaff(kRolePlayer);
    SetSkills(s, c.scouting, c.coaching);
    // Seeding inside the loop gives each case the same random sequence, whatever the cases before
    // it have used.
    RandSeedValue(7);
    // The first -1 leaves the role open and the second means no team.
    s->GenerateFictionalStaff(-1, -1);
    EXPECT_EQ(s->role, c.role) << c.scouting << " " << c.coaching;
    // A scout keeps at least 10 in both scouting values.
    EXPECT_EQ(s->scoutAbilities, c.scoutingAfter) << c.scouting << " " << c.coaching;
    EXPECT_EQ(s->scoutPotential, c.scoutingAfter) << c.scouting << " " << c.coaching;
    // Without a team: no pay, no contract, no job.
    EXPECT_EQ(s->team, -1);
    EXPECT_EQ(s->salary, 0);
    EXPECT_EQ(s->contractYears, 0);
    EXPECT_TRUE(s->jobHistory.isEmpty());
    EXPECT_LT(s->reputation, 30);
    EXPECT_TRUE(s->trainingSchedules.isEmpty());
  }
}

TEST(FictionalStaff, ATeamGetsItsStaffWithContractsAndJobs) {
  FixtureWorld world;
  const StaffWorld w = world.BuildStaffWorld();
  // The league's salary figures are set before the staff is generated, since the pay is checked
  // below.
  w.league->financeValues[CLeague::kSalaryPoorSlot] = 200000;
  w.league->financeValues[CLeague::kSalaryAverageSlot] = 1000000;
  RandSeedValue(11);
  // All four join the same club one after the other, so a later scout or owner must not take over
  // a post filled earlier.
  for (int role : {kRoleGeneralManager, kRoleHeadCoach, kRoleOwner, kRoleScout}) {
    CPersonal* s = world.AddStaff(role);
    s->GenerateFictionalStaff(role, w.farmA->id);
    EXPECT_EQ(s->role, role);
    EXPECT_EQ(s->team, w.farmA->id);
    EXPECT_GE(s->contractYears, 1);
    EXPECT_LE(s->contractYears, 4);
    const int age = s->GetAge();
    EXPECT_GE(age, 31) << role;
    EXPECT_LE(age, 60) << role;
    EXPECT_GE(s->patience, 4);
    EXPECT_LE(s->patience, 23);
    EXPECT_LE(s->tactic, 4);
    EXPECT_LE(s->playerPreference, 4);
    // Exactly one job is written: the list is flat, and its length equals the fields of a single
    // entry.
    ASSERT_EQ(s->jobHistory.size(), kJobHistoryFields) << role;
    // A job starts with the team, the salary and the start date as year, month and day; the date
    // is the world's current one.
    EXPECT_EQ(s->jobHistory.mid(0, 5), (QList<qint32>{w.farmA->id, s->salary, 2015, 11, 20})) << role;
    EXPECT_EQ(s->trainingSchedules.size(), role == kRoleHeadCoach ? 14 : 0) << role;
    // Comparing two truth values checks both directions: the general manager takes the post, and
    // the other roles leave it alone.
    EXPECT_EQ(w.farmA->generalManager == s->id, role == kRoleGeneralManager) << role;
    EXPECT_EQ(w.farmA->headCoach == s->id, role == kRoleHeadCoach) << role;
    // An owner gets a contract length like the others but draws no salary.
    EXPECT_EQ(s->salary > 0, role != kRoleOwner) << role;
  }
}

TEST(FictionalStaff, NationFromTheLeaguesTeams) {
  // Both north teams play in Canadian cities: the league's only nation.
  for (quint16 mode : {kModernWorld, kHistoricalWorld}) {
    FixtureWorld world;
    const StandardWorld w = world.BuildStandardWorld();
    // The mode must be set before the staff is generated, because it decides whether the league's
    // nations can be skipped.
    world.Sim().GameMode = mode;
    RandSeedValue(3);
    int canadians = 0;
    for (int i = 0; i < 40; ++i) {
      CPersonal* s = world.AddStaff(kRolePlayer);
      s->GenerateFictionalStaff(-1, -1, w.leagues.north);
      if (s->nationality == w.geography.nations.canada->index) ++canadians;
      EXPECT_NE(s->nationality, kNoNation);  // the members of the IIHF stand in
    }
    // Outside a historical world one in ten skips the league's nations.
    if (mode == kHistoricalWorld) {
      EXPECT_EQ(canadians, 40);
    } else {
      // One in ten of 40 makes about 4 who skip the league's nations, so about 36 Canadians are
      // expected. The fixed seed keeps the count the same on each run.
      EXPECT_GE(canadians, 30);
      EXPECT_LT(canadians, 40);
    }
  }
}

TEST(FictionalStaff, ReputationByRoleAndAgeOrLeague) {
  FixtureWorld world;
  const StaffWorld w = world.BuildStaffWorld();  // 2015-11-20, a modern world
  const struct {
    const char* name;
    int age;
    bool withLeague;
    double draw;
    // The draw adds 0 to 14 points: 0.99 x 15 is cut to 14, so 50 becomes 64. With a league the
    // age plays no part, and the skill is added to the required reputation: 9 + 70 = 79.
    quint16 reputation;
  } cases[] = {{"34 without a league: (9 + 1) x 5", 34, false, 0.0, 50},
               {"34, the top of the draw", 34, false, 0.99, 64},
               {"35 without a league: (9 + 5) x 5", 35, false, 0.0, 70},
               {"50 without a league: (9 + 10) x 5", 50, false, 0.0, 95},
               {"a league of prestige 1.0 asks 70", 40, true, 0.0, 79}};
  for (const auto& c : cases) {
    CPersonal s;
    s.role = kRoleGeneralManager;
    s.playerManagement = 9;
    s.birthDate = QDate(2015 - c.age, 1, 1);
    ScopedRandScript draws{{c.draw}};
    s.GenerateReputation(c.withLeague ? w.league : nullptr);
    EXPECT_EQ(s.reputation, c.reputation) << c.name;
  }
  CPersonal scout;
  scout.role = kRoleScout;
  scout.scoutAbilities = 12;
  scout.scoutPotential = 8;
  scout.hiddenScoutingValues[0] = 6;
  scout.hiddenScoutingValues[1] = 10;  // (12 + 8 + 6 + 10) / 4 = 9
  ScopedRandScript draws{{0.0}};
  scout.GenerateReputation(w.league);
  // A scout's average of 9 takes the place of the manager's skill: 9 + 70 = 79 again.
  EXPECT_EQ(scout.reputation, 79);
}

TEST(FictionalStaff, MissingAndDefaultAttributesAreFilled) {
  FixtureWorld world;
  const StaffWorld w = world.BuildStaffWorld();
  CPersonal* s = w.scout;
  s->nationality = kNoNation;  // scale 10
  s->scoutAbilities = 0;
  s->scoutPotential = 7;
  s->reputation = 0;
  // These fields are filled beforehand so that they use up no draws; otherwise the two scripted
  // draws would go to the wrong fields.
  for (quint16* field :
       {&s->hiddenScoutingValues[0], &s->hiddenScoutingValues[1], &s->coachGoalies, &s->coachDefence, &s->coachOffence,
        &s->coachProspects, &s->hiddenCoachingValue, &s->offensiveSkills, &s->defensiveSkills, &s->physicalTraining})
    *field = 5;
  {
    ScopedRandScript draws{{0.55, 0.0}};  // the scouting abilities, then the reputation's draw
    s->FillMissingAttributes(true);
  }
  // A value of 0 counts as missing and is drawn: 0.55 x 10 is cut to 5. The 7 beside it is already
  // set and stays.
  EXPECT_EQ(s->scoutAbilities, 5);
  EXPECT_EQ(s->scoutPotential, 7);
  // The average is a whole-number division, 22 / 4 = 5, and the draw of 0.0 adds nothing to it.
  EXPECT_EQ(s->reputation, (5 + 7 + 5 + 5) / 4 + w.league->GetRequiredManagerReputation());

  CPersonal block;
  for (quint16* field :
       {&block.patience, &block.negotiatingSkill, &block.playerManagement, &block.financialPatience,
        &block.coachOffence, &block.coachDefence, &block.coachGoalies, &block.coachProspects, &block.offensiveSkills,
        &block.defensiveSkills, &block.physicalTraining, &block.scoutAbilities, &block.scoutPotential})
    *field = 10;
  // A block counts as default when all thirteen values are 10. A single 11 marks it as real data,
  // and the whole block must be left alone.
  block.scoutPotential = 11;
  block.RandomizeDefaultAttributes();
  EXPECT_EQ(block.patience, 10);
  EXPECT_EQ(block.scoutPotential, 11);
  block.scoutPotential = 10;
  {
    // The lowest draw gives 6 and the highest 6 + 9 = 15, taken by patience first and negotiating
    // second.
    ScopedRandScript draws{{0.0, 0.999}};
    block.RandomizeDefaultAttributes();
  }
  EXPECT_EQ(block.patience, 6);
  EXPECT_EQ(block.negotiatingSkill, 15);
  // The script covers two fields, so these later ones are checked by their range alone.
  for (quint16 value : {block.playerManagement, block.scoutPotential}) {
    EXPECT_GE(value, 6);
    EXPECT_LE(value, 15);
  }
}
