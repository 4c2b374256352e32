/*
 * Applies user edits to one staff record, found by index. Each function checks its conditions
 * before it writes, and raises StaffEdited with the record's id after the last change, so
 * listeners are told of a finished edit. The scout functions make sure an assignment exists before
 * they touch the targets. ApplyManagerProfile is the broadest edit: it also writes a world
 * setting.
 */
#include "world/staff/staffedit.h"

#include <algorithm>

#include "world/leagues/league.h"
#include "world/players/player.h"
#include "world/records/names.h"
#include "world/records/store/worldevents.h"
#include "world/records/store/worldlists.h"
#include "world/records/store/worldstate.h"
#include "world/staff/personal.h"
#include "world/staff/stafftypes.h"
#include "world/teams/team.h"

bool AddPlayerToShortList(qint32 staff, qint32 player) {
  CPersonal* person = GetPersonalByIndex(staff);
  // The player must exist to be added, while removal below asks only for the list entry, so an
  // index whose player is gone can still be taken off.
  if (!person || !GetPlayerByIndex(player) || person->IsOnShortList(player)) return false;
  person->AddToShortList(player);
  EmitWorldEvent(StaffEdited{person->id});
  return true;
}

bool RemovePlayerFromShortList(qint32 staff, qint32 player) {
  CPersonal* person = GetPersonalByIndex(staff);
  if (!person || !person->IsOnShortList(player)) return false;
  person->RemoveFromShortList(player);
  EmitWorldEvent(StaffEdited{person->id});
  return true;
}

bool AssignScoutToPlayer(qint32 scout, qint32 team, qint32 player) {
  CPersonal* person = GetPersonalByIndex(scout);
  CPlayer* target = GetPlayerByIndex(player);
  // A negative team is refused outright; otherwise it could equal the team value of a scout who
  // has no employer.
  if (!person || !target || person->role != kRoleScout || team < 0 || person->team != team) return false;
  // The default job has to come first, since AssignScoutToTeamOf works on the assignment he holds.
  // A scout with a job keeps its criteria.
  if (person->assignmentCount == 0) person->SetScoutingAssignment(ScoutJobCriteria());
  person->AssignScoutToTeamOf(target);
  EmitWorldEvent(StaffEdited{person->id});
  return true;
}

bool AddPlayerToScoutList(qint32 scout, qint32 team, qint32 player) {
  CPersonal* person = GetPersonalByIndex(scout);
  CPlayer* target = GetPlayerByIndex(player);
  if (!person || !target || person->role != kRoleScout || team < 0 || person->team != team) return false;
  if (person->assignmentCount == 0 || person->scoutingTargets.isEmpty())
    person->SetScoutingAssignment(ScoutJobCriteria());
  // Already listed counts as success, but nothing is appended and no event goes out.
  if (person->scoutingTargets.contains(target)) return true;  // a player is on the list once
  person->scoutingTargets.append(target);
  EmitWorldEvent(StaffEdited{person->id});
  return true;
}

// Overwrites names, birth date, role and flags, while a negative nationality or reputation leaves
// the old value. The chosen team is only read for its league here; he is not hired by it.
bool ApplyManagerProfile(qint32 staff, const ManagerProfile& profile) {
  CPersonal* m = GetPersonalByIndex(staff);
  if (!m) return false;
  const QString last = profile.lastName.isEmpty() ? QStringLiteral("Average") : profile.lastName;
  const QString first = profile.firstName.isEmpty() ? QStringLiteral("Joe") : profile.firstName;
  UseTypedName(last, TypedNameKind::kLast, m->lastName, m->lastNameId);
  UseTypedName(first, TypedNameKind::kFirst, m->firstName, m->firstNameId);
  // Pointer and id are cleared together, so that no old nickname stays behind under either of
  // them.
  if (profile.nickName.isEmpty()) {
    m->thirdName = nullptr;
    m->thirdNameId = -1;
  } else {
    UseTypedName(profile.nickName, TypedNameKind::kNick, m->thirdName, m->thirdNameId);
  }
  m->SetBirthDate(profile.birthDate);
  if (profile.nationality >= 0) m->SetNationality(quint16(profile.nationality));
  m->SetRole(profile.generalManager ? kRoleGeneralManager : kRoleManagerAndCoach);
  m->humanManager = true;
  m->commissioner = profile.commissioner;
  // This belongs to the world, not to the manager: the last profile applied decides it for
  // everyone.
  if (g_WorldState) g_WorldState->BlindMode = profile.blindMode;
  // An existing team outranks the typed reputation: with 50 typed and a league that requires 30,
  // he gets 30. A team whose league is not found gives 0.
  if (const CTeam* team = GetTeamByIndex(profile.team)) {
    const CLeague* league = GetLeagueByIndex(team->league);
    m->reputation = league ? league->GetRequiredManagerReputation() : 0;
  } else if (profile.reputation >= 0) {
    m->reputation = quint16(profile.reputation);
  }
  m->canBeFired = profile.canBeFired;
  EmitWorldEvent(StaffEdited{m->id});
  return true;
}
