// Daily league upkeep that the day advance calls.
#include "world/leagues/league.h"
#include "world/leagues/tournament.h"
#include "world/records/leaguerules.h"
#include "world/records/store/worldlists.h"

namespace {
constexpr double kGameDaysSeason = 210.0;  // October to April
}  // namespace

double CLeague::GetGamesPerDay() const {
  const CLeagueRules* rules = GetRulesByIndex(rulesIndex);
  return rules ? rules->regularSeasonGames / kGameDaysSeason : 0.0;
}

void CLeague::UpdateAverageBudget() {
  const qint32 average = GetAveragePayrollBudget();
  if (average > 0) basePayrollBudget = average;
}
