/*
 * Answers three market questions by scanning the global player list or one player's contracts:
 * recent signings in a league, players with an open offer from a team, and a player's top offer.
 * Nothing is cached or changed, and the results point at existing records.
 */
#include "world/players/recentsignings.h"

#include <algorithm>

#include "world/order/playerorder.h"
#include "world/players/player.h"
#include "world/records/contract.h"
#include "world/records/store/worldlists.h"
#include "world/teams/team.h"

namespace {

bool TeamPlaysIn(qint32 teamIndex, int leagueIndex) {
  const CTeam* team = GetTeamByIndex(teamIndex);
  return team && team->league == leagueIndex;
}

}  // namespace

QList<RecentSigning> CollectRecentSignings(int leagueIndex, const QDate& today, int days) {
  QList<RecentSigning> signings;
  for (const CPlayer* player : g_PlayerList) {
    if (!player || player->removed || player->retired) continue;
    const CTeam* current = GetTeamByIndex(player->team);
    if (!current || !player->GetContract(false, false)) continue;
    for (const CPlayerTransaction* entry : player->transactionHistory) {
      if (!entry || entry->kind != CPlayerTransaction::kSigning) continue;
      // A later date gives a negative day count and passes; with 90 days, an entry 90 days old
      // stays and one of 91 drops out.
      if (!entry->date.isValid() || entry->date.daysTo(today) > days) continue;
      if (current->id != entry->firstTeam) continue;
      if (!TeamPlaysIn(entry->firstTeam, leagueIndex) && !TeamPlaysIn(entry->secondTeam, leagueIndex)) continue;
      signings.append({player, entry});
    }
  }
  // Stability keeps entries that compare equal in player-list order, then history order.
  std::stable_sort(signings.begin(), signings.end(), [](const RecentSigning& a, const RecentSigning& b) {
    return SortTransactionsByDateDesc(a.entry, b.entry);
  });
  return signings;
}

QList<CPlayer*> CollectOpenOfferPlayers(const CTeam* team) {
  QList<CPlayer*> players;
  if (!team) return players;
  for (CPlayer* player : g_PlayerList) {
    if (!player || player->retired) continue;
    for (const CContract& contract : player->contracts) {
      if (contract.teamId == team->id && contract.status == CContract::kOpenOffer) {
        players.append(player);
        // One match is enough, so several open offers list him once.
        break;
      }
    }
  }
  return players;
}

const CContract* FindTopOffer(const CPlayer* player) {
  if (!player) return nullptr;
  // The result points into the player's own list, so changing that list can invalidate it.
  for (const CContract& contract : player->contracts)
    if (contract.preferredOffer) return &contract;
  return nullptr;
}
