#include "world/teams/staffcontracts.h"

#include "world/records/base/money.h"
#include "world/records/store/worldlists.h"
#include "world/staff/personal.h"
#include "world/staff/stafftypes.h"
#include "world/teams/staffindex.h"
#include "world/teams/team.h"

namespace {

void SetAreas(CPersonal& manager, bool lineup, bool tactics, bool training) {
  manager.controlFlags[kAreaLineup] = lineup;
  manager.controlFlags[kAreaRosterMoves] = true;
  manager.controlFlags[kAreaTransactions] = true;
  manager.controlFlags[kAreaTrades] = true;
  manager.controlFlags[kAreaTactics] = tactics;
  manager.controlFlags[kAreaTraining] = training;
}

// He can join the team: no human manager, free or already on it, and a salary.
bool CanHire(const CTeam& team, const CPersonal& staff, qint32 salary) {
  return !staff.humanManager && salary >= 0 && (staff.team == kNoIndex || staff.team == team.id);
}

bool CanRelease(const CTeam& team, const CPersonal& staff) { return !staff.humanManager && staff.team == team.id; }

}  // namespace

qint64 GetStaffMoneyLeft(const CTeam& team) {
  return static_cast<qint64>(team.staffBudget) - team.staffCompensation - team.GetStaffPayroll();
}

bool HireStaffMember(CTeam& team, CPersonal& staff, qint32 salary) {
  if (!CanHire(team, staff, salary)) return false;
  staff.team = team.id;
  staff.salary = salary;
  InvalidateStaffIndex();
  return true;
}

bool ReleaseStaffMember(CTeam& team, CPersonal& staff) {
  if (!CanRelease(team, staff)) return false;
  team.staffCompensation = ToMoney(static_cast<qint64>(team.staffCompensation) + GetStaffReleaseCompensation(staff.id));
  staff.team = kNoIndex;
  staff.salary = 0;
  if (team.headCoach == staff.id) team.headCoach = kNoIndex;
  if (team.generalManager == staff.id) team.generalManager = kNoIndex;
  InvalidateStaffIndex();
  return true;
}

bool HandOverToHeadCoach(CTeam& team, CPersonal& manager, CPersonal& coach, qint32 salary) {
  if (manager.team != team.id || &manager == &coach || !CanHire(team, coach, salary)) return false;
  if (manager.role == kRoleManagerAndCoach) {
    manager.role = kRoleGeneralManager;
  } else {
    CPersonal* previous = GetPersonalByIndex(team.headCoach);
    if (previous && previous != &manager && previous != &coach) ReleaseStaffMember(team, *previous);
  }
  SetAreas(manager, false, false, false);
  HireStaffMember(team, coach, salary);
  team.headCoach = coach.id;
  return true;
}

bool TakeOverHeadCoaching(CTeam& team, CPersonal& manager, CPersonal& coach) {
  if (manager.team != team.id || !ReleaseStaffMember(team, coach)) return false;
  if (manager.role == kRoleGeneralManager) manager.role = kRoleManagerAndCoach;
  team.headCoach = manager.id;
  SetAreas(manager, true, true, true);
  return true;
}
