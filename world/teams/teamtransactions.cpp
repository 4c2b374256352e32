/*
 * Builds a team's log for one season from the players' own history entries and the trade history.
 * IndexTrades maps moved player ids to their trades, then CollectList walks the active and after
 * it the retired list, adding each player's entries and then the trades nobody before him has
 * claimed. Both passes share one set of claimed trades, and a stable sort by date ends the work.
 * The list of seasons on offer is built separately from the league's structure history.
 */
#include "world/teams/teamtransactions.h"

#include <QHash>
#include <QSet>
#include <QVector>
#include <algorithm>

#include "world/gm/tradehistory.h"
#include "world/leagues/league.h"
#include "world/order/playerorder.h"
#include "world/records/base/dateformat.h"
#include "world/records/store/worldlists.h"
#include "world/teams/team.h"

namespace {

constexpr int kProgressStep = 5000;

// A trade a player moved in: its history index and whether he went from team one to team two.
struct TradeMove {
  int trade = -1;
  bool fromOne = false;
};
using TradeIndex = QHash<qint32, QVector<TradeMove>>;

// The team's trades of the season by moved player id, active and retired lists apart, each
// player's trades in history order.
void IndexTrades(qint32 teamId, quint16 season, TradeIndex& active, TradeIndex& retired) {
  for (int t = 0; t < g_TradeHistoryList.size(); ++t) {
    const CTradeHistoryEntry* trade = g_TradeHistoryList.at(t);
    if (!trade || (trade->teamOne != teamId && trade->teamTwo != teamId) || !IsDateInSeason(season, trade->date))
      continue;
    // The lists fill separate maps because a player id has meaning only together with its list;
    // one number can occur in both.
    for (qint32 id : trade->playersOne) active[id].append({t, true});
    for (qint32 id : trade->playersTwo) active[id].append({t, false});
    for (qint32 id : trade->retiredPlayersOne) retired[id].append({t, true});
    for (qint32 id : trade->retiredPlayersTwo) retired[id].append({t, false});
  }
}

void CollectList(const QList<CPlayer*>& players, bool retired, const CTeam& team, quint16 season,
                 const TradeIndex& trades, QSet<int>& taken, const TeamTransactionProgress& progress,
                 QList<TeamTransactionRow>& rows) {
  // Opens with at least five steps: 12,000 players give 5, while the updates sent are 0, 1 and 2.
  if (progress.open) progress.open(qMax(5, int(players.size() / kProgressStep)));
  for (int i = 0; i < players.size(); ++i) {
    if (i % kProgressStep == 0 && progress.update) progress.update(i / kProgressStep);
    const CPlayer* player = players.at(i);
    if (!player) continue;
    // Walked from the end so that, among rows the stable sort finds equal, a player's later entry
    // stays ahead.
    for (int e = player->transactionHistory.size() - 1; e >= 0; --e) {
      const CPlayerTransaction* entry = player->transactionHistory.at(e);
      if (!entry || (entry->firstTeam != team.id && entry->secondTeam != team.id) ||
          !IsDateInSeason(season, entry->date))
        continue;
      rows.append({*entry, -1, retired});
    }
    const auto moves = trades.constFind(player->id);
    if (moves == trades.constEnd()) continue;
    for (const TradeMove& move : *moves) {
      // A trade of three players is indexed under all three, and the first one reached claims it
      // for both passes.
      if (taken.contains(move.trade)) continue;
      taken.insert(move.trade);
      const CTradeHistoryEntry* trade = g_TradeHistoryList.at(move.trade);
      TeamTransactionRow row;
      row.entry.date = trade->date;
      row.entry.kind = CPlayerTransaction::kTransfer;
      row.entry.player = player->id;
      // firstTeam is the team joined. With team one 4 and team two 9, a player leaving team one
      // gets firstTeam 9 and secondTeam 4.
      row.entry.firstTeam = move.fromOne ? trade->teamTwo : trade->teamOne;
      row.entry.secondTeam = move.fromOne ? trade->teamOne : trade->teamTwo;
      row.tradeIndex = move.trade;
      row.retired = retired;
      rows.append(row);
    }
  }
  if (progress.close) progress.close();
}

}  // namespace

QList<TeamTransactionRow> CollectTeamTransactions(const CTeam* team, quint16 season,
                                                  const TeamTransactionProgress& progress) {
  QList<TeamTransactionRow> rows;
  if (!team) return rows;
  TradeIndex active;
  TradeIndex retired;
  IndexTrades(team->id, season, active, retired);
  QSet<int> taken;
  CollectList(g_PlayerList, false, *team, season, active, taken, progress, rows);
  CollectList(g_RetiredPlayerList, true, *team, season, retired, taken, progress, rows);
  std::stable_sort(rows.begin(), rows.end(), [](const TeamTransactionRow& a, const TeamTransactionRow& b) {
    return SortTransactionsByDateDesc(&a.entry, &b.entry);
  });
  return rows;
}

QList<int> TeamTransactionSeasons(const CTeam* team, int currentSeason) {
  QList<int> seasons{currentSeason};
  const CLeague* league = team ? GetLeagueByIndex(team->league) : nullptr;
  if (!league) return seasons;
  // Bounded by the stored row count and by the data present, so ten claimed rows with values for
  // eight read eight.
  const int rows =
      qMin(int(league->structureHistoryRows), league->structureHistory.size() / CLeague::kStructureHistoryRowSize);
  QSet<int> recorded;
  for (int row = 0; row < rows; ++row)
    recorded.insert(league->structureHistory.at(row * CLeague::kStructureHistoryRowSize));
  // Counting down through the years gives the order and drops repeated rows; starting one below
  // the current season keeps that season from appearing twice.
  for (int year = currentSeason - 1; year >= 1947; --year)
    if (recorded.contains(year)) seasons << year;
  return seasons;
}
