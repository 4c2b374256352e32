/*
 * Collects a league's recent player movements and turns them into gains and losses per team. Each
 * player's newest matching history entry is gathered first; then trades from the global history
 * replace entries that are not later, so a player appears once. The merged list is sorted by date,
 * oldest first, and each active team walks it backwards to build its added and lost rows with star
 * values. Finally the teams are ranked by net gain.
 */
#include "world/gm/transfersummary.h"

#include <QSet>
#include <algorithm>
#include <cmath>

#include "world/gm/tradehistory.h"
#include "world/leagues/league.h"
#include "world/order/playerorder.h"
#include "world/records/base/starvalues.h"
#include "world/records/store/worldlists.h"
#include "world/teams/team.h"

namespace {

// The team's present league counts, not the one at the time of the movement. An index without a
// team gives false.
bool IsOfLeague(qint32 teamIndex, const CLeague& league) {
  const CTeam* team = GetTeamByIndex(teamIndex);
  return team && team->league == league.id;
}

// An entry more than `days` days before today ends a walk back in time; one without a date too.
bool IsTooOld(const QDate& date, const QDate& today) {
  // An entry exactly at the limit still counts, and one dated after today gives a negative number
  // and passes.
  return !date.isValid() || date.daysTo(today) > kTransferSummaryDays;
}

bool IsSummaryKind(quint8 kind) {
  return kind == CPlayerTransaction::kSigning || kind == CPlayerTransaction::kTransfer ||
         kind == CPlayerTransaction::kLeftTeam;
}

// Each player's newest entry that touches the league, from a sorted copy of his history.
void AddPlayerMovements(const CLeague& league, const QDate& today, QList<TransferMovement>& movements) {
  // Holds pointers, so sorting leaves the player's own history in its order; the buffer is reused
  // from player to player.
  QVector<const CPlayerTransaction*> history;
  for (const CPlayer* player : qAsConst(g_PlayerList)) {
    if (!player || player->transactionHistory.isEmpty()) continue;
    history.clear();
    for (const CPlayerTransaction* entry : player->transactionHistory)
      if (entry) history.append(entry);
    std::stable_sort(history.begin(), history.end(), SortTransactionsByDateDesc);
    for (const CPlayerTransaction* entry : qAsConst(history)) {
      // Ending here is right only because the entries are sorted newest first.
      if (IsTooOld(entry->date, today)) break;
      // Another kind is passed over without ending the walk, so an older signing behind it can
      // still be found.
      if (!IsSummaryKind(entry->kind)) continue;
      if (!IsOfLeague(entry->firstTeam, league) && !IsOfLeague(entry->secondTeam, league)) continue;
      TransferMovement movement;
      movement.entry = *entry;
      // Sets the id on the copy, because the trade pass and the team rows find the player through
      // it.
      movement.entry.player = player->id;
      movements.append(movement);
      break;
    }
  }
}

// The trades of the recent days, newest first; a player's newest trade replaces his own entry
// unless that entry is later than the trade.
void AddTradeMovements(const CLeague& league, const QDate& today, QList<TransferMovement>& movements) {
  // Players whose trade was taken. The walk runs from newest to oldest, so their older trades are
  // ignored.
  QSet<qint32> handled;
  for (int i = g_TradeHistoryList.size() - 1; i >= 0; --i) {
    const CTradeHistoryEntry* trade = GetTradeHistoryEntry(i);
    if (!trade) continue;
    // Relies on the history list being in date order, since the walk stops at the first old trade.
    if (IsTooOld(trade->date, today)) break;
    if (!IsOfLeague(trade->teamOne, league) && !IsOfLeague(trade->teamTwo, league)) continue;
    for (const CPlayer* player : trade->GetActivePlayers()) {
      if (handled.contains(player->id)) continue;
      int found = -1;
      for (int m = movements.size() - 1; m >= 0; --m)
        if (movements.at(m).entry.player == player->id) {
          found = m;
          break;
        }
      if (found >= 0) {
        // On the same day the trade wins. A signing on the 10th gives way to a trade on the 12th,
        // while one on the 14th stays.
        if (movements.at(found).entry.date > trade->date) continue;
        // Removing the old entry keeps the list at one movement per player.
        movements.removeAt(found);
      }
      const CTradeTransaction line = trade->GetTransaction(player);
      TransferMovement movement;
      movement.entry.date = trade->date;
      movement.entry.kind = CPlayerTransaction::kTransfer;
      movement.entry.player = player->id;
      // The receiving team goes first and the giving team second; the lost rows are found through
      // secondTeam.
      movement.entry.firstTeam = line.toTeam;
      movement.entry.secondTeam = line.fromTeam;
      movement.tradeIndex = i;
      movements.append(movement);
      handled.insert(player->id);
    }
  }
}

// No team is passed, so the value is not one club's view and is the same for both sides of a move.
double StarValue(const CPlayer& player) { return ConvertRatingToStars(player.GetEstimatedAbility(nullptr, nullptr)); }

// The rows in the movements' newest-first order, then by star value, largest first; the value.
int FinishRows(QList<TransferRow>& rows) {
  int value = 0;
  // The cast cuts the fraction at every step: 3.5 and 2.5 stars give 3, then 5, not 6.
  for (const TransferRow& row : qAsConst(rows)) value = static_cast<int>(value + row.stars);
  std::stable_sort(rows.begin(), rows.end(),
                   [](const TransferRow& a, const TransferRow& b) { return a.stars > b.stars; });
  return value;
}

TeamTransfers TeamRows(CTeam* team, const QList<TransferMovement>& movements, const QDate& today) {
  TeamTransfers out;
  out.team = team;
  // The movements are sorted oldest first, so walking from the end gives the newest first.
  for (int m = movements.size() - 1; m >= 0; --m) {
    const CPlayerTransaction& entry = movements.at(m).entry;
    const CPlayer* player = GetPlayerByIndex(entry.player);
    if (!player) continue;
    const quint8 kind = entry.kind;
    // A gain is judged by the club he belongs to now, not by the team in the entry, so a player
    // who has since moved on is not shown.
    if (player->franchiseTeamId == team->id &&
        (kind == CPlayerTransaction::kSigning || kind == CPlayerTransaction::kTransfer))
      out.added.append({player, kind, StarValue(*player)});
    // Losses count only in the current calendar year, a limit the gains do not have: in January a
    // December transfer can still be a gain for one club without being a loss for the other.
    if (entry.secondTeam == team->id && entry.date.year() == today.year() &&
        (kind == CPlayerTransaction::kLeftTeam || kind == CPlayerTransaction::kTransfer))
      out.lost.append({player, kind, StarValue(*player)});
  }
  out.addedValue = FinishRows(out.added);
  out.lostValue = FinishRows(out.lost);
  return out;
}

}  // namespace

TransferSummary CollectTransferMovements(const CLeague* league, const QDate& today) {
  TransferSummary summary;
  if (!league) return summary;
  AddPlayerMovements(*league, today, summary.movements);
  // Has to follow the player movements, because it searches them for entries to replace.
  AddTradeMovements(*league, today, summary.movements);
  std::stable_sort(summary.movements.begin(), summary.movements.end(),
                   [](const TransferMovement& a, const TransferMovement& b) {
                     return SortTransactionsByDateAsc(&a.entry, &b.entry);
                   });
  for (CTeam* team : qAsConst(g_TeamList))
    if (team && team->active && team->league == league->id)
      summary.teams.append(TeamRows(team, summary.movements, today));
  // The ranking holds positions in summary.teams, so the teams themselves stay in team-list order;
  // equal gains keep that order too.
  for (int i = 0; i < summary.teams.size(); ++i) summary.ranking.append(i);
  std::stable_sort(summary.ranking.begin(), summary.ranking.end(),
                   [&summary](int a, int b) { return summary.teams.at(a).Gained() > summary.teams.at(b).Gained(); });
  return summary;
}
