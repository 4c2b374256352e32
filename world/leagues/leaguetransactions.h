#pragma once
#include <QDate>
#include <QList>

#include "world/players/player.h"

// One line of a league's recent transactions: a copy of a player's history entry, or a trade of
// the trade history (kind kTransfer, empty text, firstTeam the team that received him, secondTeam
// the team that gave him up).
struct LeagueTransactionRow {
  CPlayerTransaction entry;
  bool retired = false;  // entry.player indexes the retired list
};

// The transactions of the league's teams dated from `from` to `to`, both included, newest first
// and on one date the lower kind first: every entry of a player's history (the active players,
// then the retired ones) whose first or second team plays in the league, and, for every trade of
// the trade history with a team of the league, one row per player that its first team gave up.
// An entry of kind kRetiredList always names a retired player. Empty for no league.
QList<LeagueTransactionRow> CollectLeagueTransactions(const CLeague* league, const QDate& from, const QDate& to);
