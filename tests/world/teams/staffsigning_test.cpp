// The staff contract: its three options drawn once with their refusals, and the signing with the
// manager's team.
#include <gtest/gtest.h>

#include "fixtures/staffmarket_world.h"
#include "world/leagues/league.h"
#include "world/leagues/tournament.h"
#include "world/records/base/money.h"
#include "world/records/base/random.h"
#include "world/staff/personal.h"
#include "world/staff/stafftypes.h"
#include "world/teams/staffcontracts.h"
#include "world/teams/team.h"

namespace {

// The job history is one flat list of numbers, and each job takes this many of them in a row.
// Offsets into it are counted in whole jobs from the end.
constexpr int kJobFields = kJobHistoryFields;

struct Market {
  FixtureWorld world;
  StaffMarketWorld m = BuildStaffMarketWorld(world);
  CTeam& team = *m.staff.team;
  CLeague& league = *m.staff.league;
  CPersonal& manager = *m.staff.manager;
  CPersonal& coach = *m.staff.headCoach;  // in the slot at 400,000
  // The body runs after the members are built, so the seed is set last and random draws made while
  // building the world cannot shift those of the tests.
  Market() { RandSeedValue(23); }

  // Staff money left of exactly `left`.
  void SetMoneyLeft(qint64 left) {
    // Turns the money formula around: the budget is what should be left plus bookings plus
    // payroll. It uses the payroll of this moment, so signing or releasing anyone afterwards
    // changes what is left.
    team.staffBudget = static_cast<qint32>(left + team.staffCompensation + team.GetStaffPayroll());
  }
  // Needs at least one job in the history. The fields run team, salary, start year, month and day,
  // then end year, month and day, with -1 in the end fields while the job is open.
  QList<qint32> LastJob(const CPersonal& s) const { return s.jobHistory.mid(s.jobHistory.size() - kJobFields); }
};

}  // namespace

