#pragma once
#include <QList>
#include <functional>

#include "world/players/player.h"

// One line of a team's transaction log: a copy of a player's history entry (firstTeam the team he
// joined, secondTeam the one he came from) or a trade of the trade history (kind kTransfer, empty
// text, tradeIndex set).
struct TeamTransactionRow {
  CPlayerTransaction entry;
  qint32 tradeIndex = -1;  // index in g_TradeHistoryList; -1 for a history entry
  bool retired = false;    // entry.player indexes the retired list
};

// The log's progress: open(steps) before each of the two player lists, update(step) at every
// 5,000th player (index 0 included), close() after each list.
struct TeamTransactionProgress {
  std::function<void(int steps)> open;
  std::function<void(int step)> update;
  std::function<void()> close;
};

// The entries of the season starting in July of `season` that name `team` as joined or left
// team, newest first and on one date the lower kind first: every active player's history
// (last entry first), then the retired players'; a trade of the team yields one row, for the
// first player of the active list, then of the retired list, it moved. Empty for no team.
QList<TeamTransactionRow> CollectTeamTransactions(const CTeam* team, quint16 season,
                                                  const TeamTransactionProgress& progress = {});

// The seasons the log offers: `currentSeason` first, then every earlier year from 1947 up whose
// season the team's league has recorded, latest first. Only the current season without a team
// or league.
QList<int> TeamTransactionSeasons(const CTeam* team, int currentSeason);
