#pragma once
#include <QVector>

#include "world/records/store/fwd.h"

// While a RosterIndexScope is open (the day advance and today's games hold one), the players who
// belong to a team, by team or by franchise team, are looked up in an index built once, at the
// first lookup of the outermost scope, instead of walking the whole player list. A player whose
// team or franchise team changes while a scope is open must be noted with NoteRosterMove; noted
// players and players appended to the list after the build are candidates of the teams their
// fields name at the lookup. Candidates may include players who have since left: callers test
// the fields themselves.
class RosterIndexScope {
 public:
  RosterIndexScope();
  ~RosterIndexScope();
  RosterIndexScope(const RosterIndexScope&) = delete;
  RosterIndexScope& operator=(const RosterIndexScope&) = delete;
};

// Records that the player's team or franchise team changed (or is about to). Nothing outside a
// scope.
void NoteRosterMove(const CPlayer* player);

// The players whose team or franchise team may be `teamId` (-1: players without one), in
// player-list order, without null entries. Outside a scope: every player of the list.
void CollectRosterCandidates(int teamId, QVector<CPlayer*>& out);
// The same as a list of its own, for a loop over one team's players.
QVector<CPlayer*> RosterCandidates(int teamId);

// Test seam: with verification on, every lookup also walks the whole list and counts each player
// of that team the index missed.
void SetRosterIndexVerification(bool on);
int RosterIndexMisses();
