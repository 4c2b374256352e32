#pragma once
#include <QDate>
#include <QString>
#include <QtGlobal>

#include "world/records/store/fwd.h"

// Edits of one staff member on a user's word (the player menu, the staff screens). Each applies
// its change and says StaffEdited once; on an unknown person or player, or a change that does not
// apply, it answers false, changes nothing and says nothing.

// Puts the player on the staff member's shortlist; false when he is on it already.
bool AddPlayerToShortList(qint32 staff, qint32 player);
// Takes the player off the shortlist; false when he is not on it.
bool RemovePlayerFromShortList(qint32 staff, qint32 player);
// Sends a scout of `team` to the player and his team-mates (a scout without a job gets the
// plain job first); false for anyone but a scout of that team.
bool AssignScoutToPlayer(qint32 scout, qint32 team, qint32 player);
// Puts the player at the end of the player list of a scout of `team`; a scout without a job, or
// whose list is empty, first gets the plain job (default criteria, dated today, list emptied).
// A player already on the list stays where he is. False for anyone but a scout of that team.
bool AddPlayerToScoutList(qint32 scout, qint32 team, qint32 player);

// What the add-manager dialog holds for a human manager.
struct ManagerProfile {
  QString lastName;   // empty: "Average"
  QString firstName;  // empty: "Joe"
  QString nickName;   // empty: none
  QDate birthDate;
  int nationality = -1;         // -1 keeps his
  bool generalManager = false;  // else manager and coach
  bool commissioner = false;
  bool blindMode = false;  // the world's fog of war, while a world is open
  qint32 team = kNoIndex;  // the team he is to take: his reputation is what its league requires
  int reputation = -1;     // without such a team; -1 keeps his
  bool canBeFired = true;
};
// Writes the profile on him and makes him a human manager. False for an unknown person.
bool ApplyManagerProfile(qint32 staff, const ManagerProfile& profile);
