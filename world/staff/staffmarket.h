#pragma once
#include <QList>

class CPersonal;
class CTeam;

// The staff market: staff members without a post who would take a job at a team, and when the
// human manager may offer one of them a contract.

// Every staff member in personnel-list order who has no team, is not retired, is no general
// manager or owner, would join the team's league (CPersonal::IsWillingToJoinLeague) and, unless
// `role` is -1, has that role. Empty for a missing team.
QList<CPersonal*> GetStaffMarket(const CTeam* team, int role);

// The staff member may leave for the team: he has no team or the team's own, or his team plays
// in a league less prestigious than the team's that is in its off-season.
bool MayJoinTeam(const CPersonal& staff, const CTeam& team);

// The manager may offer the staff member a contract: he runs a team, he is the only human
// manager or a commissioner, and the staff member does not work for his team but may join it
// (MayJoinTeam).
bool IsStaffHireOpen(const CPersonal& manager, const CPersonal& staff);

// A head coach hired into the team would push out no coach but the manager: the slot is empty or
// names the manager.
bool IsHeadCoachSlotOpen(const CTeam& team, const CPersonal& manager);
