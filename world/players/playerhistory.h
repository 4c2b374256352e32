#pragma once
#include <QDate>
#include <QList>
#include <QString>

#include "world/records/store/fwd.h"

class CAward;

// The story of a player as the rows of his profile's history views. Names in the rich-text
// sentences are escaped; the Transactions view's cells are plain text.

// The two wordings of the history: the full profile's, and the one over the live game, which tells
// a waiver pick as a move and a transfer by its own text.
enum class HistoryWording { kProfile, kInGame };

// A row of the Complete History: transactions, deals, injuries, draft picks and awards, newest
// first (on one day in that order). `sentence` is rich text with "team#", "league#", "player#"
// and "personal#" links; an injury's is plain text (`linked` false), empty when its type is gone.
struct CompleteHistoryRow {
  QDate date;        // an award: 30 June of the year after its season
  QString dateText;  // an award: the year after its season
  QString sentence;
  bool linked = true;
};
QList<CompleteHistoryRow> BuildCompleteHistory(const CPlayer& player, bool retired,
                                               HistoryWording wording = HistoryWording::kProfile);

// A row of the Transactions view: a day's heading or one move under it.
struct TransactionViewRow {
  bool dateRow = false;
  QDate date;
  QString oldTeam, newTeam, player, transaction;
};
// The moves of the year before `today` (deals in which he changed clubs included), newest first;
// the first older entry is still listed and ends the list.
QList<TransactionViewRow> BuildTransactionView(const CPlayer& player, bool retired, const QDate& today,
                                               HistoryWording wording = HistoryWording::kProfile);

// An award the player won: the full league that gave it and its season.
struct AwardWin {
  const CLeague* league = nullptr;
  const CAward* award = nullptr;
  int season = 0;
};
// In league order, then award and winner order; winners are matched by id and by the list
// (active or retired) they were recorded in.
QList<AwardWin> FindAwardWins(const CPlayer& player);
