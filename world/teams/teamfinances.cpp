// The money side of a team: payroll cost and budget room, cap space this season and next,
// compensation charges, staff money, budget ranks and the yearly budget update.

#include <QDate>
#include <algorithm>
#include <cmath>
#include <iterator>
#include <limits>

#include "world/leagues/league.h"
#include "world/leagues/tournament.h"
#include "world/players/player.h"
#include "world/records/base/money.h"
#include "world/records/base/textformat.h"
#include "world/records/base/trace.h"
#include "world/records/contract.h"
#include "world/records/game.h"
#include "world/records/leaguerules.h"
#include "world/records/store/worldlists.h"
#include "world/records/store/worldstate.h"
#include "world/staff/personal.h"
#include "world/teams/capcommitments.h"
#include "world/teams/openofferindex.h"
#include "world/teams/rosterindex.h"
#include "world/teams/team.h"

namespace {
// Both cap space methods return this when the league has no rules or no positive cap, so a
// comparison with a salary sees ample room instead of none.
constexpr qint32 kNoCapSpace = 99000000;
constexpr qint64 kDaysAfterSeasonEnd = 30;
constexpr double kHistoricalStaffFactor = 1.2;
constexpr quint16 kLowestGoal = 0;
constexpr quint16 kHighestGoal = 4;

qint32 ToMoney(qint64 amount) {
  return static_cast<qint32>(
      qBound<qint64>(std::numeric_limits<qint32>::min(), amount, std::numeric_limits<qint32>::max()));
}

// The figure of the contract's year `offset` seasons after its current one; 0 for a year the
// contract does not have.
qint32 SalaryAt(const CContract& contract, int offset, int figure) {
  // The slot counts from the contract's first year: with currentYear 1 and offset 1 it is slot 2,
  // which yields 0 if the contract has only two yearSlots. The bound by kYearSlots holds even if
  // yearSlots is larger.
  const int slot = contract.currentYear + offset;
  if (slot < 0 || slot >= std::min<int>(contract.yearSlots, CContract::kYearSlots)) return 0;
  return std::max(contract.GetSalary(slot, figure), 0);
}

// Seasons left on the player's current contract, the current one included; 0 without one.
int SeasonsLeft(const CPlayer& player) {
  const CContract* current = player.GetContract(false, false);
  return current ? current->GetYearsRemaining() : 0;
}

bool IsActivePlayer(const CPlayer* player) { return player && !player->retired; }

// Rank among the other active teams of the league by `value`, with "*" on a tie.
template <class Value>
QString RankText(const CTeam& team, Value value) {
  // The place is one more than the number of teams with a strictly higher value, so equal teams
  // share it and the next place is skipped: of 50, 40, 40 and 30, both 40s rank second with a star
  // and 30 ranks fourth.
  const qint64 own = value(team);
  int rank = 1;
  bool tie = false;
  for (const CTeam* other : g_TeamList) {
    if (!other || other == &team || !other->active || other->league != team.league) continue;
    const qint64 theirs = value(*other);
    if (theirs > own) ++rank;
    if (theirs == own) tie = true;
  }
  return ConvertNumberToOrdinalString(rank) + (tie ? QStringLiteral("*") : QString());
}

// Budget factor from last season's result class and this season's.
double ClassFactor(quint16 previous, quint16 current) {
  // A rise of one class gives 1.05 and of two 1.1, a fall 0.95 or 0.9. An unchanged class, or a
  // value outside the three, keeps the budget as it is.
  if (previous == kResultAverage && current == kResultPoor) return 0.95;
  if (previous == kResultAverage && current == kResultGood) return 1.05;
  if (previous == kResultPoor && current == kResultAverage) return 1.05;
  if (previous == kResultPoor && current == kResultGood) return 1.1;
  if (previous == kResultGood && current == kResultAverage) return 0.95;
  if (previous == kResultGood && current == kResultPoor) return 0.9;
  return 1.0;
}

// The owner's share of a surplus (or a deficit) by his financial patience.
double OwnerShare(quint16 patience, bool surplus) {
  // The two scales run in opposite directions: at patience 9 the budget gains 35% of a surplus but
  // loses only 10% of a deficit, while at patience 2 it gains 10% and loses 35%.
  if (surplus) {
    if (patience >= 9) return 0.35;
    if (patience >= 7) return 0.3;
    if (patience >= 5) return 0.25;
    if (patience >= 3) return 0.2;
    return 0.1;
  }
  if (patience >= 9) return 0.1;
  if (patience >= 7) return 0.2;
  if (patience >= 5) return 0.25;
  if (patience >= 3) return 0.3;
  return 0.35;
}

// Confidence points a deficit of `deficit` costs against budget `budget`.
quint16 DeficitPenalty(qint32 deficit, double budget) {
  // The first row that fits wins, so the limits must stay in rising order. Against a budget of
  // 1,000,000, a deficit of 120,000 costs 20 points and one of 600,000 costs 65.
  if (deficit < 0.1 * budget) return 10;
  if (deficit < 0.15 * budget) return 20;
  if (deficit < 0.2 * budget) return 30;
  if (deficit < 0.25 * budget) return 40;
  if (deficit < 0.33 * budget) return 45;
  if (deficit < 0.5 * budget) return 50;
  return 65;
}

void LowerConfidence(CPersonal* owner, quint16 points) {
  // The comparison comes before the subtraction so that confidence stops at 0: 15 less 20 points
  // gives 0. A team without an owner is passed over.
  if (owner) owner->confidence = owner->confidence > points ? owner->confidence - points : 0;
}

qint64 HomeRevenue(const QList<CGame*>& games, qint32 teamId) {
  qint64 sum = 0;
  for (const CGame* game : games) {
    if (!game || !game->played || game->homeTeam != teamId) continue;
    // The first cast makes the whole addition run in 64 bits.
    sum += static_cast<qint64>(game->ticketRevenue) + game->concessionsRevenue + game->luxuryBoxesRevenue +
           game->merchandisingRevenue;
  }
  return sum;
}
}  // namespace

