#pragma once
#include <QtGlobal>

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
