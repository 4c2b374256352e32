#pragma once
#include <QVector>

#include "world/records/store/fwd.h"

// While a LeagueValuePool is open, the players' values for a league (what CPlayer::leagueDemands
// holds for it, 0 without an entry) are kept in one compact array in list order, taken once per
// league at its first lookup, so that a club's search for players it can afford reads only those
// below its limits.
// Open one only over work that runs no contract decisions: there a value may rise (an agreed
// rival offer) or gain its entry, never fall, so a player at or above a limit at the build still
// is. Players appended to the list after the build are candidates of every lookup. Scopes nest;
// the outermost one drops the pool.
class LeagueValuePool {
 public:
  LeagueValuePool();
  ~LeagueValuePool();
  LeagueValuePool(const LeagueValuePool&) = delete;
  LeagueValuePool& operator=(const LeagueValuePool&) = delete;
};

// The players whose value for the league may be below both `starLimit` and `money`, in
// player-list order, without null entries; callers test the value again. Outside a pool: every
// player of the list.
void CollectPlayersValuedBelow(const CLeague& league, double starLimit, qint64 money, QVector<CPlayer*>& out);

// The values of the list's first `*size` places for the league, as CollectPlayersValuedBelow
// tests them (an empty place lowest; places past them are candidates of every lookup); null
// outside a pool or when the list is shorter than at its build.
const qint32* LeagueValuesInListOrder(const CLeague& league, int* size);

// Test seam: with verification on, every lookup also walks the whole list and counts each
// player below both limits that the lookup missed.
void SetLeagueValuePoolVerification(bool on);
int LeagueValuePoolMisses();
