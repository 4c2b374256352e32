// General-manager lookups the offer rules call, until the computer manager's own arrive.
#include "world/records/store/worldlists.h"
#include "world/staff/personal.h"
#include "world/staff/stafftypes.h"
#include "world/teams/team.h"

namespace {
bool IsStaffOf(const CPersonal* staff, qint32 teamId) { return staff && !staff->retired && staff->team == teamId; }
}  // namespace

// Tries the stored general manager, then the stored head coach, and scans the staff list only when
// neither index resolves. The scan returns the first unretired member of this team in a managing
// role, else kNoIndex.
qint32 CTeam::GetGmIndex() const {
  if (GetPersonalByIndex(generalManager)) return generalManager;
  if (GetPersonalByIndex(headCoach)) return headCoach;
  for (int index = 0; index < g_PersonalList.size(); ++index) {
    const CPersonal* staff = g_PersonalList.at(index);
    if (IsStaffOf(staff, id) && (staff->role == kRoleManagerAndCoach || staff->role == kRoleGeneralManager))
      return index;
  }
  return kNoIndex;
}
