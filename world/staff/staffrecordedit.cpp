/*
 * Turns a staff record into editable values and writes them back. ReadStaffEdits clamps the
 * numbers it reads to the limits that IsValid tests, and SaveStaffEdits runs that test before its
 * first write, so a refusal leaves the record as it was. A change of team goes through Move, which
 * uses Release and FreePost to keep the person's team and the posts named on the teams in step.
 */
#include "world/staff/staffrecordedit.h"

#include "world/records/geography.h"
#include "world/records/names.h"
#include "world/records/store/worldevents.h"
#include "world/records/store/worldlists.h"
#include "world/records/store/worldstate.h"
#include "world/staff/coachrecordline.h"
#include "world/staff/personal.h"
#include "world/staff/stafftypes.h"
#include "world/teams/team.h"

namespace {

constexpr quint16 kMaxTactic = 4;
constexpr quint16 kMaxPlayerPreference = 7;
constexpr quint16 kMaxPercent = 100;
constexpr quint16 kMinAttribute = 1;
constexpr quint16 kMaxAttribute = 20;

// The twelve attributes, each with its field in the edits.
struct AttributeField {
  quint16 CPersonal::*record;
  quint16 StaffRecordEdits::*edit;
};
// Reading, checking and writing all loop over this table, so an attribute added here is covered by
// all three and one left out is handled by none.
const AttributeField kAttributeFields[] = {
    {&CPersonal::patience, &StaffRecordEdits::patience},
    {&CPersonal::negotiatingSkill, &StaffRecordEdits::negotiatingSkill},
    {&CPersonal::playerManagement, &StaffRecordEdits::playerManagement},
    {&CPersonal::coachOffence, &StaffRecordEdits::coachOffence},
    {&CPersonal::coachDefence, &StaffRecordEdits::coachDefence},
    {&CPersonal::coachGoalies, &StaffRecordEdits::coachGoalies},
    {&CPersonal::coachProspects, &StaffRecordEdits::coachProspects},
    {&CPersonal::defensiveSkills, &StaffRecordEdits::defensiveSkills},
    {&CPersonal::offensiveSkills, &StaffRecordEdits::offensiveSkills},
    {&CPersonal::physicalTraining, &StaffRecordEdits::physicalTraining},
    {&CPersonal::scoutAbilities, &StaffRecordEdits::scoutAbilities},
    {&CPersonal::scoutPotential, &StaffRecordEdits::scoutPotential},
};

bool IsAttribute(quint16 value) { return value >= kMinAttribute && value <= kMaxAttribute; }
// Clamps for reading, where IsAttribute refuses for saving: a stored 0 is read as 1 and a stored
// 9999 as 20.
quint16 Attribute(quint16 value) { return qBound(kMinAttribute, value, kMaxAttribute); }

bool IsValid(const StaffRecordEdits& e) {
  if (!e.birthDate.isValid() || e.contentment > kMaxPercent || e.reputation > kMaxPercent) return false;
  if (e.salary < 0 || e.salary > kMaxEditedSalary || e.contractYears > kMaxEditedContractYears) return false;
  if (e.tactic > kMaxTactic || e.playerPreference > kMaxPlayerPreference) return false;
  // kNoIndex means a free agent and passes; any other index must name a team.
  if (e.team != kNoIndex && !GetTeamByIndex(e.team)) return false;
  for (const AttributeField& a : kAttributeFields)
    if (!IsAttribute(e.*a.edit)) return false;
  return true;
}

// Both posts are tested, since one person may hold the two at once.
void ClearPosts(CTeam& team, qint32 personId) {
  if (team.headCoach == personId) team.headCoach = kNoIndex;
  if (team.generalManager == personId) team.generalManager = kNoIndex;
}

// He is out of the team: its posts that he holds emptied, no salary or contract, the fired mark on
// his regular-season record of the season there (when he has one) and his job closed today.
void Release(CPersonal& person, CTeam& team) {
  // The posts and the season record are found through `team`, not through person.team, so clearing
  // the person's own team first does no harm.
  ClearPosts(team, person.id);
  person.team = kNoIndex;
  person.salary = 0;
  person.contractYears = 0;
  if (CoachRecordLine* record = person.FindSeasonRecord(team.league, -1, team.id, kRecordRegularSeason, -1))
    record->dismissed = true;
  person.CloseLastJobHistoryEntry();
}

// The holder of a post of `team` goes to make room for `mover`. A post that names someone who
// has left the team already is only emptied.
void FreePost(qint32 holderIndex, CTeam& team, const CPersonal& mover) {
  CPersonal* holder = GetPersonalByIndex(holderIndex);
  // When the post already names the mover he must not be released; Move then simply writes his id
  // there again.
  if (!holder || holder == &mover) return;
  // A full Release here would wipe the salary and contract he now has with another team and close
  // his job there.
  if (holder->team == team.id)
    Release(*holder, team);
  else
    ClearPosts(team, holder->id);
}

void Move(CPersonal& person, CTeam* target, qint32 salary, quint16 contractYears) {
  // Leaving comes before the new job is added at the end: Release closes the last history entry,
  // which would otherwise be the new one.
  if (CTeam* old = GetTeamByIndex(person.team)) Release(person, *old);
  // Matters when person.team names no team: Release is then skipped, and the stale index would
  // stay on a person who becomes a free agent.
  person.team = kNoIndex;
  if (!target) return;
  // A general manager takes one post and a manager who also coaches takes both; other roles join
  // without one. If a single person holds both posts of the target, the first FreePost empties
  // both.
  if (person.role == kRoleManagerAndCoach || person.role == kRoleGeneralManager) {
    FreePost(target->generalManager, *target, person);
    target->generalManager = person.id;
  }
  if (person.role == kRoleManagerAndCoach) {
    FreePost(target->headCoach, *target, person);
    target->headCoach = person.id;
  }
  person.team = target->id;
  person.salary = salary;
  person.contractYears = contractYears;
  const QDate today = WorldDate();
  person.AddJobHistoryEntry(target->id, salary, today.year(), today.month(), today.day());
}

}  // namespace

