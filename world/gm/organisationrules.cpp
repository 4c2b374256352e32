#include "world/records/store/worldlists.h"
#include "world/staff/personal.h"
#include "world/staff/stafftypes.h"
#include "world/teams/team.h"

qint32 CTeam::GetAssistantCoachIndex() const {
  for (int index = 0; index < g_PersonalList.size(); ++index) {
    const CPersonal* staff = g_PersonalList.at(index);
    if (staff && staff->team == id && staff->role == kRoleAssistantCoach) return index;
  }
  return kNoIndex;
}

qint32 CTeam::GetOwnerIndex() const {
  for (int index = 0; index < g_PersonalList.size(); ++index) {
    const CPersonal* staff = g_PersonalList.at(index);
    if (staff && staff->team == id && staff->role == kRoleOwner) return index;
  }
  return kNoIndex;
}

quint16 CTeam::GetMaxContractLength(const CPlayer* player, bool /*byRosterSize*/, bool /*nextSeason*/) const {
  return player ? 10 : 0;
}
