// Waiver claims and roster limits.
#include "world/teams/team.h"

void CTeam::KiClaimWaivers() {}
bool CTeam::CanAffordPlayerMove(const CPlayer* /*in*/, const CPlayer* /*out*/, bool /*moneyTest*/,
                                bool /*capHitMode*/) const {
  return true;
}
void CTeam::ReleaseExcessContracts() {}
void CTeam::ReleaseOverAgePlayers() {}
