/*
 * Builds staff lists by going through the personnel list, testing each member's present role and
 * then his season records. Both CollectStaffIndex overloads run through CollectByRecordTeam and
 * differ only in the team test they pass; the rankings list shares the role test but counts
 * records and ignores their teams.
 */
#include "world/leagues/staffindex.h"

#include "world/leagues/league.h"
#include "world/records/store/worldlists.h"
#include "world/staff/coachrecordline.h"
#include "world/staff/personal.h"
#include "world/staff/stafftypes.h"
#include "world/teams/team.h"

namespace {

template <class TeamCounts>
QList<CPersonal*> CollectByRecordTeam(StaffIndexView view, TeamCounts counts) {
  QList<CPersonal*> listed;
  for (CPersonal* staff : qAsConst(g_PersonalList)) {
    if (!staff || !IsStaffIndexRole(*staff, view)) continue;
    for (const CoachRecordLine* line : qAsConst(staff->seasonRecords)) {
      const CTeam* team = line ? GetTeamByIndex(line->team) : nullptr;
      if (team && counts(*team)) {
        listed << staff;
        // One matching record is enough; without the break, three of them would list him three
        // times.
        break;
      }
    }
  }
  return listed;
}

}  // namespace

bool IsStaffIndexRole(const CPersonal& staff, StaffIndexView view) {
  // The combined role passes in either view, so its holder can appear in both indexes.
  if (staff.role == kRoleManagerAndCoach) return true;
  return staff.role == (view == StaffIndexView::kGeneralManagers ? kRoleGeneralManager : kRoleHeadCoach);
}

QList<CPersonal*> CollectStaffIndex(const CLeague& league, StaffIndexView view) {
  return CollectByRecordTeam(view, [&league](const CTeam& team) { return team.league == league.id; });
}

QList<CPersonal*> CollectStaffIndex(const CTeam& team, StaffIndexView view) {
  return CollectByRecordTeam(view, [&team](const CTeam& other) { return other.id == team.id; });
}

QList<CPersonal*> CollectGmRankingStaff() {
  QList<CPersonal*> listed;
  for (CPersonal* staff : qAsConst(g_PersonalList)) {
    if (staff && IsStaffIndexRole(*staff, StaffIndexView::kGeneralManagers) && staff->seasonRecords.size() > 1)
      listed << staff;
  }
  // The human manager is added without the role or record-count test, so he is listed even in his
  // first season.
  CPersonal* human = g_CurrentManager != kNoManager ? GetPersonalByIndex(g_CurrentManager) : nullptr;
  if (human && !listed.contains(human)) listed << human;
  return listed;
}