qint32 CTeam::GetRemainingPayrollCost(bool byPlayer) const {
  const CLeague* own = GetLeagueByIndex(league);
  if (!own) return 0;
  const QDate today = WorldDate();
  // The count starts on the first of the month, except on the month's last day, when it starts on
  // that day: 17 March counts from 1 March, 31 March from 31 March.
  const QDate start = today.day() == today.daysInMonth() ? today : QDate(today.year(), today.month(), 1);
  qint64 days = start.daysTo(own->GetSeasonEndDate());
  // Once the season's end has passed the difference is negative, and a fixed stretch of days
  // stands in for it so that the cost does not turn into a credit.
  if (days < 0) days = kDaysAfterSeasonEnd;
  // The quick form multiplies the team's daily payroll figure; the form by player below works from
  // the contracts instead.
  if (!byPlayer) return ToMoney(days * todaysPayroll);

  double total = 0.0;
  for (const CPlayer* player : RosterCandidates(id)) {
    if (!IsActivePlayer(player) || player->franchiseTeamId != id || player->GetTryoutContract()) continue;
    const CContract* current = player->GetContract(false, false);
    if (!current) continue;
    // A player who is with a team other than his franchise team costs the minor figure of his
    // contract.
    const int figure = player->team == player->franchiseTeamId ? CContract::kMajor : CContract::kMinor;
    // Yearly salaries are charged by the day, and the running total is cut to whole money after
    // each player, not once at the end. With 100 days left, a first salary of 1,000,000 adds
    // 273,972.
    total = std::trunc(total + static_cast<double>(days) * SalaryAt(*current, 0, figure) / 365.0);
  }
  return ToMoney(total);
}

qint32 CTeam::GetSeasonPayrollCost() const {
  return ToMoney(static_cast<qint64>(GetRemainingPayrollCost(true)) + playerExpenses);
}

qint32 CTeam::GetPayrollSpareAfterExpiries() const {
  qint64 spare = static_cast<qint64>(payrollBudget) - GetSeasonPayrollCost();
  for (const CPlayer* player : RosterCandidates(id)) {
    if (!IsActivePlayer(player) || player->franchiseTeamId != id) continue;
    const CContract* current = player->GetContract(false, false);
    // Only a contract in its last season, with no contract found by GetContract(true, false),
    // frees money. What comes back is the whole yearly major figure, even where the payroll cost
    // was charged at the minor one or for part of a year.
    if (current && current->GetYearsRemaining() == 1 && !player->GetContract(true, false))
      spare += SalaryAt(*current, 0, CContract::kMajor);
  }
  return ToMoney(spare);
}

