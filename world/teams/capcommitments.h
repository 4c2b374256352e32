#pragma once
#include <QVector>

#include "world/records/store/fwd.h"

// The contract that counts against a team's cap next season: the current one when it runs on,
// else the next one when the current one ends this season. Null for a retired player or one
// without a current contract.
const CContract* NextSeasonCountedContract(const CPlayer& player);

// While a CapCommitmentIndexScope is open, the players whose contracts may count against a team's
// cap next season are looked up in an index built at the first lookup instead of walking the
// whole player list. The build files each player under the team of his counted contract as it is
// then (one walk of the list); a lookup adds the team's roster candidates (a player signed,
// traded, claimed or extended by the team is its member or franchise player, noted with
// NoteRosterMove) and the players appended since the build. A contract that comes to count for a
// team of which the player is neither a member nor a franchise player must be noted with
// NoteCapCommitment. Candidates are tested again by the caller.
class CapCommitmentIndexScope {
 public:
  CapCommitmentIndexScope();
  ~CapCommitmentIndexScope();
  CapCommitmentIndexScope(const CapCommitmentIndexScope&) = delete;
  CapCommitmentIndexScope& operator=(const CapCommitmentIndexScope&) = delete;
};

// Records that one of the player's contracts now names another team. Nothing outside a scope or
// before the build.
void NoteCapCommitment(const CPlayer* player);

// The players whose contracts may count against the team's cap next season, each once, without
// null entries (in no set order). Outside a scope: every player of the list.
void CollectCapCommitmentCandidates(qint32 teamId, QVector<const CPlayer*>& out);

// Test seam: with verification on, every lookup within a scope also walks the whole list and
// counts each player whose counted contract names the team and whom the lookup missed.
void SetCapCommitmentIndexVerification(bool on);
int CapCommitmentIndexMisses();
int CapCommitmentIndexChecks();
