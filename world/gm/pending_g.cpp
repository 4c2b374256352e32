/*
 * Finds the goalie the club itself rates highest, against whom CalcRoleForNewPlayer measures a
 * newcomer.
 */
#include "world/players/player.h"
#include "world/teams/team.h"

CPlayer* CTeam::GetBestFranchiseGoalie() const {
  CPlayer* best = nullptr;
  double bestAbility = 0.0;
  for (CPlayer* player : franchiseRoster) {
    if (!player || player->retired || player->position != kPositionGoalie) continue;
    const double ability = player->GetEstimatedAbility(this);
    // Strict, so the earlier of two equals stays; null comes back when no estimate is above 0.
    if (ability > bestAbility) {
      best = player;
      bestAbility = ability;
    }
  }
  return best;
}
