// A player's part in a team's cap payroll (CTeam::GetPayroll(true, true)).
#pragma once

#include "world/players/player.h"
#include "world/records/contract.h"
#include "world/teams/openofferindex.h"

// The contract whose cap hit counts: his current one, none with a tryout contract or without a
// current one. One walk of his contracts finds both; a player the tryout marks clear holds no
// tryout contract, and the walk stops at his first current one.
inline const CContract* CapPayrollContract(const CPlayer& player) {
  if (!MayHoldTryout(&player)) {
    for (const CContract& contract : player.contracts)
      if (contract.status == CContract::kCurrent) return &contract;
    return nullptr;
  }
  const CContract* current = nullptr;
  for (const CContract& contract : player.contracts) {
    if (contract.type == CContract::kTryout) return nullptr;
    if (!current && contract.status == CContract::kCurrent) current = &contract;
  }
  return current;
}
