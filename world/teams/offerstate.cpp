// Questions about the contract offers the team has out.
#include <QString>

#include "world/leagues/league.h"
#include "world/players/player.h"
#include "world/records/base/trace.h"
#include "world/records/contract.h"
#include "world/records/store/worldlists.h"
#include "world/records/store/worldstate.h"
#include "world/teams/openofferindex.h"
#include "world/teams/team.h"

// Returns the first match in list order, as a pointer into the player's own list: it holds only
// until that list is reallocated.
CContract* CTeam::GetRejectedOffer(CPlayer* player) const {
  if (!player) {
    if (g_trace_mode) TraceLog(QStringLiteral("GetRejectedOffer - Player -> NULL "));
    return nullptr;
  }
  for (CContract& contract : player->contracts) {
    if (contract.teamId != id) continue;
    // An open offer with no days left counts as rejected though its status has not changed; one
    // with 3 days left does not.
    if (contract.status == CContract::kClosedByPlayer ||
        (contract.status == CContract::kOpenOffer && contract.daysToAnswer == 0))
      return &contract;
  }
  return nullptr;
}

bool CTeam::HasOpenOfferToForeigner() const {
  const CLeague* own = GetLeagueByIndex(league);
  if (!own) return false;
  QVector<CPlayer*> candidates;
  CollectOpenOfferCandidates(id, candidates);
  for (const CPlayer* player : qAsConst(candidates)) {
    if (player->removed || player->retired || !own->IsPlayerForeigner(player, this)) continue;
    // The candidates may include players whose offer has since closed, and outside an index scope
    // they are the whole player list, so the contracts are tested again.
    for (const CContract& contract : player->contracts)
      if (contract.teamId == id && contract.status == CContract::kOpenOffer) return true;
  }
  return false;
}

// Counts contracts, not players: two agreed offers of this team to one player add 2.
quint16 CTeam::CountAgreedOffers() const {
  quint16 count = 0;
  for (const CPlayer* player : g_PlayerList) {
    if (!player || player->removed || player->retired || player->franchiseTeamId == id) continue;
    for (const CContract& contract : player->contracts)
      if (contract.teamId == id && contract.status == CContract::kOpenOffer && contract.agreed) ++count;
  }
  return count;
}

void CTeam::CloseUnagreedOffers() {
  if (!IsAreaHandledByAi(kTransactionsArea)) return;
  for (CPlayer* player : g_PlayerList) {
    if (!player || player->retired) continue;
    for (CContract& contract : player->contracts) {
      if (contract.teamId != id || contract.status != CContract::kOpenOffer || contract.agreed) continue;
      // The open-offer index needs no note of a closing, since its team lookups test the status
      // again.
      contract.status = CContract::kClosedByPlayer;
      const qint32 salary = contract.GetSalary(0, CContract::kMajor);
      // A negative salary is passed over, as subtracting it would raise the sum.
      if (salary > 0) openOfferSalaries -= salary;
    }
  }
}

bool CTeam::IsOwnPlayerWithoutTryout(const CPlayer* player) const {
  if (!player || player->removed || player->retired) return false;
  // Either tie is enough: the rights in this team's league or the franchise mark.
  if (player->GetRightsTeam(league) != id && player->franchiseTeamId != id) return false;
  return !player->HasTryoutContract();
}

quint16 CTeam::CountOwnPlayers() const {
  quint16 count = 0;
  for (const CPlayer* player : g_PlayerList)
    if (IsOwnPlayerWithoutTryout(player)) ++count;
  return count;
}
