#pragma once
#include <QList>
#include <QVector>
#include <vector>

#include "world/records/store/fwd.h"

// The contract that counts against a team's cap next season: the current one when it runs on,
// else the next one when the current one ends this season. Null for a retired player or one
// without a current contract.
const CContract* NextSeasonCountedContract(const CPlayer& player);

// While a CapCommitmentIndexScope is open (the day advance holds one), the players whose
// contracts may count against a team's cap next season are looked up in an index built at the
// first lookup instead of walking the whole player list. The build files each player under the
// team of his counted contract as it is then (one walk of the list); a lookup adds the team's
// roster candidates (a player signed, traded, claimed or extended by the team is its member or
// franchise player, noted with NoteRosterMove) and the players appended since the build. A
// contract that comes to count for a team of which the player is neither a member nor a franchise
// player (a contract for next season with another club) must be noted with NoteCapCommitment,
// within a scope or between scopes. Candidates are tested again by the caller.
// The index is kept from one scope to the next: the outermost scope's end files the noted and
// appended players by their counted contracts. A scope that finds another record in a place of
// the list, or a shorter list, builds it again; the season turn, a load, a new world or anything
// else that rewrites the players' contracts wholesale drops it with DropCapCommitmentIndex.
class CapCommitmentIndexScope {
 public:
  CapCommitmentIndexScope();
  ~CapCommitmentIndexScope();
  CapCommitmentIndexScope(const CapCommitmentIndexScope&) = delete;
  CapCommitmentIndexScope& operator=(const CapCommitmentIndexScope&) = delete;
};

// Records that one of the player's contracts now names another team or has come to count next
// season. Nothing before the build.
void NoteCapCommitment(const CPlayer* player);

// Forgets the kept index: the next lookup within a scope builds it from the list.
void DropCapCommitmentIndex();

// The counted contracts of the player file as a load reads it, so that the load files the index
// without a build reading every player's contracts again: each record is noted as it is read (its
// contracts are at hand then), and the list read into is kept once the whole file read cleanly.
class CapCommitmentReadNotes {
 public:
  void Note(const CPlayer& player);  // the next record of the file
  void Keep(const QList<CPlayer*>& list);

 private:
  std::vector<qint64> buckets_;  // by place in the file: the counted contract's team id + 1
};

// At the end of a load: the kept notes make the index a build would make now, when the list is
// still the one read and no commitment was noted since; otherwise the first lookup builds it. The
// notes are dropped either way.
void FileLoadedCapCommitments();

// The players whose contracts may count against the team's cap next season, each once, without
// null entries (in no set order). Outside a scope: every player of the list.
void CollectCapCommitmentCandidates(qint32 teamId, QVector<const CPlayer*>& out);

// Test seam: with verification on, every lookup within a scope also walks the whole list and
// counts each player whose counted contract names the team and whom the lookup missed.
void SetCapCommitmentIndexVerification(bool on);
int CapCommitmentIndexMisses();
int CapCommitmentIndexChecks();
bool CapCommitmentIndexKept();  // built or filed, and kept for the next lookup
