/*
 * Finds staff of one club by walking VisitTeamStaff: the strongest coach for one group, for three
 * groups in a single pass, or the general manager. A GeneralManagerMemo runs the manager search
 * once in its constructor; while it is the innermost memo, GetGeneralManagerIndex answers for that
 * club from two file-level variables. Each memo saves the previous pair and puts it back, so memos
 * must end in the reverse order of their creation.
 */
#include "world/records/store/worldlists.h"
#include "world/staff/personal.h"
#include "world/teams/staffindex.h"
#include "world/teams/staffmemo.h"
#include "world/teams/team.h"

namespace {
// The club of the innermost general-manager memo and the index it holds.
const CTeam* g_memoTeam = nullptr;
qint32 g_memoIndex = kNoIndex;
}  // namespace

GeneralManagerMemo::GeneralManagerMemo(const CTeam& team) : m_previousTeam(g_memoTeam), m_previousIndex(g_memoIndex) {
  // Cleared before the lookup, so that a memo nested inside another for the same club searches the
  // staff again instead of copying the outer answer.
  g_memoTeam = nullptr;
  g_memoIndex = team.GetGeneralManagerIndex();
  g_memoTeam = &team;
}

GeneralManagerMemo::~GeneralManagerMemo() {
  g_memoTeam = m_previousTeam;
  g_memoIndex = m_previousIndex;
}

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
  // Starting at 0 with a strict comparison means a value of 0 is never chosen, and the first
  // person visited wins a tie.
  quint16 bestValue = 0;
  VisitTeamStaff(id, [&](qint32, CPersonal& staff) {
    if (staff.team == id && staff.*value > bestValue) {
      best = &staff;
      bestValue = staff.*value;
    }
    return true;
  });
  return best;
}

void CTeam::GetBestCoaches(CPersonal* (&best)[kCoachGroupCount]) const {
  static constexpr quint16 CPersonal::*kValues[kCoachGroupCount] = {&CPersonal::coachGoalies, &CPersonal::coachDefence,
                                                                    &CPersonal::coachOffence};
  quint16 bestValues[kCoachGroupCount] = {};
  for (CPersonal*& coach : best) coach = nullptr;
  VisitTeamStaff(id, [&](qint32, CPersonal& staff) {
    if (staff.team != id) return true;
    for (int group = 0; group < kCoachGroupCount; ++group) {
      if (staff.*kValues[group] > bestValues[group]) {
        best[group] = &staff;
        bestValues[group] = staff.*kValues[group];
      }
    }
    return true;
  });
}

qint32 CTeam::GetGeneralManagerIndex() const {
  // Tested before jobOffered, so a change of staff or of the offer shows only once the memo is
  // gone.
  if (g_memoTeam == this) return g_memoIndex;
  if (jobOffered) return kNoIndex;
  qint32 found = kNoIndex;
  VisitTeamStaff(id, [&](qint32 index, const CPersonal& staff) {
    if (staff.retired || !staff.active || staff.team != id ||
        (staff.role != kRoleManagerAndCoach && staff.role != kRoleGeneralManager))
      return true;
    found = index;
    return false;
  });
  return found;
}
