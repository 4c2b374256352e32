// What a player is worth to a team on the star scale, as the trade engine compares players.
#include <QString>
#include <algorithm>
#include <cmath>

#include "world/leagues/league.h"
#include "world/players/player.h"
#include "world/records/base/trace.h"
#include "world/records/leaguerules.h"
#include "world/records/store/worldlists.h"
#include "world/records/store/worldstate.h"
#include "world/teams/team.h"

namespace {

// Applied to a goalie's salary before it is matched to a level, so a goalie on 1,000,000 is judged
// as if he earned 1,300,000.
constexpr double kGoalieSalaryWeight = 1.3;

// The star level a yearly salary buys in the league: 4 below the poor salary up to 9 from the
// star salary.
int SalaryLevel(const CLeague& league, qint64 salary) {
  const qint64 poor = league.financeValues[CLeague::kSalaryPoorSlot];
  const qint64 average = league.financeValues[CLeague::kSalaryAverageSlot];
  const qint64 good = league.financeValues[CLeague::kSalaryGoodSlot];
  const qint64 star = league.financeValues[CLeague::kSalaryStarSlot];
  if (salary >= star) return 9;
  // Level 8 begins halfway between good and star: with 2,000,000 and 4,000,000 it takes 3,000,000.
  if (salary >= (star + good) / 2) return 8;
  if (salary >= good) return 7;
  if (salary >= average) return 6;
  if (salary >= poor) return 5;
  return 4;
}

// The upside share of the potential still to come by age.
double UpsideShare(int age) {
  if (age <= 20) return 0.9;
  if (age <= 23) return 0.8;
  if (age <= 25) return 0.6;
  return 0.0;
}

}  // namespace

// Starts from the ability as `viewer` estimates it, then corrects it in turn for contract, age
// limit, free agency, injury, franchise and upside. The corrections simply add up, and the result
// is not clamped to the star scale.
double CPlayer::GetTeamValue(const CTeam* team, const CTeam* viewer) const {
  if (!team) {
    if (g_trace_mode) TraceLog(QStringLiteral("Get Team Value - Team -> NULL"));
    return 0.0;
  }
  const CLeague* league = GetLeagueByIndex(team->league);
  const CLeagueRules* rules = RulesOf(league);
  if (!league && g_trace_mode) TraceLog(QStringLiteral("Get Team Value - Team -> No League"));

  const double ability = GetEstimatedAbility(viewer);
  const double potentialEstimate = GetEstimatedPotential(viewer);
  const int age = GetAge();
  double value = ability;

  const CContract* contract = GetContract(false, false);
  const quint16 yearsLeft = contract ? contract->GetYearsRemaining() : 0;
  if (contract && league) {
    qint64 salary = contract->GetAverageSalary(false);
    if (position == kPositionGoalie) salary = static_cast<qint64>(std::trunc(salary * kGoalieSalaryWeight));
    // The level is at least 4, so the division by it below cannot meet zero.
    const int level = SalaryLevel(*league, salary);
    // A player better than his pay gains by years left, at most 1.0: ability 7 at level 5 with
    // four years gives 4 x 2 x 0.05 = 0.4.
    if (ability > level)
      value = ability + std::min(1.0, yearsLeft * (ability - level) * 0.05);
    else if (ability < level)
      value = ability - (yearsLeft / 12.0 + ability / level * 1.25);
  }

  if (rules && g_WorldState) {
    // Counts calendar years only: born in 2004, he is 20 throughout season 2024, whatever his
    // birthday.
    const int seasonAge = g_WorldState->Season - birthDate.year();
    if (rules->maximumAge == seasonAge)
      value -= rules->ageCutoffFlag ? 1.0 : 0.75;
    else if (rules->maximumAge == seasonAge + 1)
      value -= 1.0;
  }

  if (contract && yearsLeft == 1 && unrestrictedFreeAgent) value -= 0.25;

  if (injury != kNoInjury) {
    // Exactly 28 days still cost nothing, and exactly 84 cost 0.25.
    if (injuryDaysLeft > 84)
      value -= 0.75;
    else if (injuryDaysLeft > 28)
      value -= 0.25;
  }

  if (team->id != franchiseTeamId) value -= age >= 20 ? 0.2 : 0.1;

  const double upside = potentialEstimate - ability;
  // At 22, ability 5 with potential 8 adds 3 x 0.8 = 2.4; an estimate below the ability takes
  // nothing away.
  if (upside > 0.0) value += upside * UpsideShare(age);
  return value;
}
