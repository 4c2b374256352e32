#include "world/records/store/worldlists.h"
#include "world/staff/personal.h"
#include "world/teams/team.h"

CPersonal* CTeam::GetBestCoach(quint16 group) const {
  quint16 CPersonal::*value = nullptr;
  switch (group) {
    case 0:
      value = &CPersonal::coachGoalies;
      break;
    case 1:
      value = &CPersonal::coachDefence;
      break;
    case 2:
      value = &CPersonal::coachOffence;
      break;
    default:
      return nullptr;
  }
  CPersonal* best = nullptr;
  quint16 bestValue = 0;
  for (CPersonal* staff : g_PersonalList) {
    if (staff && staff->team == id && staff->*value > bestValue) {
      best = staff;
      bestValue = staff->*value;
    }
  }
  return best;
}

qint32 CTeam::GetGeneralManagerIndex() const {
  if (jobOffered) return kNoIndex;
  for (int index = 0; index < g_PersonalList.size(); ++index) {
    const CPersonal* staff = g_PersonalList.at(index);
    if (staff && !staff->retired && staff->active && staff->team == id &&
        (staff->role == kRoleManagerAndCoach || staff->role == kRoleGeneralManager))
      return index;
  }
  return kNoIndex;
}
