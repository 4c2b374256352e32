// Questions about the contract offers the team has out.
#include <QString>

#include "world/leagues/league.h"
#include "world/players/player.h"
#include "world/records/base/trace.h"
#include "world/records/contract.h"
#include "world/records/store/worldlists.h"
#include "world/records/store/worldstate.h"
#include "world/teams/team.h"

CContract* CTeam::GetRejectedOffer(CPlayer* player) const {
  if (!player) {
    if (g_trace_mode) TraceLog(QStringLiteral("GetRejectedOffer - Player -> NULL "));
    return nullptr;
  }
  for (CContract& contract : player->contracts) {
    if (contract.teamId != id) continue;
    if (contract.status == CContract::kClosedByPlayer ||
        (contract.status == CContract::kOpenOffer && contract.daysToAnswer == 0))
      return &contract;
  }
  return nullptr;
}

bool CTeam::HasOpenOfferToForeigner() const {
  const CLeague* own = GetLeagueByIndex(league);
  if (!own) return false;
  for (const CPlayer* player : g_PlayerList) {
    if (!player || player->removed || player->retired || !own->IsPlayerForeigner(player, this)) continue;
    for (const CContract& contract : player->contracts)
      if (contract.teamId == id && contract.status == CContract::kOpenOffer) return true;
  }
  return false;
}
