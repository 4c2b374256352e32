// The computer's answer to an offer sheet for a player whose rights it holds.
#include "world/leagues/league.h"
#include "world/players/player.h"
#include "world/records/contract.h"
#include "world/records/leaguerules.h"
#include "world/records/store/worldlists.h"
#include "world/teams/team.h"

bool CTeam::WantsToMatchOfferSheet(CPlayer* player, CContract* offer) {
  const CLeague* own = GetLeagueByIndex(league);
  if (!player || !offer || !own) return false;
  const qint64 salary = offer->GetAverageSalary(false);
  // Worth it: the sheet pays him no more than he is worth to this team.
  if (salary > player->CalcSalaryDemand(own, this, true, true, false)) return false;
  // Affordable: within the payroll room and, under a cap, within the room left below it.
  if (salary > GetPayrollRoom(true)) return false;
  const CLeagueRules* rules = RulesOf(own);
  if (rules && rules->salaryCap > 0) {
    const qint64 room = static_cast<qint64>(GetSalaryCap(true, true)) - compensationSchedule.value(0, 0) -
                        GetPayroll(true, true) - openOfferSalaries;
    if (salary > room) return false;
  }
  return true;
}