// The options trade pay for length: the full demand for one season, 95 percent for two and 90
// percent for three, each lengthened by the same bonus. A bonus of 1 makes them 2, 3 and 4
// seasons.
TEST(StaffContractOptions, ThreeContractsFromOneDemandWithTheSameBonus) {
  Market x;
  // Prestige 1.0, reputation 90 and no poor-salary floor: the head coach asks the average, 100,000.
  x.league.prestige = 1.0;
  x.league.financeValues[CLeague::kSalaryAverageSlot] = 100000;
  x.league.financeValues[CLeague::kSalaryPoorSlot] = 0;
  x.m.freeCoach->reputation = 90;
  const StaffContractOptions o = DrawStaffContractOptions(x.m.freeCoach, &x.team);
  EXPECT_EQ(o.refusal, StaffContractRefusal::kNone);
  EXPECT_EQ(o.demand, 100000);
  // A reputation of 90 is below the 100 that matches a prestige of 1.0, so this bonus depends on
  // the draw and both results are allowed.
  ASSERT_GE(o.bonus, 0);
  ASSERT_LE(o.bonus, 1) << "no title";
  const qint32 salaries[] = {100000, 95000, 90000};
  for (int i = 0; i < StaffContractOptions::kCount; ++i) {
    EXPECT_EQ(o.options[i].salary, salaries[i]) << i;
    EXPECT_EQ(o.options[i].length, i + 1 + o.bonus) << i;
  }

  // A reputation that reaches the prestige always earns the bonus, whatever the draw.
  x.league.prestige = 0.7;
  x.m.freeCoach->reputation = 70;
  // The demand also changes with the seed, so the loop checks the bonus and the ratio between the
  // options, not fixed salaries.
  for (quint32 seed : {1u, 2u, 3u, 4u, 5u}) {
    RandSeedValue(seed);
    const StaffContractOptions equal = DrawStaffContractOptions(x.m.freeCoach, &x.team);
    EXPECT_EQ(equal.refusal, StaffContractRefusal::kNone) << seed;
    EXPECT_EQ(equal.bonus, 1) << seed;
    EXPECT_EQ(equal.options[2].length, 4) << seed;
    // The 95 percent is cut to a whole number before it is rounded as money. The expectation
    // follows that order, since another one could round to a different amount.
    EXPECT_EQ(equal.options[1].salary, RoundMoneyAmount(int(equal.demand * 0.95), true)) << seed;
  }
  // The team won the league's last playoffs as well: both bonuses.
  CTournament* playoffs = x.world.AddTournament();
  playoffs->kind = kTournamentPlayoffs;
  playoffs->leagueId = x.league.id;
  playoffs->takeFromTop = true;
  playoffs->isPreRound = false;
  playoffs->winsNeeded[3] = 4;
  // Two pairs of team and wins: the farm team has 2 and the club 4, which reaches the four wins
  // needed in the final.
  playoffs->bracketFinal = {x.m.staff.farmA->id, 2, x.team.id, 4};
  const StaffContractOptions both = DrawStaffContractOptions(x.m.freeCoach, &x.team);
  // One season for reputation and one for the title, so the lengths of 1 and 3 become 3 and 5.
  EXPECT_EQ(both.bonus, 2);
  EXPECT_EQ(both.options[0].length, 3);
  EXPECT_EQ(both.options[2].length, 5);
  // The same final with the wins exchanged. The title bonus goes and the one for reputation stays.
  playoffs->bracketFinal = {x.m.staff.farmA->id, 4, x.team.id, 2};
  EXPECT_EQ(DrawStaffContractOptions(x.m.freeCoach, &x.team).bonus, 1) << "the final lost";

  // Without reputation the draw gives nothing: one season, shown in the singular.
  x.m.freeCoach->reputation = 0;
  const StaffContractOptions none = DrawStaffContractOptions(x.m.freeCoach, &x.team);
  EXPECT_EQ(none.bonus, 0);
  EXPECT_EQ(JobContractText(none.options[0]), QStringLiteral("%1 for 1 season").arg(ConvertMoneyToString(none.demand)));
  EXPECT_EQ(JobContractText(none.options[2]),
            QStringLiteral("%1 for 3 seasons").arg(ConvertMoneyToString(none.options[2].salary)));
}

TEST(StaffContractOptions, RefusedForInterestMoneyOrWithoutTeamOrStaff) {
  Market x;
  CPersonal& assistant = *x.m.freeAssistant;  // reputation 80
  // Refused at the fixture's own prestige. Raising it to 1.0 is enough to win him over, even after
  // his reputation goes up to 100.
  EXPECT_EQ(DrawStaffContractOptions(&assistant, &x.team).refusal, StaffContractRefusal::kNotInterested);
  x.league.prestige = 1.0;
  assistant.reputation = 100;
  EXPECT_EQ(DrawStaffContractOptions(&assistant, &x.team).refusal, StaffContractRefusal::kNone)
      << "a league of prestige 1.0 interests everyone";

  // Only the demand itself is tested against the money left.
  CPersonal& scout = *x.m.freeScout;
  // The demand is drawn anew on every call. Setting the same seed before each one repeats it,
  // otherwise the limits below would be compared with a different demand.
  RandSeedValue(5);
  const qint32 demand = DrawStaffContractOptions(&scout, &x.team).demand;
  ASSERT_GT(demand, 0);
  // Money left equal to the demand is still enough, and one less is refused, so the limit is
  // inclusive.
  x.SetMoneyLeft(demand);
  RandSeedValue(5);
  EXPECT_EQ(DrawStaffContractOptions(&scout, &x.team).refusal, StaffContractRefusal::kNone);
  x.SetMoneyLeft(demand - 1);
  RandSeedValue(5);
  EXPECT_EQ(DrawStaffContractOptions(&scout, &x.team).refusal, StaffContractRefusal::kCannotAfford);

  EXPECT_EQ(DrawStaffContractOptions(&scout, nullptr).refusal, StaffContractRefusal::kNoTeam);
  EXPECT_EQ(DrawStaffContractOptions(nullptr, &x.team).refusal, StaffContractRefusal::kNoStaff);
  EXPECT_EQ(DrawStaffContractOptions(&x.manager, &x.team).refusal, StaffContractRefusal::kNoStaff)
      << "a human manager is no staff to sign";
  EXPECT_EQ(StaffContractRefusalText(StaffContractRefusal::kNotInterested, QStringLiteral("Al Proud")),
            QStringLiteral("Al Proud is not interested."));
  EXPECT_EQ(StaffContractRefusalText(StaffContractRefusal::kCannotAfford, QStringLiteral("Sam Free")),
            QStringLiteral("You can't afford to sign Sam Free. His demand is too high."));
}

