#include "world/leagues/league.h"
#include "world/records/leaguerules.h"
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

qint32 CTeam::GetSalaryCap(bool /*taper*/, bool /*expand*/) const {
  const CLeague* own = GetLeagueByIndex(league);
  const CLeagueRules* rules = own ? GetRulesByIndex(own->rulesIndex) : nullptr;
  return rules && rules->salaryCap > 0 ? rules->salaryCap : 0;
}

quint16 CTeam::GetMaxContractLength(const CPlayer* player, bool /*byRosterSize*/, bool /*nextSeason*/) const {
  return player ? 10 : 0;
}