// An empty birth city means none was found, and saving it back keeps the stored one. The birth
// date is copied unclamped, so an invalid one makes a later save fail.
StaffRecordEdits ReadStaffEdits(const CPersonal& s) {
  StaffRecordEdits e;
  e.firstName = s.GetFirstName();
  e.lastName = s.GetLastName();
  e.nickName = s.GetThirdName();
  if (const CCity* city = s.GetBirthCityIndex() >= 0 ? GetCityByIndex(s.GetBirthCityIndex()) : nullptr)
    e.birthCity = city->GetNameWithStateAndNation();
  e.birthDate = s.GetBirthDate();
  e.contentment = qMin(s.contentment, kMaxPercent);
  e.reputation = qMin(s.reputation, kMaxPercent);
  e.nationality = s.GetNationIndex();
  e.salary = qBound(0, s.salary, kMaxEditedSalary);
  e.contractYears = qMin(s.contractYears, kMaxEditedContractYears);
  // An index that names no team is read as a free agent. SaveStaffEdits compares by the same rule,
  // so saving untouched edits is never taken for a move.
  e.team = GetTeamByIndex(s.team) ? s.team : kNoIndex;
  e.tactic = qMin(s.tactic, kMaxTactic);
  e.playerPreference = qMin(s.playerPreference, kMaxPlayerPreference);
  for (const AttributeField& a : kAttributeFields) e.*a.edit = Attribute(s.*a.record);
  return e;
}

bool SaveStaffEdits(qint32 staff, const StaffRecordEdits& e) {
  CPersonal* s = GetPersonalByIndex(staff);
  // Every check stands before the first write; a return further down would leave a half-edited
  // record.
  if (!s || !IsValid(e)) return false;
  UseTypedName(e.firstName.isEmpty() ? QStringLiteral("Joe") : e.firstName, TypedNameKind::kFirst, s->firstName,
               s->firstNameId);
  UseTypedName(e.lastName.isEmpty() ? QStringLiteral("Average") : e.lastName, TypedNameKind::kLast, s->lastName,
               s->lastNameId);
  // The text pointer and the id are cleared together, so that neither still refers to the old
  // nickname.
  if (e.nickName.isEmpty()) {
    s->thirdName = nullptr;
    s->thirdNameId = -1;
  } else {
    UseTypedName(e.nickName, TypedNameKind::kNick, s->thirdName, s->thirdNameId);
  }
  if (!e.birthCity.isEmpty()) {
    // The first city in list order wins if several share the same text; without a match the loop
    // ends and the stored city stays.
    for (int i = 0; i < g_CityList.size(); ++i)
      if (g_CityList.at(i) && g_CityList.at(i)->GetNameWithStateAndNation() == e.birthCity) {
        s->SetBirthCity(i);
        break;
      }
  }
  s->SetBirthDate(e.birthDate);
  s->contentment = e.contentment;
  s->reputation = e.reputation;
  if (e.nationality >= 0 && GetNationByIndex(e.nationality)) s->SetNationality(static_cast<quint16>(e.nationality));
  // Worked out before any team field is written, because Move changes s->team.
  const bool moves = e.team != (GetTeamByIndex(s->team) ? s->team : kNoIndex);
  if (moves) {
    Move(*s, GetTeamByIndex(e.team), e.salary, e.contractYears);
  } else if (GetTeamByIndex(s->team)) {
    // Reached only when he stays with an existing team. For someone who stays a free agent the
    // entered salary and length are ignored.
    s->salary = e.salary;
    s->contractYears = e.contractYears;
  }
  s->tactic = e.tactic;
  s->playerPreference = e.playerPreference;
  for (const AttributeField& a : kAttributeFields) s->*a.record = e.*a.edit;
  // Sent last, so that listeners find the finished record.
  EmitWorldEvent(StaffEdited{s->id});
  return true;
}
