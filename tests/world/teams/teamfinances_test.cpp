#include <gtest/gtest.h>

#include <limits>

#include "fixtures/fixture_world.h"
#include "fixtures/scenarios.h"
#include "fixtures/seasonturn_world.h"
#include "sim/sim.h"
#include "world/leagues/league.h"
#include "world/players/player.h"
#include "world/records/base/random.h"
#include "world/records/contract.h"
#include "world/records/game.h"
#include "world/records/leaguerules.h"
#include "world/records/store/worldlists.h"
#include "world/records/store/worldstate.h"
#include "world/staff/personal.h"
#include "world/staff/stafftypes.h"
#include "world/teams/team.h"

namespace {

// A league with rules and one team; the season's last regular-season game on 2015-04-10.
struct FinanceWorld {
  FinanceWorld() {
    world.SetWorldDate(QDate(2014, 11, 12));
    league->rulesIndex = static_cast<quint16>(rules->id);
    rules->salaryCap = 0;
    rules->salaryFloor = 0;
    world.AddScheduleGame(league, QDate(2015, 4, 10), team->id, team->id);
  }
  // A current contract of `years` seasons at `major` (minor `minor`) with this team.
  CContract& GiveContract(CPlayer* player, int years, qint32 major, qint32 minor, quint16 status = 0) {
    CContract contract;
    contract.teamId = team->id;
    contract.status = status;
    for (int y = 0; y < years; ++y) {
      contract.SetSalary(y, CContract::kMajor, major);
      contract.SetSalary(y, CContract::kMinor, minor);
    }
    player->contracts << contract;
    return player->contracts.last();
  }
  FixtureWorld world;
  CLeagueRules* rules = world.AddRules();
  CLeague* league = world.AddLeague(QStringLiteral("Finance League"));
  CTeam* team = world.AddTeam(league->id);
};

// The month's running salary amounts join the season's expenses to date (cut to whole money)
// and start again from 0.
TEST(TeamFinances, ClosingTheMonthBooksTheRunningSalaries) {
  FinanceWorld w;
  w.team->playerExpenses = 1000000;
  w.team->playerExpensesAccumulator = 250000.75;
  w.team->staffExpenses = 40000;
  w.team->staffExpensesAccumulator = 5000.5;
  w.team->CloseMonthAccounts();
  EXPECT_EQ(w.team->playerExpenses, 1250000);
  EXPECT_EQ(w.team->staffExpenses, 45000);
  EXPECT_EQ(w.team->playerExpensesAccumulator, 0.0);
  EXPECT_EQ(w.team->staffExpensesAccumulator, 0.0);
  EXPECT_EQ(w.team->GetPayroll(true, false), w.team->GetRemainingPayrollCost(true) + 1250000);
}

TEST(TeamFinances, NoSalaryCapGivesTheNoCapFigureBothSeasons) {
  FinanceWorld w;
  for (qint32 cap : {0, -1}) {
    w.rules->salaryCap = cap;
    EXPECT_EQ(w.team->GetCapSpace(false), 99000000) << cap;
    EXPECT_EQ(w.team->GetNextSeasonCapSpace(true), 99000000) << cap;
  }
}

TEST(TeamFinances, CapSpaceTakesOffChargesOffersAndNextSeasonSalaries) {
  FinanceWorld w;
  w.rules->salaryCap = 50000000;
  w.team->seasonSalaryCap = 50000000;  // the regular season works under the stored cap
  w.team->compensationSchedule[0] = 300000;
  w.team->compensationSchedule[1] = 200000;
  w.team->openOfferSalaries = 1000000;
  EXPECT_EQ(w.team->GetCapSpace(false), 49700000);

  // Two seasons left: next season's figure counts; the minor one only when asked and away.
  CPlayer* twoWay = w.world.AddPlayer(w.team->id);
  CContract& twoYears = w.GiveContract(twoWay, 2, 4000000, 500000);
  twoYears.SetSalary(1, CContract::kMajor, 3000000);
  // One season left: his next contract with this team counts.
  CPlayer* resigned = w.world.AddPlayer(w.team->id);
  w.GiveContract(resigned, 1, 1000000, 1000000);
  w.GiveContract(resigned, 3, 2000000, 2000000, CContract::kNext);
  // Another team's contract and a player without a contract do not count.
  CPlayer* other = w.world.AddPlayer(w.team->id);
  w.GiveContract(other, 3, 9000000, 9000000).teamId = 40;
  w.world.AddPlayer(w.team->id);

  const qint32 base = 50000000 - 200000 - 1000000;
  EXPECT_EQ(w.team->GetNextSeasonCapSpace(false), base - 3000000 - 2000000);
  EXPECT_EQ(w.team->GetNextSeasonCapSpace(true), base - 3000000 - 2000000);  // with his franchise team
  twoWay->rosterStatus = 3;
  EXPECT_EQ(w.team->GetNextSeasonCapSpace(true), base - 500000 - 2000000);
}

TEST(TeamFinances, RankTextsUseEnglishOrdinalsAndMarkTies) {
  FinanceWorld w;
  // 33 teams with budgets 33 .. 1 million: team i ranks i + 1.
  QList<CTeam*> teams{w.team};
  for (int i = 1; i < 33; ++i) teams << w.world.AddTeam(w.league->id);
  for (int i = 0; i < teams.size(); ++i) {
    teams[i]->payrollBudget = (33 - i) * 1000000;
    teams[i]->playerExpenses = (33 - i) * 1000000;
  }
  CTeam* inactive = w.world.AddTeam(w.league->id);
  inactive->active = false;
  inactive->payrollBudget = 99000000;
  const struct {
    int rank;
    const char* text;
  } cases[] = {{1, "1st"},   {2, "2nd"},   {3, "3rd"},   {4, "4th"},   {11, "11th"}, {12, "12th"},
               {13, "13th"}, {21, "21st"}, {22, "22nd"}, {23, "23rd"}, {31, "31st"}, {32, "32nd"}};
  for (const auto& c : cases) {
    EXPECT_EQ(teams[c.rank - 1]->GetPayrollBudgetRankText(), QString::fromLatin1(c.text)) << c.rank;
    EXPECT_EQ(teams[c.rank - 1]->GetPayrollRankText(), QString::fromLatin1(c.text)) << c.rank;
  }
  teams[21]->payrollBudget = teams[20]->payrollBudget;
  EXPECT_EQ(teams[20]->GetPayrollBudgetRankText(), QStringLiteral("21st*"));
  EXPECT_EQ(teams[21]->GetPayrollBudgetRankText(), QStringLiteral("21st*"));
  EXPECT_EQ(teams[21]->GetPayrollRankText(), QStringLiteral("22nd"));
}

TEST(TeamFinances, RemainingPayrollCostCountsFromThePayPeriodStart) {
  FinanceWorld w;
  w.team->todaysPayroll = 1000;
  const struct {
    QDate today;
    qint64 days;
  } cases[] = {
      {QDate(2015, 3, 31), 10},  // the last day of a month counts from today
      {QDate(2015, 3, 30), 40},  // other days from the first of the month
      {QDate(2015, 5, 20), 30},  // after the season end
  };
  for (const auto& c : cases) {
    w.world.SetWorldDate(c.today);
    EXPECT_EQ(w.team->GetRemainingPayrollCost(false), c.days * 1000) << c.today.toString().toStdString();
  }

  // By player: the major figure with his franchise team, the minor one away from it; tryout
  // contracts, other franchises and retired players do not count.
  w.world.SetWorldDate(QDate(2015, 3, 30));
  w.GiveContract(w.world.AddPlayer(w.team->id), 2, 365000, 36500);
  w.GiveContract(w.world.AddPlayer(40, w.team->id), 2, 730000, 73000);
  CPlayer* tryout = w.world.AddPlayer(w.team->id);
  w.GiveContract(tryout, 1, 365000, 365000);
  w.GiveContract(tryout, 1, 365000, 365000, 7).type = CContract::kTryout;
  CPlayer* retired = w.world.AddPlayer(w.team->id);
  w.GiveContract(retired, 1, 365000, 365000);
  retired->retired = true;
  w.GiveContract(w.world.AddPlayer(40), 1, 365000, 365000);
  EXPECT_EQ(w.team->GetRemainingPayrollCost(true), 40 * 1000 + 40 * 200);
  w.team->playerExpenses = 5000;
  EXPECT_EQ(w.team->GetSeasonPayrollCost(), 53000);

  CTeam* noLeague = w.world.AddTeam(-1);
  noLeague->todaysPayroll = 1000;
  EXPECT_EQ(noLeague->GetRemainingPayrollCost(false), 0);
}

TEST(TeamFinances, SpareAfterExpiriesAndOfferedCapHits) {
  FinanceWorld w;
  w.world.SetWorldDate(QDate(2015, 4, 30));  // past the season end: 30 days
  w.team->payrollBudget = 10000000;
  CPlayer* expiring = w.world.AddPlayer(w.team->id);
  w.GiveContract(expiring, 1, 365000, 365000);
  CPlayer* extended = w.world.AddPlayer(w.team->id);
  w.GiveContract(extended, 1, 730000, 730000);
  w.GiveContract(extended, 2, 900000, 900000, CContract::kNext);
  // 30 days of both salaries is the season's cost.
  EXPECT_EQ(w.team->GetPayrollSpareAfterExpiries(), 10000000 - 30000 - 60000 + 365000);

  CPlayer* freeAgent = w.world.AddPlayer(-1, -1);
  CContract& offer = w.GiveContract(freeAgent, 2, 1000000, 1000000, CContract::kOpenOffer);
  CContract& extension = w.GiveContract(expiring, 2, 800000, 800000, CContract::kOpenOffer);
  extension.fromFranchiseTeam = true;
  w.league->seasonPhase = kPhaseRegularSeason;
  EXPECT_EQ(w.team->GetOfferedCapHits(), 0);
  w.league->seasonPhase = kPhaseOffseason;
  EXPECT_EQ(w.team->GetOfferedCapHits(), 1000000);
  offer.agreed = false;
  EXPECT_EQ(w.team->GetOfferedCapHits(), 0);
}

TEST(TeamFinances, CompensationChargesTwoEntriesPerSeasonLeft) {
  FinanceWorld w;
  w.team->ChargeCompensation(50000, 2);
  for (int i = 0; i < 28; ++i) EXPECT_EQ(w.team->compensationSchedule.at(i), i < 4 ? 50000 : 0) << i;
  w.team->ChargeCompensation(1000, 15);
  EXPECT_EQ(w.team->compensationSchedule.size(), 28);
  EXPECT_EQ(w.team->compensationSchedule.at(27), 1000);
  EXPECT_EQ(w.team->GetPlayerCompensation(), 51000);

  const QList<qint32> before = w.team->compensationSchedule;
  w.team->PayPlayerCompensation(nullptr);
  EXPECT_EQ(w.team->compensationSchedule, before);
  w.team->compensationSchedule.clear();
  EXPECT_EQ(w.team->GetPlayerCompensation(), 0);
}

TEST(TeamFinances, StaffMoneyAndNationalTv) {
  FinanceWorld w;
  CPersonal* coach = w.world.AddStaff(kRoleHeadCoach);
  coach->team = w.team->id;
  coach->salary = 60000;
  CPersonal* scout = w.world.AddStaff(kRoleScout);
  scout->team = w.team->id;
  scout->salary = 40003;
  w.world.AddStaff(kRoleScout)->salary = 99999;  // no team
  EXPECT_EQ(w.team->GetStaffPayroll(), 100003);
  EXPECT_EQ(GetStaffReleaseCompensation(scout->id), 10000);
  EXPECT_EQ(GetStaffReleaseCompensation(-1), 0);
  EXPECT_EQ(GetStaffReleaseCompensation(99), 0);

  const struct {
    quint16 market, mode;
    qint32 budget;
  } cases[] = {{0, 0, 120000}, {3, 0, 135000}, {5, 0, 145000}, {9, 0, 105000}, {3, 2, 160000}};
  for (const auto& c : cases) {
    w.team->market = c.market;
    w.world.Sim().GameMode = c.mode;
    w.team->InitStaffBudget();
    EXPECT_EQ(w.team->staffBudget, c.budget) << c.market << " " << c.mode;
  }

  w.league->sharedMoneyPool = 3000001;
  w.world.AddTeam(w.league->id)->nationalTvShare = 1.0;
  w.team->nationalTvShare = 1.1;
  EXPECT_EQ(w.team->GetNationalTvRevenue(), 1650000);
  w.team->active = false;
  g_TeamList.at(1)->active = false;
  EXPECT_EQ(w.team->GetNationalTvRevenue(), 0);  // no active team to share with
}

TEST(TeamFinances, SeasonGoalAndResultClass) {
  FinanceWorld w;
  const struct { quint16 goal, previous; } goals[] = {{0, 2}, {1, 2}, {2, 1}, {3, 1}, {4, 0}};
  for (const auto& g : goals) {
    w.team->ownerGoal = g.goal;
    EXPECT_EQ(w.team->SetResultClassFromGoal(), g.previous) << g.goal;
    EXPECT_EQ(w.team->previousResultClass, g.previous);
  }
  // A good season followed by a middle standing is average, and the goal rises but not above 3.
  w.team->previousResultClass = kResultGood;
  w.team->ownerGoal = 3;
  EXPECT_EQ(w.team->UpdateResultClass(), kResultAverage);
  EXPECT_EQ(w.team->ownerGoal, 3);
}

// A season without players: the payroll budget B = 1,000,000 and the staff budget 200,000.
struct BudgetWorld : FinanceWorld {
  BudgetWorld() {
    team->payrollBudget = 1000000;
    team->staffBudget = 200000;
    owner->team = team->id;
    owner->confidence = 100;
  }
  CPersonal* owner = world.AddStaff(kRoleOwner);
};

TEST(TeamFinances, DeficitCostsTheOwnerConfidenceByItsShareOfTheBudget) {
  const struct {
    qint32 feesPaid;
    quint16 confidence;
  } cases[] = {{1000000, 90}, {1099999, 90}, {1100000, 80}, {1400000, 50}, {1600000, 35}};
  for (const auto& c : cases) {
    BudgetWorld w;
    w.team->transferFeesPaid = c.feesPaid;
    w.team->UpdateSeasonBudgets();
    EXPECT_EQ(w.owner->confidence, c.confidence) << c.feesPaid;
  }
  BudgetWorld w;
  w.owner->confidence = 5;
  w.team->transferFeesPaid = 2000000;
  w.team->UpdateSeasonBudgets();
  EXPECT_EQ(w.owner->confidence, 0);
}

TEST(TeamFinances, YearlyBudgetsFloorsAndLimits) {
  // A deficit of 100,000: a = 0.975 B, x 0.8 for the season's loss of 1.1 B.
  {
    BudgetWorld w;
    w.team->transferFeesPaid = 1100000;
    w.team->UpdateSeasonBudgets();
    EXPECT_EQ(w.team->payrollBudget, 950000);  // raised to 0.95 B
    EXPECT_EQ(w.team->staffBudget, 200000);
  }
  {
    BudgetWorld w;
    w.team->parentTeams[2] = 40;
    w.team->transferFeesPaid = 1100000;
    w.team->UpdateSeasonBudgets();
    EXPECT_EQ(w.team->payrollBudget, 780000);  // an affiliate may fall below 0.95 B
  }
  {
    BudgetWorld w;
    w.rules->salaryFloor = 1000000;
    w.team->transferFeesPaid = 1100000;
    w.team->UpdateSeasonBudgets();
    EXPECT_EQ(w.team->payrollBudget, 1250000);
  }
  // A surplus: a = B + 0.25 x B, then x 1.05 for the season's result, held to 1.05 B without a
  // cap or to 1.4 x the cap.
  {
    BudgetWorld w;
    w.team->transferFeesReceived = 0;
    w.team->localTvRevenue = 1000000;
    w.team->UpdateSeasonBudgets();
    EXPECT_EQ(w.team->payrollBudget, 1050000);
    EXPECT_EQ(w.owner->confidence, 100);
  }
  {
    BudgetWorld w;
    w.rules->salaryCap = 900000;
    w.team->localTvRevenue = 1000000;
    w.team->UpdateSeasonBudgets();
    EXPECT_EQ(w.team->payrollBudget, 1260000);  // 1,312,500 rounded up is 1,320,000
  }
  // A payroll cost over the budget costs confidence and becomes the budget.
  {
    BudgetWorld w;
    w.rules->salaryCap = 2000000;
    w.team->playerExpenses = 1600000;
    w.team->localTvRevenue = 2000000;
    w.team->UpdateSeasonBudgets();
    EXPECT_EQ(w.team->payrollBudget, 1600000);
    EXPECT_EQ(w.owner->confidence, 15);  // 65 for the deficit, 20 for the overspend
  }
}

TEST(TeamFinances, HistoricalBudgetsFollowTheLeagueFigure) {
  BudgetWorld w;
  w.world.Sim().GameMode = 2;
  w.league->basePayrollBudget = 2000000;
  w.team->previousResultClass = kResultPoor;
  w.team->resultClass = kResultGood;
  w.team->UpdateSeasonBudgets();
  EXPECT_EQ(w.team->payrollBudget, 2200000);
  EXPECT_EQ(w.team->staffBudget, 440000);
  // Without an old payroll budget the staff budget keeps its figure.
  w.team->payrollBudget = 0;
  w.team->UpdateSeasonBudgets();
  EXPECT_EQ(w.team->payrollBudget, 2200000);
  EXPECT_EQ(w.team->staffBudget, 440000);
}

}  // namespace