qint32 CTeam::GetOfferedCapHits() const {
  const CLeague* own = GetLeagueByIndex(league);
  // Offers add nothing during the regular season, nor for a team without a league.
  if (!own || own->seasonPhase == kPhaseRegularSeason) return 0;
  double total = 0.0;
  QVector<CPlayer*> holders;
  CollectOpenOfferCandidates(id, holders);
  for (const CPlayer* player : qAsConst(holders)) {
    if (!IsActivePlayer(player)) continue;
    for (const CContract& contract : player->contracts) {
      // The collected players are only candidates, so each contract is checked again: it must be
      // an open offer of this team, agreed, and not marked fromFranchiseTeam. A player with
      // several such offers counts once for each.
      if (contract.status != CContract::kOpenOffer || contract.teamId != id || !contract.agreed ||
          contract.fromFranchiseTeam)
        continue;
      total = std::trunc(total + contract.GetCapHit(player, true, true));
    }
  }
  return ToMoney(total);
}

QString CTeam::GetPayrollBudgetRankText() const {
  return RankText(*this, [](const CTeam& team) { return static_cast<qint64>(team.payrollBudget); });
}

QString CTeam::GetPayrollRankText() const {
  // This works out the season cost afresh for each team compared, going through its players'
  // contracts, so it costs far more than the budget rank above.
  return RankText(*this, [](const CTeam& team) { return static_cast<qint64>(team.GetSeasonPayrollCost()); });
}

qint32 CTeam::GetCapSpace(bool taper) const {
  const CLeagueRules* rules = RulesOf(GetLeagueByIndex(league));
  if (!rules || rules->salaryCap < 1) return kNoCapSpace;
  // Only the first compensation entry, the present charge, is taken off here; the second one
  // belongs to GetNextSeasonCapSpace.
  return ToMoney(static_cast<qint64>(GetSalaryCap(taper, true)) - GetPayroll(true, true) - GetPlayerCompensation());
}

qint32 CTeam::GetNextSeasonCapSpace(bool minorSalaries) const {
  const CLeagueRules* rules = RulesOf(GetLeagueByIndex(league));
  if (!rules || rules->salaryCap <= 0) return kNoCapSpace;
  qint64 sum = 0;
  QVector<const CPlayer*> candidates;
  CollectCapCommitmentCandidates(id, candidates);
  for (const CPlayer* player : qAsConst(candidates)) {
    const CContract* counted = NextSeasonCountedContract(*player);
    if (!counted || counted->teamId != id) continue;
    // A contract already running is read one year further on, while one that has yet to start is
    // read at its own current year. With currentYear 1, a running contract therefore counts slot
    // 2.
    const int offset = counted->status == CContract::kCurrent ? 1 : 0;
    const qint32 minor = SalaryAt(*counted, offset, CContract::kMinor);
    const bool away = player->team != player->franchiseTeamId || player->rosterStatus == 3;
    // The minor figure counts only if the caller asks for it, the player is away and the figure is
    // above 0; otherwise the major figure is charged.
    sum += minorSalaries && away && minor > 0 ? minor : SalaryAt(*counted, offset, CContract::kMajor);
  }
  // Entry 0 of the schedule is the present charge and entry 1 the next one; a schedule with fewer
  // than two entries charges nothing.
  const qint32 nextCharge = compensationSchedule.size() > 1 ? compensationSchedule.at(1) : 0;
  return ToMoney(static_cast<qint64>(rules->salaryCap) - nextCharge - openOfferSalaries - sum);
}

qint32 CTeam::GetNationalTvRevenue() const {
  const CLeague* own = GetLeagueByIndex(league);
  if (!own) return 0;
  const int teams = own->GetTeamCount(-1, -1);
  if (teams <= 0) return 0;
  return ToMoney((own->sharedMoneyPool / teams) * nationalTvShare);
}

void CTeam::PayPlayerCompensation(const CPlayer* player) {
  if (!player) {
    if (g_trace_mode) TraceLog(QStringLiteral("Pay Player Compensation - Player -> NULL "));
    return;
  }
  // A player without a current contract has 0 seasons left, so nothing is added to the schedule
  // for him.
  ChargeCompensation(GetPlayerCompensationValue(player), SeasonsLeft(*player));
}

void CTeam::ChargeCompensation(qint32 value, int seasons) {
  // The charge runs for twice the seasons left, cut to the length of the schedule: 3 seasons fill
  // 6 entries, or 4 if the schedule holds only 4. Each entry takes the full value; it is not
  // divided among them.
  const int entries = std::min<qint64>(2LL * std::max(seasons, 0), compensationSchedule.size());
  for (int i = 0; i < entries; ++i)
    compensationSchedule[i] = ToMoney(static_cast<qint64>(compensationSchedule.at(i)) + value);
}