TEST(StaffContractSigning, AHeadCoachTakesTheSlotAndTheOldCoachIsReleasedWithHisCompensation) {
  Market x;
  CPersonal& hire = *x.m.freeCoach;
  // Gives the old coach an open job at the team, so that his release has an entry to close.
  x.coach.AddJobHistoryEntry(x.team.id, 400000, 2012, 6, 1);
  const StaffContractOptions o = DrawStaffContractOptions(&hire, &x.team);
  ASSERT_EQ(o.refusal, StaffContractRefusal::kNone);
  // The middle option runs two seasons plus the bonus, which is the contract length expected
  // below.
  const JobContract second = o.options[1];
  const int historyBefore = hire.jobHistory.size();

  ASSERT_TRUE(SignStaffContract(x.team, hire, x.manager, second));
  EXPECT_EQ(hire.team, x.team.id);
  EXPECT_EQ(hire.salary, second.salary);
  EXPECT_EQ(hire.contractYears, 2 + o.bonus);
  EXPECT_EQ(x.team.headCoach, hire.id);
  // Exactly one job is added to whatever history he already had.
  ASSERT_EQ(hire.jobHistory.size(), historyBefore + kJobFields);
  EXPECT_EQ(x.LastJob(hire), (QList<qint32>{x.team.id, second.salary, 2015, 11, 20, -1, -1, -1}));
  // The old coach goes with a quarter of his 400,000 booked, his job at the team closed today.
  EXPECT_EQ(x.coach.team, -1);
  EXPECT_EQ(x.coach.salary, 0);
  EXPECT_EQ(x.team.staffCompensation, 100000);
  // From the sixth field on comes the end date, which equals the new coach's start date: both
  // happen on the same day.
  EXPECT_EQ(x.LastJob(x.coach).mid(5), (QList<qint32>{2015, 11, 20}));
  EXPECT_EQ(x.manager.role, kRoleGeneralManager);
  // The lineup passes to the new coach, while trades stay with the general manager.
  EXPECT_FALSE(x.manager.controlFlags[kAreaLineup]);
  EXPECT_TRUE(x.manager.controlFlags[kAreaTrades]);
}

TEST(StaffContractSigning, AManagerWhoCoachedHimselfReleasesNobody) {
  Market x;
  x.manager.role = kRoleManagerAndCoach;
  // The manager holds the slot himself, so the old coach is on the staff without being in it.
  // Signing a coach must then change the manager's role, release nobody and book no compensation.
  x.team.headCoach = x.manager.id;
  ASSERT_TRUE(SignStaffContract(x.team, *x.m.freeCoach, x.manager, JobContract{300000, 3}));
  EXPECT_EQ(x.manager.role, kRoleGeneralManager);
  EXPECT_EQ(x.team.headCoach, x.m.freeCoach->id);
  EXPECT_EQ(x.team.staffCompensation, 0);
  EXPECT_EQ(x.coach.team, x.team.id);
}

