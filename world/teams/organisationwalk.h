#pragma once
#include "world/players/player.h"
#include "world/records/store/worldlists.h"
#include "world/teams/team.h"

// The players of CTeam::GetOrganisationPlayers in its order, read in place: the franchise roster,
// then the players of each parent team's franchise roster who play for the team.
template <typename Visit>
void VisitOrganisation(const CTeam& team, Visit visit) {
  for (CPlayer* player : team.franchiseRoster)
    if (player) visit(player);
  for (const qint32 parentIndex : team.parentTeams) {
    const CTeam* parent = GetTeamByIndex(parentIndex);
    if (!parent) continue;
    for (CPlayer* player : parent->franchiseRoster)
      if (player && player->team == team.id) visit(player);
  }
}

// The same walk until `visit` returns false.
template <typename Visit>
void VisitOrganisationUntil(const CTeam& team, Visit visit) {
  for (CPlayer* player : team.franchiseRoster)
    if (player && !visit(player)) return;
  for (const qint32 parentIndex : team.parentTeams) {
    const CTeam* parent = GetTeamByIndex(parentIndex);
    if (!parent) continue;
    for (CPlayer* player : parent->franchiseRoster)
      if (player && player->team == team.id && !visit(player)) return;
  }
}