qint32 CTeam::GetPlayerCompensation() const {
  if (compensationSchedule.isEmpty()) {
    if (g_trace_mode) TraceLog(QStringLiteral("GetPlayerCompensation size 0"));
    return 0;
  }
  return compensationSchedule.first();
}

qint32 GetStaffReleaseCompensation(int personnelIndex) {
  const CPersonal* staff = GetPersonalByIndex(personnelIndex);
  // A quarter of the salary in whole numbers, so 50,001 gives 12,500; an index that finds nobody
  // gives 0.
  return staff ? staff->salary / 4 : 0;
}

qint32 CTeam::GetStaffPayroll() const {
  qint64 sum = 0;
  for (const CPersonal* staff : g_PersonalList)
    if (staff && staff->team == id) sum += staff->salary;
  return ToMoney(sum);
}

void CTeam::InitStaffBudget() {
  static const double kMarketFactors[] = {1.18, 1.2, 1.23, 1.3, 1.35, 1.4};
  const qint32 payroll = GetStaffPayroll();
  // The market picks the factor, and a market beyond the table keeps the plain payroll. A payroll
  // of 1,000,000 in market 2 gives 1,230,000, and 1,476,000 in a historical world, before the
  // final rounding.
  qint32 budget = market < std::size(kMarketFactors) ? ToMoney(payroll * kMarketFactors[market]) : payroll;
  if (IsHistoricalWorld()) budget = ToMoney(budget * kHistoricalStaffFactor);
  staffBudget = RoundMoneyAmount(budget, true);
}

quint16 CTeam::UpdateResultClass() {
  // At the season turn the table has been put into the history: judge the season that closed.
  const quint16 fifth = GetStandingFifth(seasonLine.Games() == 0);
  // The class moves at most one step from the previous one: a poor team that finishes in the top
  // fifth becomes average, not good. An unknown previous class leaves resultClass as it was. The
  // owner's goal moves with the class, and a lower number is the harder goal.
  switch (previousResultClass) {
    case kResultPoor:
      if (fifth <= 2) {
        resultClass = kResultAverage;
        // Leaving the poor class brings the goal down to 1 at the lowest; only the step up to good
        // can reach 0.
        if (ownerGoal > 1) --ownerGoal;
      } else {
        resultClass = kResultPoor;
      }
      break;
    case kResultAverage:
      if (fifth == 1) {
        resultClass = kResultGood;
        if (ownerGoal > kLowestGoal) --ownerGoal;
      } else if (fifth >= 4) {
        resultClass = kResultPoor;
        if (ownerGoal < kHighestGoal) ++ownerGoal;
      } else {
        resultClass = kResultAverage;
      }
      break;
    case kResultGood:
      if (fifth >= 3) {
        resultClass = kResultAverage;
        // A fall from good raises the goal to 3 at most; only a fall to poor can reach 4.
        if (ownerGoal < 3) ++ownerGoal;
      } else {
        resultClass = kResultGood;
      }
      break;
    default:
      break;
  }
  return resultClass;
}

quint16 CTeam::SetResultClassFromGoal() {
  // Goals 0 and 1 stand for good, 2 and 3 for average, 4 for poor. The result goes into
  // previousResultClass, the starting point of UpdateResultClass; resultClass itself is not
  // touched.
  previousResultClass = ownerGoal < 2 ? kResultGood : ownerGoal > 3 ? kResultPoor : kResultAverage;
  return previousResultClass;
}