TEST(StaffContractSigning, AScoutOrARenewalChangesOnlyHim) {
  Market x;
  CPersonal& scout = *x.m.freeScout;
  // A copy taken before the signing, because the comparison needs the old flags after the manager
  // may have been changed.
  const QVector<bool> areas(std::begin(x.manager.controlFlags), std::end(x.manager.controlFlags));
  ASSERT_TRUE(SignStaffContract(x.team, scout, x.manager, JobContract{20000, 2}));
  EXPECT_EQ(scout.team, x.team.id);
  EXPECT_EQ(scout.contractYears, 2);
  EXPECT_EQ(x.team.headCoach, x.coach.id);
  EXPECT_EQ(x.team.staffCompensation, 0);
  EXPECT_EQ(QVector<bool>(std::begin(x.manager.controlFlags), std::end(x.manager.controlFlags)), areas);

  // Re-signed: one season more than chosen, no second job entry.
  const int entries = scout.jobHistory.size();
  // He already belongs to the team, so this takes the renewal path: the salary is replaced and the
  // three seasons chosen become four.
  ASSERT_TRUE(SignStaffContract(x.team, scout, x.manager, JobContract{25000, 3}));
  EXPECT_EQ(scout.salary, 25000);
  EXPECT_EQ(scout.contractYears, 4);
  EXPECT_EQ(scout.jobHistory.size(), entries);
}

TEST(StaffContractSigning, OnlyTheManagersTeamSignsAndOnlyAStaffMemberFreeToJoin) {
  Market x;
  CPersonal& scout = *x.m.freeScout;
  CTeam& other = *x.m.staff.farmA;
  // The scout is free and the contract valid, so the refusal comes from the team not being the
  // manager's.
  EXPECT_FALSE(SignStaffContract(other, scout, x.manager, JobContract{20000, 2})) << "not his team";
  EXPECT_FALSE(SignStaffContract(x.team, scout, x.manager, JobContract{20000, 0})) << "no season";
  EXPECT_FALSE(SignStaffContract(x.team, scout, x.manager, JobContract{-1, 2}));
  EXPECT_FALSE(SignStaffContract(x.team, x.manager, x.manager, JobContract{20000, 2}));
  scout.retired = true;
  EXPECT_FALSE(SignStaffContract(x.team, scout, x.manager, JobContract{20000, 2}));
  // Cleared again so that the next refusal is due to his club and not to his retirement.
  scout.retired = false;
  // A scout of a club of the same league stays where he is.
  scout.team = other.id;
  EXPECT_FALSE(SignStaffContract(x.team, scout, x.manager, JobContract{20000, 2}));
  EXPECT_EQ(scout.team, other.id);
  EXPECT_EQ(x.team.staffCompensation, 0);

  // One of a lesser league in its off-season leaves it, his job there ended without pay.
  CLeague* lesser = x.world.AddLeague(QStringLiteral("Lesser League"));
  // The low prestige and the off-season are set together, and this is the setting in which he may
  // leave a club he is under contract with.
  lesser->prestige = 0.3;
  lesser->seasonPhase = kPhaseOffseason;
  CTeam* farClub = x.world.AddTeam(lesser->id);
  scout.team = farClub->id;
  scout.salary = 9000;
  scout.AddJobHistoryEntry(farClub->id, 9000, 2013, 7, 1);
  ASSERT_TRUE(SignStaffContract(x.team, scout, x.manager, JobContract{20000, 2}));
  EXPECT_EQ(scout.team, x.team.id);
  // Steps back two whole jobs and forward five fields, to the end year of his job at the far club.
  // It is closed before the new job is added.
  EXPECT_EQ(scout.jobHistory.at(scout.jobHistory.size() - 2 * kJobFields + 5), 2015);
  EXPECT_EQ(x.LastJob(scout).at(0), x.team.id);
  // Unlike a released coach, a scout who is signed away leaves nothing booked at his old club.
  EXPECT_EQ(farClub->staffCompensation, 0);
}
