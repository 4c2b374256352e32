// A team takes back its open contract offer to a player.
#include <algorithm>

#include "world/players/player.h"
#include "world/records/contract.h"
#include "world/records/store/worldlists.h"
#include "world/teams/team.h"

bool CTeam::WithdrawContractOffer(CPlayer* player) {
  // The offer index is looked up through the player list: only a player at his own slot.
  if (!player || GetPlayerByIndex(player->id) != player) return false;
  const int index = GetContractOffer(player->id);
  if (index < 0 || index >= player->contracts.size()) return false;
  CContract& offer = player->contracts[index];
  offer.offerFlagA = true;  // the withdrawal mark the team's renewals read
  offer.status = CContract::kClosedByPlayer;
  const qint32 salary = std::max(offer.GetSalary(0, CContract::kMajor), 0);
  openOfferSalaries = std::max(openOfferSalaries - salary, 0);
  return true;
}
