#pragma once
#include <QList>

#include "world/records/store/fwd.h"

// Players who belong to no team are offered, once a year, to the full leagues that are not
// played in detail (junior league type other than college).

// The league takes part in the placement: a full league, not playable, not a college league.
bool IsOpenForUnattachedPlayers(const CLeague* league);
// Ability up to 6 stars goes anywhere; a better player only where prestige x 10 reaches it.
bool IsStrongEnoughLeague(const CPlayer& player, const CLeague& league);
// The amateur status lets the player play in a league of that type.
bool AmateurStatusFitsLeague(const CPlayer& player, const CLeague& league);

// The team that takes the player: his favourite team, his second favourite team, then one
// team of the best scored league whose draw lets it try. Null when none takes him. Draws from
// the world's generator; the leagues' sort scores are written and the list is sorted.
CTeam* ChooseTeamForUnattachedPlayer(const CPlayer& player, QList<CLeague*>& leagues);
// Moves the player to the chosen team with the league's player move; nothing without one.
void PlaceUnattachedPlayer(CPlayer* player, QList<CLeague*> leagues);
