// Signing steps that other files build; these bodies stand in until then.
#include "world/players/player.h"
#include "world/records/store/worldlists.h"
#include "world/teams/team.h"

void CPlayer::CloseOpenOffers() {
  for (CContract& contract : contracts) {
    if (contract.status != CContract::kOpenOffer) continue;
    contract.status = CContract::kClosedByPlayer;
    CTeam* offering = GetTeamByIndex(contract.teamId);
    if (offering && (!offering->IsAreaHandledByAi(2) || contract.agreed))
      offering->openOfferSalaries -= contract.GetSalary(0, CContract::kMajor);
  }
}

void CPlayer::RemoveFromFranchiseRoster() {}

void CPlayer::ApplyRestrictedFreeAgencyRule(const CContract* /*contract*/) {}
