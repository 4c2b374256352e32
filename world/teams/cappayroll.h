// A player's part in a team's cap payroll (CTeam::GetPayroll(true, true)).
#pragma once

#include "world/players/player.h"
#include "world/records/contract.h"
#include "world/teams/openofferindex.h"

// The contract whose cap hit counts: his current one, none with a tryout contract or without a
// current one. A player the tryout marks clear holds no tryout contract.
inline const CContract* CapPayrollContract(const CPlayer& player) {
  if (MayHoldTryout(&player))
    for (const CContract& contract : player.contracts)
      if (contract.type == CContract::kTryout) return nullptr;
  return player.FirstContractOf(CContract::kCurrent);
}
