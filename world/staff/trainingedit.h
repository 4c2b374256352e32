#pragma once
#include <QList>
#include <QtGlobal>

#include "world/records/store/fwd.h"

// Edits of a team's training schedules, the list kept by its head coach (CTeam::GetHeadCoachIndex),
// on a human manager's word. Each says StaffEdited for the head coach once; where it answers
// false nothing changed and nothing was said.

constexpr int kMaxTrainingIntensity = 10;

// The staff record whose training schedules the team follows; null without a head coach.
CPersonal* GetTrainingHeadCoach(const CTeam& team);
// Whether `manager` may change the team's training: his own club, or any club as a commissioner.
bool MayManageTraining(const CPersonal* manager, const CTeam& team);
// The staff indexes of the team's assistant coaches, in staff-list order: who may run a schedule.
QList<int> GetTrainingCoachCandidates(const CTeam& team);

// Sets weight `intensity` (CTrainingSchedule::Intensity) of the head coach's schedule at
// `schedule` to `value` (0..kMaxTrainingIntensity). False for a manager who may not, a team
// without a head coach, or an index or value out of range.
bool SetTrainingIntensity(const CPersonal* manager, const CTeam& team, int schedule, int intensity, int value);
// Makes the staff member at `staffIndex`, one of GetTrainingCoachCandidates, run the head coach's
// schedule at `schedule`; he leaves any other schedule of that list. False for a manager who may
// not, a team without a head coach, a schedule out of range or another staff member.
bool AssignTrainingCoach(const CPersonal* manager, const CTeam& team, int schedule, int staffIndex);
