// A player's part in a team's cap payroll (CTeam::GetPayroll(true, true)).
#pragma once

#include "world/players/player.h"
#include "world/records/contract.h"

// The contract whose cap hit counts: his current one, none with a tryout contract or without a
// current one. One walk of his contracts finds both.
inline const CContract* CapPayrollContract(const CPlayer& player) {
  const CContract* current = nullptr;
  for (const CContract& contract : player.contracts) {
    if (contract.type == CContract::kTryout) return nullptr;
    if (!current && contract.status == CContract::kCurrent) current = &contract;
  }
  return current;
}
