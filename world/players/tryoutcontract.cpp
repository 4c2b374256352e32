/*
 * Appends a tryout contract without salary, dated by the world's calendar, to the player's
 * contracts and returns the stored one.
 */
#include "world/players/player.h"
#include "world/records/store/worldstate.h"
#include "world/teams/openofferindex.h"

namespace {
constexpr quint16 kTryoutContractStatus = 7;
}  // namespace

CContract& CPlayer::AddTryoutContract(qint32 teamId) {
  CContract contract;
  // The size before appending is the position the contract will take.
  contract.index = contracts.size();
  contract.teamId = teamId;
  contract.status = kTryoutContractStatus;
  contract.type = CContract::kTryout;
  contract.SetSalary(0, CContract::kMajor, 0);
  contract.SetSalary(0, CContract::kMinor, 0);
  contract.signingDate = WorldDate();
  contracts.append(contract);
  NoteTryoutContract(this);
  return contracts.last();
}
