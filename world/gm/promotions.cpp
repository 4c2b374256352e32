// The computer's promotions from farm teams and free agency. Not built yet: nobody moves.
#include "world/teams/team.h"

bool CTeam::KiPromotePlayers(int& goalies, int& defencemen, int& forwards, int& prospects, qint32 /*capSpace*/,
                             qint32 /*floorGap*/, quint16 /*extra*/, bool /*emergency*/, bool /*signFreeAgents*/,
                             bool /*twoWayOnly*/, bool /*tightCap*/) {
  return goalies <= 0 && defencemen <= 0 && forwards <= 0 && prospects <= 0;
}

qint32 CTeam::GetInjuredPlayerAwaitingReplacement() const { return -1; }
