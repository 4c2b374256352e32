#include "world/staff/staffedit.h"

#include "world/players/player.h"
#include "world/records/store/worldevents.h"
#include "world/records/store/worldlists.h"
#include "world/staff/personal.h"
#include "world/staff/stafftypes.h"

bool AddPlayerToShortList(qint32 staff, qint32 player) {
  CPersonal* person = GetPersonalByIndex(staff);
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
  if (!person || !target || person->role != kRoleScout || team < 0 || person->team != team) return false;
  if (person->assignmentCount == 0) person->SetScoutingAssignment(ScoutJobCriteria());
  person->AssignScoutToTeamOf(target);
  EmitWorldEvent(StaffEdited{person->id});
  return true;
}
