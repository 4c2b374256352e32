/*
 * Keeps the state a staff record carries itself: attributes, season records, job history, farm
 * control, training schedules, turn password and shortlist. Job history and farm control are flat
 * integer lists cut into fixed-size rows, so their methods work by offset and depend on the order
 * in which values were appended. Season records and job entries grow at the end, which is why
 * lookups for the newest start there. The current season and date come from g_WorldState, and the
 * methods that read it also handle its absence.
 */
#include "world/staff/personal.h"

#include "world/players/player.h"
#include "world/records/base/trace.h"
#include "world/records/store/worldlists.h"
#include "world/records/store/worldstate.h"
#include "world/staff/password.h"
#include "world/teams/team.h"

namespace {
// Offsets inside one job-history entry, after team (0) and salary (1). They must agree with the
// order in which AddJobHistoryEntry appends.
constexpr int kJobStartYear = 2, kJobStartMonth = 3, kJobStartDay = 4;
constexpr int kJobEndYear = 5, kJobEndMonth = 6, kJobEndDay = 7;
}  // namespace

CPersonal::CPersonal() {
  birthDate = QDate(1970, 1, 1);
  // Nations, birth city and team links keep the person base's "none" values.
  contentment = 50;
  role = kRolePlayer;  // no staff role until the creator gives one
}

// The season records are owned through raw pointers; the deleted copy operations keep two objects
// from freeing the same ones.
CPersonal::~CPersonal() { qDeleteAll(seasonRecords); }

quint16 CPersonal::GetAttributeValue(int code) const {
  quint16 value = 0;
  switch (code) {
    case kAttrNegotiating:
      value = negotiatingSkill;
      break;
    case kAttrPlayerManagement:
      value = playerManagement;
      break;
    case kAttrScoutingAbilities:
      value = scoutAbilities;
      break;
    case kAttrScoutingPotentials:
      value = scoutPotential;
      break;
    case kAttrCoachingForwards:
      value = coachOffence;
      break;
    case kAttrCoachingDefence:
      value = coachDefence;
      break;
    case kAttrCoachingGoalies:
      value = coachGoalies;
      break;
    case kAttrCoachingProspects:
      value = coachProspects;
      break;
    case kAttrDefenseTraining:
      value = defensiveSkills;
      break;
    case kAttrOffenseTraining:
      value = offensiveSkills;
      break;
    case kAttrPhysicalTraining:
      value = physicalTraining;
      break;
    default:
      return 0;
  }
  // The marker for a missing skill must not leak out as a huge rating, so it reads as 1. A stored
  // 0 is returned as 0, the same as an unknown code.
  if (value == kNoSkill) {
    if (g_trace_mode) TraceLog(QStringLiteral("GetAttributeValue -> No Skill"));
    return 1;
  }
  return value;
}

// The list receives the record pointers themselves, which stay owned by this object; whatever the
// caller had in the list is dropped.
void CPersonal::GetSeasonRecords(QList<CoachRecordLine*>& out, qint32 league, quint16 recordType,
                                 qint32 tournament) const {
  out.clear();
  for (int i = seasonRecords.size() - 1; i >= 0; --i) {
    CoachRecordLine* line = seasonRecords.at(i);
    if (!line || line->recordType != recordType) continue;
    if (league != -1 && line->league != league) continue;
    if (tournament != -1 && line->tournament != tournament) continue;
    out.append(line);
  }
}

CoachRecordLine* CPersonal::FindSeasonRecord(qint32 league, qint32 tournament, qint32 team, quint16 recordType,
                                             qint32 season) const {
  // The world state is needed only to resolve -1; a lookup with an explicit season works without
  // it.
  if (season == -1) {
    if (!g_WorldState) {
      if (g_trace_mode) TraceLog(QStringLiteral("FindSeasonRecord - Sim -> NULL"));
      return nullptr;
    }
    season = g_WorldState->Season;
  }
  for (int i = seasonRecords.size() - 1; i >= 0; --i) {
    CoachRecordLine* line = seasonRecords.at(i);
    if (!line || line->recordType != recordType || line->season != season) continue;
    // League records all carry tournament -1: with a league given, -1 names no tournament
    // (else every league's record would match); with neither, any league record matches.
    bool competition = false;
    if (tournament != -1) {
      // Either key is enough: for league 4 and tournament 9, a record of league 4 with tournament
      // -1 matches, and so does one of league 8 with tournament 9.
      competition = line->league == league || line->tournament == tournament;
    } else if (league == -1) {
      competition = line->tournament == -1;
    } else {
      competition = line->league == league;
    }
    if (!competition) continue;
    if (team != -1 && line->team != team) continue;
    return line;
  }
  return nullptr;
}