// Every staff salary, staff figure and budget at the largest money value: the days across a
// season turn, its retirements and the hires that fill them sum them in 64 bits, so each stays at
// the top of the money range; the expenses to date start again at the turn.
TEST(TeamFinances, StaffMoneyAtTheTopOfTheRangeLastsASeasonTurn) {
  constexpr qint32 kMost = std::numeric_limits<qint32>::max();
  FixtureWorld world;
  RandSeedValue(115);
  const SeasonTurnWorld w = BuildSeasonTurnWorld(world);
  const QList<CTeam*> clubs = w.draft.teams + w.partnerTeams;
  // Each club's staff twice over: the elder of each role retires at the turn, the younger stays
  // under contract.
  for (CTeam* club : clubs) {
    for (int age : {80, 45})
      for (int role : {kRoleGeneralManager, kRoleHeadCoach, kRoleScout, kRoleAssistantCoach}) {
        CPersonal* staff = AddAgedStaff(world, role, age, club);
        staff->salary = staff->salaryEarned = kMost;
        staff->contractYears = 3;
      }
    club->payrollBudget = club->staffBudget = club->staffExpenses = club->staffCompensation = kMost;
  }
  for (int role : {kRoleGeneralManager, kRoleHeadCoach, kRoleScout, kRoleAssistantCoach})
    AddAgedStaff(world, role, 45)->salary = kMost;

  PlayDays(world, 2);

  ASSERT_EQ(g_WorldState->Season, 2015);
  for (const CTeam* club : clubs) {
    SCOPED_TRACE(club->name.toStdString());
    EXPECT_NE(club->generalManager, kNoIndex);
    EXPECT_NE(club->headCoach, kNoIndex);
    EXPECT_EQ(club->GetStaffPayroll(), kMost);
    EXPECT_EQ(club->staffBudget, kMost);
    EXPECT_EQ(club->staffExpenses, 0);  // the season turn starts them again
    EXPECT_EQ(club->staffCompensation, kMost);
    EXPECT_EQ(club->GetRemainingStaffBudget(), 0);
  }
  for (const CPersonal* staff : qAsConst(g_PersonalList)) {
    EXPECT_GE(staff->salary, 0) << staff->id;
    EXPECT_GE(staff->salaryEarned, 0) << staff->id;
  }
}
