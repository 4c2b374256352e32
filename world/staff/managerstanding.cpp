/*
 * Resolves a manager's team and owner, and turns confidence and contract length into figures for
 * display.
 */
#include "world/staff/managerstanding.h"

#include "world/records/store/worldlists.h"
#include "world/staff/personal.h"
#include "world/teams/team.h"

ManagerStanding GetManagerStanding(const CPersonal* manager) {
  ManagerStanding standing;
  if (!manager) return standing;
  standing.team = GetTeamByIndex(manager->team);
  if (standing.team) standing.owner = GetPersonalByIndex(standing.team->GetOwnerIndex());
  return standing;
}

// Whole-number division, then clamped: 4 gives 0 and is lifted to 1, 57 gives 11, 100 gives 20.
int JobSecurityStep(int confidence) { return qBound(1, confidence / 5, 20); }

int ContractExpirySeason(const CPersonal& manager, int season) {
  return manager.contractYears == 0 ? -1 : season + manager.contractYears;
}