void CPersonal::AddJobHistoryEntry(qint32 team, qint32 salary, qint32 year, qint32 month, qint32 day) {
  // The three trailing -1 values are the end date and mark the job as still open until
  // CloseLastJobHistoryEntry fills them.
  jobHistory << team << salary << year << month << day << -1 << -1 << -1;
  ++jobHistoryCount;
}

void CPersonal::CloseLastJobHistoryEntry() {
  if (jobHistory.size() < kJobHistoryFields) return;
  if (!g_WorldState) {
    if (g_trace_mode) TraceLog(QStringLiteral("CloseLastJobHistoryEntry - Sim -> NULL"));
    return;
  }
  // Start of the newest entry: with 16 values, two entries of eight, base is 8 and the end year
  // sits at 13. Closing again overwrites the earlier end date.
  const int base = jobHistory.size() - kJobHistoryFields;
  jobHistory[base + kJobEndYear] = g_WorldState->Date.year();
  jobHistory[base + kJobEndMonth] = g_WorldState->Date.month();
  jobHistory[base + kJobEndDay] = g_WorldState->Date.day();
}

bool CPersonal::LeftTeamRecently(qint32 teamId) const {
  constexpr int kRecentJobYears = 5;
  const int year = g_WorldState ? g_WorldState->Date.year() : 0;
  for (int base = 0; base + kJobHistoryFields <= jobHistory.size(); base += kJobHistoryFields) {
    if (jobHistory.at(base) != teamId) continue;
    const qint32 endYear = jobHistory.at(base + kJobEndYear);
    // In 2010 an end year of 2005 counts and 2004 does not. The test for endYear >= 0 keeps open
    // jobs out even when year is 0 for want of a world state, where -1 would pass the second test.
    // In that case every closed job with the team counts.
    if (endYear >= 0 && endYear >= year - kRecentJobYears) return true;
  }
  return false;
}

void CPersonal::SetLastJobTeam(qint32 team) {
  if (jobHistory.size() < kJobHistoryFields) return;
  jobHistory[jobHistory.size() - kJobHistoryFields] = team;
}

QDate CPersonal::GetLastHireDate() const {
  QDate latest;
  for (int base = 0; base + kJobHistoryFields <= jobHistory.size(); base += kJobHistoryFields) {
    const QDate start(jobHistory.at(base + kJobStartYear), jobHistory.at(base + kJobStartMonth),
                      jobHistory.at(base + kJobStartDay));
    // Entries with an incomplete start give an invalid QDate and are passed over. All entries are
    // compared, so the result does not depend on their order.
    if (start.isValid() && (!latest.isValid() || start > latest)) latest = start;
  }
  return latest;
}

void CPersonal::SetFarmControl(int row, int area, int value) {
  // The extra 1 skips the team id at the head of the row: with nine values per row, row 2 and area
  // 3 give 18 + 3 + 1 = 22. Writes outside the existing rows are ignored; rows are made by
  // ResetTeamRelationTable.
  const int entry = row * kFarmControlRowSize + area + 1;
  if (row < 0 || area < 0 || area >= kManagementAreaCount || entry >= farmControl.size()) return;
  farmControl[entry] = static_cast<quint16>(value & 0xff);
}

bool CPersonal::GetFarmControl(int row, int area) const {
  const int entry = row * kFarmControlRowSize + area + 1;
  if (row < 0 || area < 0 || area >= kManagementAreaCount || entry >= farmControl.size()) return false;
  return farmControl.at(entry) != 0;
}

// Finds the row by team id, since row numbers follow the team list. A team without a row reads as
// not self-managed.
bool CPersonal::IsFarmAreaSelfManaged(qint32 teamId, int area) const {
  for (int row = 0; row * kFarmControlRowSize < farmControl.size(); ++row) {
    if (farmControl.at(row * kFarmControlRowSize) == teamId) return GetFarmControl(row, area);
  }
  return false;
}

void CPersonal::ResetTeamRelationTable() {
  // Cleared before the team lookup, so a person without a team ends with an empty table. Flags set
  // earlier are lost, not carried over.
  farmControl.clear();
  const CTeam* own = GetTeamByIndex(team);
  if (!own) return;
  for (const CTeam* other : g_TeamList) {
    if (!other) continue;
    for (qint32 parent : other->parentTeams) {
      if (parent != own->id) continue;
      farmControl.append(static_cast<quint16>(other->id));
      for (int area = 0; area < kManagementAreaCount; ++area) farmControl.append(0);
      // One row per team, even if it names the same parent twice.
      break;
    }
  }
}

// The pointer leads into the vector's storage, so it must not be kept across AddTrainingSchedule,
// whose append may move the elements.
CTrainingSchedule* CPersonal::GetTrainingSchedule(int index) {
  return (index >= 0 && index < trainingSchedules.size()) ? &trainingSchedules[index] : nullptr;
}

