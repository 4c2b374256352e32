#pragma once
#include <QVector>

#include "world/records/store/fwd.h"

// While a RightsIndexScope is open (the day advance holds one), the players whose rights in a
// league a team holds are looked up in an index built once, at the first lookup of the outermost
// scope, instead of walking the whole player list. The index is kept exact: every write to a
// player's rights list is followed by NoteRightsChange, and players appended to the list after
// the build are read in at the next lookup. Callers still test a candidate's fields when they use
// him.
class RightsIndexScope {
 public:
  RightsIndexScope();
  ~RightsIndexScope();
  RightsIndexScope(const RightsIndexScope&) = delete;
  RightsIndexScope& operator=(const RightsIndexScope&) = delete;
};

// Records that the player's rights list has changed. Call it after the change; nothing outside a
// scope or before the index is built.
void NoteRightsChange(const CPlayer* player);

// The players for whom GetRightsTeam(league) is `teamId` (a team, >= 0), in player-list order,
// without null entries. Outside a scope: a walk of the whole list.
void CollectRightsCandidates(qint32 league, qint32 teamId, QVector<CPlayer*>& out);

// Test seam: with verification on, every lookup inside a scope also walks the whole list and
// counts each answer that differs from the walk's, in players or order.
void SetRightsIndexVerification(bool on);
int RightsIndexMisses();
