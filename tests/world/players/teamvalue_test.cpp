#include <gtest/gtest.h>

#include "fixtures/fixture_world.h"
#include "world/leagues/league.h"
#include "world/players/player.h"
#include "world/records/contract.h"
#include "world/records/leaguerules.h"
#include "world/records/store/worldstate.h"
#include "world/teams/team.h"

namespace {

// The contract world's centre of topA (24 this season, ability and potential 7.0 on a three-year
// deal at 1,000,000: salary level 5 of the top league's 600,000 / 2,000,000 / 4,000,000 /
// 7,000,000), seen by the computer-run topB, which sees him exactly: the league has no level
// values and he has no scouting error.
class TeamValue : public ::testing::Test {
 protected:
  TeamValue() { p->aging = 20; }  // still developing: his potential estimate is his potential
  FixtureWorld world;
  ContractWorld w = world.BuildContractWorld();
  CPlayer* p = w.player;

  void Pay(qint32 salary, int years) {
    p->ClearContracts();
    QList<qint32> majors;
    for (int y = 0; y < years; ++y) majors << salary;
    world.AddContract(p, w.topA->id, CContract::kCurrent, majors);
  }
  double Value() const { return p->GetTeamValue(w.topA, w.topB); }
};

}  // namespace

TEST_F(TeamValue, PayAgainstTheLeaguesSalaryLevels) {
  const struct {
    int position;
    double ability;
    qint32 salary;
    int years;
    double value;
  } cases[] = {
      {kPositionCentre, 7.0, 1000000, 3, 7.0 + 3 * 2.0 * 0.05},                 // level 5
      {kPositionCentre, 7.2, 4000000, 3, 7.2 + 3 * 0.2 * 0.05},                 // exactly level 7
      {kPositionCentre, 7.2, 3100000, 3, 7.2 + 3 * 1.2 * 0.05},                 // level 6
      {kPositionGoalie, 7.2, 3100000, 3, 7.2 + 3 * 0.2 * 0.05},                 // 4,030,000 counts: level 7
      {kPositionCentre, 10.0, 7000000, 5, 10.0 + 5 * 1.0 * 0.05},               // level 9
      {kPositionCentre, 9.9, 500000, 4, 9.9 + 1.0},                             // level 4: at most one more
      {kPositionCentre, 8.0, 5500000, 2, 8.0},                                  // level 8, earned
      {kPositionCentre, 7.9, 5499999, 2, 7.9 + 2 * 0.9 * 0.05},                 // just below level 8
      {kPositionCentre, 6.0, 7000000, 3, 6.0 - (3 / 12.0 + 6.0 / 9.0 * 1.25)},  // overpaid
      {kPositionCentre, 4.5, 600000, 2, 4.5 - (2 / 12.0 + 4.5 / 5.0 * 1.25)},
  };
  for (const auto& c : cases) {
    p->position = c.position;
    p->ability = c.ability;
    p->potential = c.ability;
    Pay(c.salary, c.years);
    EXPECT_NEAR(Value(), c.value, 1e-9) << c.position << " " << c.ability << " " << c.salary;
  }
}

TEST_F(TeamValue, AgeLimitExpiringContractInjuryAndTeam) {
  const double base = 7.0 + 3 * 2.0 * 0.05;
  EXPECT_NEAR(Value(), base, 1e-9);
  EXPECT_NEAR(p->GetTeamValue(w.topB, w.topB), base - 0.2, 1e-9);  // not his team yet

  w.topRules->maximumAge = 24;  // he turns 24 this season
  EXPECT_NEAR(Value(), base - 0.75, 1e-9);
  w.topRules->ageCutoffFlag = 1;
  EXPECT_NEAR(Value(), base - 1.0, 1e-9);
  w.topRules->ageCutoffFlag = 0;
  w.topRules->maximumAge = 25;  // a year before the limit
  EXPECT_NEAR(Value(), base - 1.0, 1e-9);
  w.topRules->maximumAge = 23;
  EXPECT_NEAR(Value(), base, 1e-9);
  w.topRules->maximumAge = 99;

  const struct {
    quint16 days;
    double loss;
  } injuries[] = {{85, 0.75}, {84, 0.25}, {29, 0.25}, {28, 0.0}};
  for (const auto& c : injuries) {
    p->injury = 1;
    p->injuryDaysLeft = c.days;
    EXPECT_NEAR(Value(), base - c.loss, 1e-9) << c.days;
  }
  p->injury = kNoInjury;
  p->injuryDaysLeft = 0;

  Pay(1000000, 1);
  p->unrestrictedFreeAgent = true;
  EXPECT_NEAR(Value(), 7.0 + 0.1 - 0.25, 1e-9);
  p->unrestrictedFreeAgent = false;
  EXPECT_NEAR(Value(), 7.0 + 0.1, 1e-9);
}

TEST_F(TeamValue, WithoutContractOnlyAgeInjuryTeamAndUpsideCount) {
  p->ClearContracts();
  EXPECT_NEAR(Value(), 7.0, 1e-9);
  p->injury = 1;
  p->injuryDaysLeft = 90;
  EXPECT_NEAR(Value(), 6.25, 1e-9);
  p->injury = kNoInjury;
  p->injuryDaysLeft = 0;

  p->potential = 8.0;  // one star of upside
  const struct {
    int age;
    double upside;
    double teamLoss;  // with topB
  } ages[] = {{18, 0.9, 0.1}, {19, 0.9, 0.1}, {20, 0.9, 0.2}, {21, 0.8, 0.2}, {23, 0.8, 0.2},
              {24, 0.6, 0.2}, {25, 0.6, 0.2}, {26, 0.0, 0.2}, {30, 0.0, 0.2}};
  for (const auto& c : ages) {
    p->birthDate = WorldDate().addYears(-c.age).addDays(-1);
    EXPECT_NEAR(Value(), 7.0 + c.upside, 1e-9) << c.age;
    EXPECT_NEAR(p->GetTeamValue(w.topB, w.topB), 7.0 + c.upside - c.teamLoss, 1e-9) << c.age;
  }
  // No upside below the ability estimate.
  p->birthDate = WorldDate().addYears(-20).addDays(-1);
  p->potential = 6.0;
  EXPECT_NEAR(Value(), 7.0, 1e-9);
}

TEST_F(TeamValue, EstimatesAreTheViewersAndATeamIsNeeded) {
  p->ClearContracts();
  p->scoutingError = 10;
  // Ability 7.7 held half a star away, potential 7.7: 0.2 of upside at 24.
  EXPECT_NEAR(p->GetTeamValue(w.topA, nullptr), 7.5 + 0.2 * 0.6, 1e-9);
  w.topB->scoutingLevel = 20;  // half the error in the ability, all of it in the potential
  EXPECT_NEAR(Value(), 7.35 + (7.7 - 7.35) * 0.6, 1e-9);
  world.AddTeamView(p, w.topA, 6.0, 6.5);  // the human-run topA's own report
  EXPECT_NEAR(p->GetTeamValue(w.topA, w.topA), 6.0 + 0.5 * 0.6, 1e-9);
  EXPECT_DOUBLE_EQ(p->GetTeamValue(nullptr, w.topB), 0.0);
  // A team without a league keeps the corrections that need no league.
  CTeam* nowhere = world.AddTeam(-1);
  Pay(1000000, 3);
  EXPECT_NEAR(p->GetTeamValue(nowhere, w.topB), 7.35 - 0.2 + (7.7 - 7.35) * 0.6, 1e-9);
}
