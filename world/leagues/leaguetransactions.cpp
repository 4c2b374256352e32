/*
 * Gathers a league's transactions within a date window from the active players' histories, the
 * retired players' histories and the trade list, then sorts them into one list. The league's teams
 * are marked once by their index in the team list, and all three passes test the teams of an entry
 * or trade against those marks instead of looking each team up again.
 */
#include "world/leagues/leaguetransactions.h"

#include <QVector>
#include <algorithm>

#include "world/gm/tradehistory.h"
#include "world/leagues/league.h"
#include "world/order/playerorder.h"
#include "world/records/store/worldlists.h"
#include "world/teams/team.h"

namespace {

// Whether each team of the team list, by index, plays in the league.
QVector<bool> LeagueTeamMarks(qint32 leagueId) {
  QVector<bool> marks(g_TeamList.size(), false);
  for (int t = 0; t < g_TeamList.size(); ++t) {
    const CTeam* team = g_TeamList.at(t);
    // A null team still takes up its place, as false, so that a team id can index the marks
    // directly.
    marks[t] = team && team->league == leagueId;
  }
  return marks;
}

bool InLeague(const QVector<bool>& marks, qint32 team) {
  // The cast turns a negative id into a huge number, -1 into 4294967295, so one comparison rejects
  // ids below and above the range.
  return static_cast<unsigned>(team) < static_cast<unsigned>(marks.size()) && marks.at(team);
}

bool InWindow(const QDate& date, const QDate& from, const QDate& to) {
  return date.isValid() && date >= from && date <= to;
}

void CollectHistories(const QList<CPlayer*>& players, bool retired, const QVector<bool>& marks, const QDate& from,
                      const QDate& to, QList<LeagueTransactionRow>& rows) {
  for (const CPlayer* player : players) {
    if (!player) continue;
    // Walks from the last entry back; the stable sort later keeps this order among a player's
    // entries of equal date and kind.
    for (int e = player->transactionHistory.size() - 1; e >= 0; --e) {
      const CPlayerTransaction* entry = player->transactionHistory.at(e);
      if (!entry || !InWindow(entry->date, from, to)) continue;
      if (!InLeague(marks, entry->firstTeam) && !InLeague(marks, entry->secondTeam)) continue;
      // The kind is tested too because such an entry, even in an active player's history, holds an
      // id of the retired list.
      rows.append({*entry, retired || entry->kind == CPlayerTransaction::kRetiredList});
    }
  }
}

// The trades of the window with a team of the league, each once: a row for every player its
// first team gave up, active ones first.
void CollectTrades(const QVector<bool>& marks, const QDate& from, const QDate& to, QList<LeagueTransactionRow>& rows) {
  for (const CTradeHistoryEntry* trade : qAsConst(g_TradeHistoryList)) {
    if (!trade || !InWindow(trade->date, from, to)) continue;
    if (!InLeague(marks, trade->teamOne) && !InLeague(marks, trade->teamTwo)) continue;
    for (const bool retired : {false, true}) {
      for (const qint32 id : retired ? trade->retiredPlayersOne : trade->playersOne) {
        if (!(retired ? GetRetiredPlayerByIndex(id) : GetPlayerByIndex(id))) continue;
        LeagueTransactionRow row;
        row.entry.date = trade->date;
        row.entry.kind = CPlayerTransaction::kTransfer;
        row.entry.player = id;
        row.entry.firstTeam = trade->teamTwo;
        row.entry.secondTeam = trade->teamOne;
        row.retired = retired;
        rows.append(row);
      }
    }
  }
}

}  // namespace

QList<LeagueTransactionRow> CollectLeagueTransactions(const CLeague* league, const QDate& from, const QDate& to) {
  QList<LeagueTransactionRow> rows;
  if (!league) return rows;
  const QVector<bool> marks = LeagueTeamMarks(league->id);
  CollectHistories(g_PlayerList, false, marks, from, to, rows);
  CollectHistories(g_RetiredPlayerList, true, marks, from, to, rows);
  CollectTrades(marks, from, to, rows);
  // Stable, so that rows comparing equal stay in the order collected: active histories, retired
  // histories, trades.
  std::stable_sort(rows.begin(), rows.end(), [](const LeagueTransactionRow& a, const LeagueTransactionRow& b) {
    return SortTransactionsByDateDesc(&a.entry, &b.entry);
  });
  return rows;
}