void CPersonal::AddTrainingSchedule(const QString& name, int offensiveSkill, int offensiveMental, int defensiveSkill,
                                    int defensiveMental, int goalieSkill, int goalieMental) {
  CTrainingSchedule schedule;
  schedule.name = name;
  schedule.focus[CTrainingSchedule::kOffensiveMental] = static_cast<quint16>(offensiveMental);
  schedule.focus[CTrainingSchedule::kOffensiveSkill] = static_cast<quint16>(offensiveSkill);
  schedule.focus[CTrainingSchedule::kDefensiveMental] = static_cast<quint16>(defensiveMental);
  schedule.focus[CTrainingSchedule::kDefensiveSkill] = static_cast<quint16>(defensiveSkill);
  schedule.focus[CTrainingSchedule::kGoalieMental] = static_cast<quint16>(goalieMental);
  schedule.focus[CTrainingSchedule::kGoalieSkill] = static_cast<quint16>(goalieSkill);
  // Taken before the append, so the size is the position the schedule is about to get: 0 for the
  // first.
  schedule.index = trainingSchedules.size();
  trainingSchedules.append(schedule);
}

// Appends without clearing, so a second call would add the whole set again.
void CPersonal::AddStandardTrainingSchedules() {
  // Weights in the argument order: offensive skill, offensive mental, defensive skill,
  // defensive mental, goalie skill, goalie mental.
  static const struct {
    const char* name;
    // The first-named focus weighs 2 and the second 1: "Offensive Skill / Defensive Skill" has
    // w[0] = 2 and w[2] = 1.
    int weights[CTrainingSchedule::kFocusCount];
  } standard[] = {
      {"Offensive Skill / Offensive Mental", {2, 1, 0, 0, 0, 0}},
      {"Offensive Skill / Defensive Skill", {2, 0, 1, 0, 0, 0}},
      {"Offensive Skill / Defensive Mental", {2, 0, 0, 1, 0, 0}},
      {"Offensive Mental / OffensiveSkill", {1, 2, 0, 0, 0, 0}},
      {"Offensive Mental / Defensive Skill", {0, 2, 1, 0, 0, 0}},
      {"Offensive Mental / Defensive Mental", {0, 2, 0, 1, 0, 0}},
      {"Defensive Skill / Defensive Mental", {0, 0, 2, 1, 0, 0}},
      {"Defensive Skill / Offensive Skill", {1, 0, 2, 0, 0, 0}},
      {"Defensive Skill / Offensive Mental", {0, 1, 2, 0, 0, 0}},
      {"Defensive Mental / Defensive Skill", {0, 0, 1, 2, 0, 0}},
      {"Defensive Mental / Offensive Skill", {1, 0, 0, 2, 0, 0}},
      {"Defensive Mental / Offensive Mental", {0, 1, 0, 2, 0, 0}},
      {"Goalie Skill / Goalie Mental", {0, 0, 0, 0, 2, 1}},
      {"Goalie Mental / Goalie Skill", {0, 0, 0, 0, 1, 2}},
  };
  for (const auto& s : standard) {
    const int* w = s.weights;
    AddTrainingSchedule(QString::fromLatin1(s.name), w[0], w[1], w[2], w[3], w[4], w[5]);
  }
}

void CPersonal::AssignTrainingScheduleCoach(int index, qint32 coachId) {
  CTrainingSchedule* chosen = GetTrainingSchedule(index);
  // Checked before anything is cleared, so a bad index leaves the coach on his present schedule.
  if (!chosen) return;
  for (CTrainingSchedule& schedule : trainingSchedules)
    if (schedule.assignedCoach == coachId) schedule.assignedCoach = kNoIndex;
  // Must follow the loop, which would otherwise take the coach off the chosen schedule as well.
  chosen->assignedCoach = coachId;
}

void CPersonal::SetPassword(const QString& plain) {
  password = TurnPassword::MakeStoredForm(plain);
  // An empty password gives an empty stored form, which also drops the flag and so lifts the
  // guard.
  hasPassword = !password.isEmpty();
}

bool CPersonal::CheckPassword(const QString& typed) const {
  // Without a guard any text is accepted and the costly hash is not run.
  return !IsPasswordGuarded() || TurnPassword::Matches(typed, password);
}

void CPersonal::UpgradePlainPassword() {
  // The form test makes repeated calls harmless, as a hash is not hashed again. hasPassword is
  // left as it was.
  if (!password.isEmpty() && !TurnPassword::IsStoredForm(password)) password = TurnPassword::MakeStoredForm(password);
}

bool CPersonal::IsOnShortList(qint32 playerId) const {
  // Compares person ids, not pointers, and steps over null entries.
  for (const CPlayer* player : shortList)
    if (player && player->id == playerId) return true;
  return false;
}
