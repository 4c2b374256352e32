/*
 * Changes the weights and the running coach of a team's training schedules, which are kept on the
 * head coach's record. Both setters go through EditableSchedule, which joins the permission check
 * with the lookup of coach and schedule. They write only once every check has passed, then
 * announce the head coach, not the manager, as edited.
 */
#include "world/staff/trainingedit.h"

#include "world/records/store/worldevents.h"
#include "world/records/store/worldlists.h"
#include "world/staff/personal.h"
#include "world/staff/stafftypes.h"
#include "world/teams/team.h"

namespace {
// The head coach's schedule that `manager` may edit; null where he may not or it does not exist.
CTrainingSchedule* EditableSchedule(const CPersonal* manager, const CTeam& team, int schedule, CPersonal*& coach) {
  // `coach` can be set even when the schedule is not found, so callers must test the returned
  // schedule.
  coach = MayManageTraining(manager, team) ? GetTrainingHeadCoach(team) : nullptr;
  return coach ? coach->GetTrainingSchedule(schedule) : nullptr;
}
}  // namespace

CPersonal* GetTrainingHeadCoach(const CTeam& team) { return GetPersonalByIndex(team.GetHeadCoachIndex()); }

bool MayManageTraining(const CPersonal* manager, const CTeam& team) {
  if (!manager) return false;
  // The kNoIndex test keeps a manager without a club from matching a team that has no valid id.
  return manager->commissioner || (manager->team != kNoIndex && manager->team == team.id);
}

QList<int> GetTrainingCoachCandidates(const CTeam& team) {
  QList<int> coaches;
  for (int index = 0; index < g_PersonalList.size(); ++index) {
    const CPersonal* staff = g_PersonalList.at(index);
    // Collects positions in g_PersonalList, not person ids.
    if (staff && staff->team == team.id && staff->role == kRoleAssistantCoach) coaches.append(index);
  }
  return coaches;
}

bool SetTrainingIntensity(const CPersonal* manager, const CTeam& team, int schedule, int intensity, int value) {
  // The weights are a fixed array of eight, so only 0 to 7 may be used as an index below.
  if (intensity < 0 || intensity >= CTrainingSchedule::kIntensityCount) return false;
  if (value < 0 || value > kMaxTrainingIntensity) return false;
  CPersonal* coach = nullptr;
  CTrainingSchedule* chosen = EditableSchedule(manager, team, schedule, coach);
  if (!chosen) return false;
  chosen->intensities[intensity] = static_cast<quint16>(value);
  EmitWorldEvent(StaffEdited{coach->id});
  return true;
}

bool AssignTrainingCoach(const CPersonal* manager, const CTeam& team, int schedule, int staffIndex) {
  CPersonal* coach = nullptr;
  if (!EditableSchedule(manager, team, schedule, coach)) return false;
  // Also guards the list access below: candidates are existing positions with a record behind
  // them.
  if (!GetTrainingCoachCandidates(team).contains(staffIndex)) return false;
  // The schedule keeps a person id, so the list position is translated first.
  coach->AssignTrainingScheduleCoach(schedule, g_PersonalList.at(staffIndex)->id);
  EmitWorldEvent(StaffEdited{coach->id});
  return true;
}
