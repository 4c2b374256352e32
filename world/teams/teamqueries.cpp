#include "world/players/player.h"
#include "world/teams/team.h"

quint16 CTeam::CountBetterPlayers(const CPlayer* player, bool skaters) const {
  if (!player) return 0;
  const double own = player->GetEstimatedAbility(nullptr, nullptr);
  quint16 count = 0;
  for (const CPlayer* other : franchiseRoster)
    if (other && other != player && other->IsSkater() == skaters && other->GetEstimatedAbility(nullptr, nullptr) > own)
      ++count;
  return count;
}
