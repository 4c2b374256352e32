// A team lets its head coach or general manager go and hires the successor.
#include <algorithm>

#include "world/records/base/money.h"
#include "world/records/base/random.h"
#include "world/records/store/worldevents.h"
#include "world/records/store/worldlists.h"
#include "world/records/store/worldstate.h"
#include "world/staff/coachrecordline.h"
#include "world/staff/personal.h"
#include "world/staff/stafftypes.h"
#include "world/teams/hiringchain.h"
#include "world/teams/team.h"

namespace {

constexpr quint16 kEasiestGoal = 4;
constexpr quint16 kFiredManagerStop = 2;

// A human manager who chose "Cannot be fired" keeps his job whatever the owner thinks.
bool IsProtected(const CPersonal& person) { return person.humanManager && !person.canBeFired; }

void HireHeadCoaches(CTeam* team) {
  RunHiringChain(team, [](CTeam& t) { return t.KiHireHeadCoach(); });
}

// His contract ends: no salary, no years, no team; the season record of his stint with the team
// marked and his job closed today.
void ReleaseFromTeam(CPersonal& person, const CTeam& team) {
  person.salary = 0;
  person.contractYears = 0;
  person.team = kNoIndex;
  if (CoachRecordLine* record = person.FindSeasonRecord(team.league, -1, team.id, kRecordRegularSeason, -1))
    record->dismissed = true;
  person.CloseLastJobHistoryEntry();
}

void RaiseGoal(CTeam& team) { team.ownerGoal = std::min<quint16>(team.ownerGoal + 1, kEasiestGoal); }

}  // namespace

void CTeam::DismissHeadCoach() {
  const qint32 coachIndex = headCoach;
  CPersonal* coach = GetPersonalByIndex(coachIndex);
  if (coach && !IsProtected(*coach)) {
    EmitWorldEvent(StaffDismissed{id, coach->id, false});
    RaiseGoal(*this);
    staffCompensation = ToMoney(static_cast<qint64>(staffCompensation) + GetStaffReleaseCompensation(coachIndex));
    ReleaseFromTeam(*coach, *this);
    headCoach = kNoIndex;
    HireHeadCoaches(this);
  }
  // The assistants may follow him out the door, also when he stays.
  QList<qint32> left;
  for (CPersonal* assistant : g_PersonalList) {
    if (!assistant || assistant->role != kRoleAssistantCoach || assistant->team != id) continue;
    if (1.0 + 100.0 * RandUnit() <= 50.0) {
      assistant->team = kNoIndex;
      assistant->salary = 0;
      left << assistant->id;
    }
  }
  // A computer-run club fills their posts with others, as when an assistant retires; a club
  // whose assistant it takes hires in turn.
  if (humanControlled) return;
  for (int i = 0; i < left.size(); ++i) {
    CTeam* next = KiHireAssistantCoach(false, left);
    RunHiringChain(next, [](CTeam& t) { return t.humanControlled ? nullptr : t.KiHireAssistantCoach(true); });
  }
}

void CTeam::DismissGeneralManager() {
  CPersonal* manager = GetPersonalByIndex(GetGmIndex());
  if (!manager || IsProtected(*manager)) return;
  if (humanControlled) {
    EmitWorldEvent(ManagerFired{id, manager->id});
    manager->simulationStop = kFiredManagerStop;
    humanControlled = false;
    manager->lastJobChangeDate = WorldDate();
  } else {
    EmitWorldEvent(StaffDismissed{id, manager->id, true});
  }
  RaiseGoal(*this);
  staffCompensation = ToMoney(static_cast<qint64>(staffCompensation) + GetStaffReleaseCompensation(GetGmIndex()));
  // A dismissal always leaves the next man an easier goal than the last.
  ownerGoal = ownerGoal <= 1 ? 2 : ownerGoal <= 3 ? 3 : ownerGoal;
  ReleaseFromTeam(*manager, *this);
  if (headCoach == manager->id) headCoach = kNoIndex;
  if (generalManager == manager->id) generalManager = kNoIndex;

  CTeam* poached = KiHireGeneralManager(false);
  RunHiringChain(poached, [](CTeam& t) { return t.KiHireGeneralManager(true); });
  if (manager->role == kRoleManagerAndCoach && headCoach == kNoIndex) HireHeadCoaches(this);
}
