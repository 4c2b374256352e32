// The salary a player asks.

#include "world/players/player.h"

qint32 CPlayer::CalcSalaryDemand(const CLeague* /*league*/, const CTeam* /*team*/, bool /*teamView*/,
                                 bool /*estimateOnly*/, bool /*moderate*/) const {
  return 0;
}

qint32 CPlayer::GetContractDemand(const CLeague* /*league*/, const CTeam* /*team*/, bool /*allowWeakLeague*/,
                                  bool /*passOn*/) const {
  return 0;
}
