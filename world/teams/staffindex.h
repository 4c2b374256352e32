#pragma once
#include <functional>

#include "world/records/store/fwd.h"

// While a StaffIndexScope is open (today's games hold one), the staff of a team, and the people
// whose job history names a team, are looked up in an index built at the first lookup instead of
// walking the whole staff list. Hires, dismissals, departures and job offers (their world events)
// drop the index, as does InvalidateStaffIndex; staff appended to the list after the build are
// visited at every lookup. Visitors test the fields themselves: a visited person may have left.
class StaffIndexScope {
 public:
  StaffIndexScope();
  ~StaffIndexScope();
  StaffIndexScope(const StaffIndexScope&) = delete;
  StaffIndexScope& operator=(const StaffIndexScope&) = delete;
};

// Drops the index of the open scope; it is built again at the next lookup.
void InvalidateStaffIndex();

// Calls `visit` with the list index and the record of every person who may be on the team's
// staff, in staff-list order, until it returns false. Outside a scope: every person of the list.
void VisitTeamStaff(qint32 teamId, const std::function<bool(qint32, CPersonal&)>& visit);

// The same for the people whose job history may name the team.
void VisitJobHistoryStaff(qint32 teamId, const std::function<bool(qint32, CPersonal&)>& visit);

// CTeam::GetOwnerIndex through the index: the first person of the list who is the team's owner;
// kNoIndex when none.
qint32 FindTeamOwnerIndex(const CTeam& team);

// Test seam: with verification on, every lookup within a scope also walks the whole list and
// counts each person of that team (or history) the index missed.
void SetStaffIndexVerification(bool on);
int StaffIndexMisses();
