#pragma once
#include <QList>
#include <QVector>

#include "world/players/player.h"
#include "world/records/store/fwd.h"
#include "world/records/store/worldlists.h"

// While an OpenOfferIndexScope is open (the team pass of the day advance holds one), the players
// who may hold an open offer of a team are looked up in an index built at the first lookup,
// instead of walking every player's contracts. An offer opened (or moved to another team) must be
// noted with NoteOpenOffer, within a scope or between scopes; a noted player is a candidate of
// every team whose open offer he holds at the next lookup, and players appended to the list after
// the build are candidates of every team. Candidates are tested again at each lookup.
// The index is kept from one scope to the next: the outermost scope's end files the noted and
// appended players and drops the players whose offers closed. A scope that finds another record
// in a place of the list, or a shorter list, builds it again; a load, a new world or anything
// else that replaces the players' records or their contracts wholesale drops it with
// DropOpenOfferIndex.
class OpenOfferIndexScope {
 public:
  OpenOfferIndexScope();
  ~OpenOfferIndexScope();
  OpenOfferIndexScope(const OpenOfferIndexScope&) = delete;
  OpenOfferIndexScope& operator=(const OpenOfferIndexScope&) = delete;
};

// Records that one of the player's contracts became an open offer (or an open offer changed
// team). Nothing before the build.
void NoteOpenOffer(const CPlayer* player);

// Forgets the kept index: the next lookup within a scope builds it from the list.
void DropOpenOfferIndex();

// The open offers of the player file as a load reads it, so that the load files the index without
// a build reading every player's contracts again: each record is noted as it is read (its
// contracts are at hand then), and the list read into is kept once the whole file read cleanly.
class OpenOfferReadNotes {
 public:
  void Note(const CPlayer& player);  // the next record of the file
  void Keep(const QList<CPlayer*>& list);

 private:
  QVector<qint32> holders_;  // places in the file of the records holding an open offer
  QVector<qint32> tryouts_;  // and of those holding a contract of the tryout type
  qint32 read_ = 0;
};

// At the end of a load: the kept notes make the index a build would make now, when the list is
// still the one read and no offer was noted since; otherwise the first lookup builds it. The
// notes are dropped either way.
void FileLoadedOpenOffers();

// Some player who is neither removed nor retired holds an open offer of the team.
bool TeamHasOpenOffer(qint32 teamId);

// What MayHoldOpenOffer answers in line, kept by the index after each of its changes: set while
// a scope is open on a built index with every note filed, the mark of each place the index files
// (the build's list size). With verification on, every answer is taken the long way and checked
// against the marks as well. Not for other use.
struct OpenOfferMarks {
  const bool* mayHold = nullptr;
  qint32 size = 0;
  bool verify = false;
};
extern OpenOfferMarks g_OpenOfferMarks;
// MayHoldOpenOffer of a player the marks do not answer for.
bool MayHoldOpenOfferSlow(const CPlayer* player);

// False when the player surely holds no open offer: within a scope, he held none at the build
// and none was noted for him since. True outside a scope. Asked of every player by the day's
// contract decisions: a player in his id's place is answered from the marks.
inline bool MayHoldOpenOffer(const CPlayer* player) {
  const OpenOfferMarks& marks = g_OpenOfferMarks;
  if (marks.mayHold && player && !marks.verify) {
    const qint32 id = player->id;
    if (static_cast<quint32>(id) < static_cast<quint32>(marks.size) && g_PlayerList.size() >= marks.size &&
        g_PlayerList.at(id) == player)
      return marks.mayHold[id];
  }
  return MayHoldOpenOfferSlow(player);
}

// MayHoldOpenOffer of the player whose id the caller knows to be `id`: the marks answer without
// a read of his record.
inline bool MayHoldOpenOfferWithId(qint32 id, const CPlayer* player) {
  const OpenOfferMarks& marks = g_OpenOfferMarks;
  if (marks.mayHold && player && !marks.verify && static_cast<quint32>(id) < static_cast<quint32>(marks.size) &&
      g_PlayerList.size() >= marks.size && g_PlayerList.at(id) == player)
    return marks.mayHold[id];
  return MayHoldOpenOffer(player);
}

// The index also marks, for each record it filed, whether he may hold a contract of the tryout
// type: set at the build (or from a load's read) for every holder, set by NoteTryoutContract, and
// cleared at the outermost scope's end for the marked players who hold none any more. A contract
// made a tryout (or brought in from elsewhere) must be noted. The marks answer, within a scope,
// for the record filed in his id's place only; with verification on, every answer is checked
// against the player's contracts.
void NoteTryoutContract(const CPlayer* player);

struct TryoutMarks {
  const bool* mayHold = nullptr;
  const CPlayer* const* filed = nullptr;  // the records the marks were filed for
  qint32 size = 0;
  bool verify = false;
};
extern TryoutMarks g_TryoutMarks;
bool MayHoldTryoutSlow(const CPlayer* player);

// False when the player surely holds no contract of the tryout type. True outside a scope.
inline bool MayHoldTryout(const CPlayer* player) {
  const TryoutMarks& marks = g_TryoutMarks;
  if (marks.mayHold && !marks.verify) {
    const qint32 id = player->id;
    if (static_cast<quint32>(id) < static_cast<quint32>(marks.size) && marks.filed[id] == player)
      return marks.mayHold[id];
    return true;
  }
  return MayHoldTryoutSlow(player);
}

// The players who may hold an open offer of the team, in player-list order, without null
// entries and without repeats; callers test their contracts. Outside a scope: every player.
void CollectOpenOfferCandidates(qint32 teamId, QVector<CPlayer*>& out);

// Test seam: with verification on, every lookup also walks the whole list and counts each
// answer that differs from the walk's, and each holder of an open offer a collection missed.
void SetOpenOfferIndexVerification(bool on);
int OpenOfferIndexMisses();
int OpenOfferIndexChecks();  // lookups within a scope verified since verification was turned on
bool OpenOfferIndexKept();   // built or filed, and kept for the next lookup
int TryoutMarkMisses();      // tryout holders the marks answered for as holding none
int TryoutMarkChecks();