void CTeam::UpdateSeasonBudgets() {
  const CLeague* own = GetLeagueByIndex(league);
  const CLeagueRules* rules = RulesOf(own);
  // Both result classes must be settled before this point, and the season's fees, expenses and
  // compensation must still be in place, since the sums below read them.
  const double factor = ClassFactor(previousResultClass, resultClass);
  const double budget = payrollBudget;
  const double staff = staffBudget;

  if (IsHistoricalWorld()) {
    if (!own) return;
    // A historical world starts from the league's base budget, and the staff budget keeps its
    // ratio to the payroll budget: with 10,000,000 and 1,000,000 before, a new payroll of
    // 12,000,000 gives staff 1,200,000.
    const qint32 payroll = ToMoney(own->basePayrollBudget * factor);
    // Without an old budget to scale by, the staff budget keeps its figure.
    const qint32 staffFigure = budget != 0.0 ? ToMoney(staff * payroll / budget) : staffBudget;
    payrollBudget = RoundMoneyAmount(payroll, true);
    staffBudget = RoundMoneyAmount(staffFigure, true);
    return;
  }

  double a = budget * factor;
  double b = staff * factor;
  const double cost =
      static_cast<double>(GetRemainingPayrollCost(true)) + GetPlayerCompensation() + transferFeesPaid + playerExpenses;
  const double gain = budget - cost + transferFeesReceived;

  CPersonal* owner = GetPersonalByIndex(GetOwnerIndex());
  double share = 0.3;
  if (owner) {
    share = OwnerShare(owner->financialPatience, gain > 0.0);
    // An exactly even result also lands here and, with a positive budget, costs the owner the
    // lowest penalty of 10 points.
    if (gain <= 0.0) LowerConfidence(owner, DeficitPenalty(ToMoney(-gain), budget));
  }
  // The gain is signed, so a deficit lowers the budget: a gain of -1,000,000 at patience 6 takes
  // off 250,000.
  a += share * gain;

  qint64 homeRevenue = 0;
  if (own) {
    homeRevenue += HomeRevenue(own->schedule, id);
    const CTournament* playoffs = own->GetPlayoffTournament(false);
    const CTournament* prePlayoffs = own->GetPlayoffTournament(true);
    if (playoffs) homeRevenue += HomeRevenue(playoffs->games, id);
    // The two look-ups can return the same tournament, whose home games must not be counted twice.
    if (prePlayoffs && prePlayoffs != playoffs) homeRevenue += HomeRevenue(prePlayoffs->games, id);
  }
  const double result = static_cast<double>(GetNationalTvRevenue()) + localTvRevenue + transferFeesReceived - cost +
                        static_cast<double>(homeRevenue);
  // Results within 5% of the old budget change nothing, and losses weigh more than profits: on a
  // budget of 10,000,000, a result of 1,500,000 multiplies by 1.03 and one of -1,500,000 by 0.85.
  if (result > 0.0) {
    if (result > 0.2 * budget)
      a *= 1.05;
    else if (result > 0.1 * budget)
      a *= 1.03;
    else if (result > 0.05 * budget)
      a *= 1.01;
  } else if (result < 0.0) {
    if (-result > 0.2 * budget)
      a *= 0.8;
    else if (-result > 0.1 * budget)
      a *= 0.85;
    else if (-result > 0.05 * budget)
      a *= 0.9;
  }

  const bool affiliate = HasParentTeam();
  const double payrollCost = GetSeasonPayrollCost();
  // A budget below the season's payroll cost is lifted to that cost, and the owner loses
  // confidence on top of any deficit penalty. With 10,000,000 against a cost of 11,500,000 he
  // loses 10 points; an excess of up to 10% costs none.
  if (payrollCost > a) {
    const qint32 over = ToMoney(payrollCost - a);
    if (over > 0.25 * a)
      LowerConfidence(owner, 20);
    else if (over > 0.2 * a)
      LowerConfidence(owner, 15);
    else if (over > 0.1 * a)
      LowerConfidence(owner, 10);
    a = payrollCost;
  }

  // The limits are whole amounts, so that 0.95 x 1,000,000 stays 950,000.
  a = RoundMoneyAmount(ToMoney(a), true);
  const qint32 cap = rules ? rules->salaryCap : 0;
  // This ceiling comes after the lift to the payroll cost, so it can bring the budget below that
  // cost again. A cap of 50,000,000 allows 70,000,000.
  a = std::min(a, std::round(cap > 0 ? 1.4 * cap : 1.05 * budget));
  // The staff budget moves by at most 5% a season, so a class factor of 1.1 has the effect of 1.05
  // here.
  b = std::min(std::max(b, std::round(0.95 * staff)), std::round(1.05 * staff));
  b = RoundMoneyAmount(ToMoney(b), true);
  if (!affiliate) {
    const qint32 floor = rules ? rules->salaryFloor : 0;
    // The floor is applied last and therefore wins over the ceiling; a salary floor of 40,000,000
    // gives at least 50,000,000. Teams with a parent team are exempt.
    a = std::max(a, std::round(floor > 0 ? 1.25 * floor : 0.95 * budget));
  }
  payrollBudget = ToMoney(a);
  staffBudget = ToMoney(b);
}

void CTeam::CloseMonthAccounts() { BookPendingPayments(); }
