#pragma once
#include <QDate>
#include <QList>

#include "world/players/player.h"
#include "world/records/store/fwd.h"

// The league-wide summary of player movements: who each team of a league added and lost through
// free agency and trades in the last days, and the value it gained.

constexpr int kTransferSummaryDays = 90;

// One movement of a player: a copy of his own transaction entry (kind kSigning, kTransfer or
// kLeftTeam; firstTeam the team he joined, secondTeam the team he left), or one made from a trade
// history entry (kind kTransfer, tradeIndex that entry's index).
struct TransferMovement {
  CPlayerTransaction entry;
  int tradeIndex = kNoIndex;
};

// A row of a team's added or lost list.
struct TransferRow {
  const CPlayer* player = nullptr;
  quint8 kind = CPlayerTransaction::kSigning;  // kSigning or kLeftTeam: free agency; kTransfer: a trade
  double stars = 0.0;                          // his star value, from his ability estimate with no team
};

// The movements of one team. Each list is newest first, then by star value, largest first (a
// stable order). A value is its rows' star values summed, the running sum cut toward zero after
// each row.
struct TeamTransfers {
  CTeam* team = nullptr;
  QList<TransferRow> added;  // movements of players whose franchise team it is
  QList<TransferRow> lost;   // trades and departures from it in the calendar year of the day
  int addedValue = 0;
  int lostValue = 0;
  int Gained() const { return addedValue - lostValue; }
};

struct TransferSummary {
  QList<TransferMovement> movements;  // oldest first; equal dates by kind, largest first
  QList<TeamTransfers> teams;         // the active teams of the league, in team-list order
  QList<int> ranking;                 // positions in `teams`, by value gained, largest first; ties in team order
};

// The movements of the last kTransferSummaryDays days before `today` (later dates count as recent)
// that touch a team of `league`: each player's newest signing, trade or departure from his
// transaction history (read in a sorted copy; the stored order is left alone) and the trades of the
// trade history, a trade winning over an entry of his of the same date or older. Then each active
// team's added and lost players and values. No league gives an empty summary.
TransferSummary CollectTransferMovements(const CLeague* league, const QDate& today);
