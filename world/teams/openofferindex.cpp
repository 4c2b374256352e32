// The open offers of the teams by team, for the team pass of the day advance.
#include "world/teams/openofferindex.h"

#include <QHash>
#include <QSet>
#include <QVector>
#include <algorithm>

#include "world/players/player.h"
#include "world/records/base/prefetch.h"
#include "world/records/contract.h"
#include "world/records/store/worldlists.h"

OpenOfferMarks g_OpenOfferMarks;
TryoutMarks g_TryoutMarks;

namespace {

struct OpenOfferIndex {
  int depth = 0;
  bool built = false;  // built at the first lookup of a scope, kept from one scope to the next
  int builtSize = 0;
  // The list as it was filed: a scope that finds another record in a place rebuilds.
  QVector<const CPlayer*> filedPlayers;
  // The list positions of the players who held an open offer of the team at the build, whatever
  // their state then: a lookup tests them again.
  QHash<qint32, QVector<qint32>> byTeam;
  QVector<bool> mayHold;         // held an open offer of some team at the build, or noted since
  QVector<bool> mayHoldTryout;   // held a tryout contract at the build, or noted since
  QVector<qint32> tryoutMarked;  // the places marked there, each once
  // The noted players by the teams of their open offers, as the records are at the first lookup
  // after the note (a note may come before the offer's team is set). A player noted again is
  // filed again; a team's run may repeat and is unsorted.
  QHash<qint32, QVector<qint32>> notedByTeam;
  QVector<qint32> unfiled;
  QVector<bool> isUnfiled;
  // A note for a player who is not where his id says, or a list that shrank: lookups walk it all.
  bool stale = false;
  // The notes of the player file read last, until the load's end files them; an offer noted
  // meanwhile discards them.
  bool readKept = false;
  QVector<qint32> readHolders;
  QVector<qint32> readTryouts;
  QList<CPlayer*> readList;
  bool verify = false;
  int misses = 0;
  int checks = 0;
  int tryoutMisses = 0;
  int tryoutChecks = 0;
};

OpenOfferIndex& Index() {
  static OpenOfferIndex index;
  return index;
}

// The marks answer while a scope is open on a built index that holds every note filed.
void Publish(const OpenOfferIndex& index) {
  const bool answers = index.depth > 0 && index.built && !index.stale && index.unfiled.isEmpty();
  g_OpenOfferMarks.mayHold = answers ? index.mayHold.constData() : nullptr;
  g_OpenOfferMarks.size = answers ? index.builtSize : 0;
  g_OpenOfferMarks.verify = index.verify;
  const bool tryouts = index.depth > 0 && index.built;
  g_TryoutMarks.mayHold = tryouts ? index.mayHoldTryout.constData() : nullptr;
  g_TryoutMarks.filed = tryouts ? index.filedPlayers.constData() : nullptr;
  g_TryoutMarks.size = tryouts ? index.builtSize : 0;
  g_TryoutMarks.verify = index.verify;
}

bool HoldsTryout(const CPlayer* player) {
  if (!player) return false;
  for (const CContract& contract : player->contracts)
    if (contract.type == CContract::kTryout) return true;
  return false;
}

void MarkTryout(OpenOfferIndex& index, qint32 at) {
  if (index.mayHoldTryout.at(at)) return;
  index.mayHoldTryout[at] = true;
  index.tryoutMarked.append(at);
}

// What the marks answered for the player as they stood: -1 when they do not answer.
int MarksAnswer(const CPlayer* player) {
  const OpenOfferMarks& marks = g_OpenOfferMarks;
  if (!marks.mayHold || !player) return -1;
  const qint32 id = player->id;
  if (id < 0 || id >= marks.size || g_PlayerList.size() < marks.size || g_PlayerList.at(id) != player) return -1;
  return marks.mayHold[id] ? 1 : 0;
}

bool HoldsOpenOffer(const CPlayer* player, qint32 teamId) {
  if (!player || player->removed || player->retired) return false;
  for (const CContract& contract : player->contracts)
    if (contract.teamId == teamId && contract.status == CContract::kOpenOffer) return true;
  return false;
}

bool WalkForOpenOffer(qint32 teamId) {
  for (const CPlayer* player : qAsConst(g_PlayerList))
    if (HoldsOpenOffer(player, teamId)) return true;
  return false;
}

// Files the player at `at` under the teams of his open offers, whatever his state; answers
// whether one of his contracts is of the tryout type.
bool FileOffers(QHash<qint32, QVector<qint32>>& byTeam, const CPlayer* player, qint32 at) {
  if (!player) return false;
  bool tryout = false;
  for (const CContract& contract : player->contracts) {
    tryout |= contract.type == CContract::kTryout;
    if (contract.status != CContract::kOpenOffer) continue;
    QVector<qint32>& filed = byTeam[contract.teamId];
    if (filed.isEmpty() || filed.last() != at) filed.append(at);
  }
  return tryout;
}

bool HoldsOpenOfferOf(const CPlayer* player, qint32 teamId) {
  if (!player) return false;
  for (const CContract& contract : player->contracts)
    if (contract.teamId == teamId && contract.status == CContract::kOpenOffer) return true;
  return false;
}

// The build reads every player's record, then his contracts' block (another allocation) for their
// number and place, then each contract's status. Each is fetched some players ahead of its read,
// the next one in the chain from what the one before brought: the record twelve players ahead,
// the block's header (its address is the record's vector) eight ahead, and four ahead the first
// and last statuses, between which the processor streams the rest. Forced inline: a call of a
// function that only fetches is taken for one without effect.
constexpr int kFetchRecordAhead = 12;
constexpr int kFetchBlockAhead = 8;
constexpr int kFetchStatusAhead = 4;

[[gnu::always_inline]] inline void FetchAhead(int i, int size) {
  if (i + kFetchRecordAhead < size)
    if (const CPlayer* player = g_PlayerList.at(i + kFetchRecordAhead)) FetchFields(&player->contracts);
  if (i + kFetchBlockAhead < size)
    if (const CPlayer* player = g_PlayerList.at(i + kFetchBlockAhead)) FetchBlockOf(player->contracts);
  if (i + kFetchStatusAhead < size)
    if (const CPlayer* player = g_PlayerList.at(i + kFetchStatusAhead); player && !player->contracts.isEmpty())
      FetchFields(&player->contracts.constFirst().status, &player->contracts.constLast().status);
}

void DropReadNotes(OpenOfferIndex& index) {
  index.readKept = false;
  index.readHolders.clear();
  index.readTryouts.clear();
  index.readList.clear();
}

// The index as it stands before the players are filed, for the list as it is now.
void StartBuild(OpenOfferIndex& index) {
  g_OpenOfferMarks = {};  // until FinishBuild: the marks are filled anew
  g_TryoutMarks = {};
  DropReadNotes(index);
  index.built = true;
  index.stale = false;
  index.builtSize = g_PlayerList.size();
  index.byTeam.clear();
  index.mayHold = QVector<bool>(index.builtSize, false);
  index.mayHoldTryout = QVector<bool>(index.builtSize, false);
  index.tryoutMarked.clear();
  index.notedByTeam.clear();
  index.unfiled.clear();
  index.isUnfiled = QVector<bool>(index.builtSize, false);
  index.filedPlayers = QVector<const CPlayer*>(g_PlayerList.begin(), g_PlayerList.end());
}

void FinishBuild(OpenOfferIndex& index) {
  for (const QVector<qint32>& holders : qAsConst(index.byTeam))
    for (qint32 at : holders) index.mayHold[at] = true;
  Publish(index);
}

void Build(OpenOfferIndex& index) {
  StartBuild(index);
  for (int i = 0; i < index.builtSize; ++i) {
    FetchAhead(i, index.builtSize);
    if (FileOffers(index.byTeam, g_PlayerList.at(i), i)) MarkTryout(index, i);
  }
  FinishBuild(index);
}

bool AnyHolds(const QVector<qint32>& positions, qint32 teamId) {
  for (qint32 at : positions)
    if (HoldsOpenOffer(RecordAt(g_PlayerList, at), teamId)) return true;
  return false;
}

// Files the players noted since the last lookup under the teams of their open offers.
void FileNoted(OpenOfferIndex& index) {
  for (qint32 id : qAsConst(index.unfiled)) {
    index.isUnfiled[id] = false;
    FileOffers(index.notedByTeam, RecordAt(g_PlayerList, id), id);
  }
  index.unfiled.clear();
  Publish(index);
}

void Drop(OpenOfferIndex& index) {
  DropReadNotes(index);
  index.built = false;
  index.stale = false;
  index.builtSize = 0;
  index.filedPlayers.clear();
  index.byTeam.clear();
  index.mayHold.clear();
  index.mayHoldTryout.clear();
  index.tryoutMarked.clear();
  index.notedByTeam.clear();
  index.unfiled.clear();
  index.isUnfiled.clear();
  Publish(index);
}

// The kept index still describes the list: the same record in every place filed, none gone.
bool StillFiled(const OpenOfferIndex& index) {
  if (index.stale || g_PlayerList.size() < index.builtSize) return false;
  for (int i = 0; i < index.builtSize; ++i)
    if (g_PlayerList.at(i) != index.filedPlayers.at(i)) return false;
  return true;
}

// At the end of a scope the index is made what a build would make now, from its own entries: the
// filed and noted players who still hold an open offer of the team, and the players appended
// since. A player who holds one and is in neither would be a change nobody noted. The list is
// still filed (StillFiled): only the records appended since are filed as well.
void Compact(OpenOfferIndex& index) {
  FileNoted(index);
  g_OpenOfferMarks = {};  // until the end: the marks are filled anew
  g_TryoutMarks = {};
  // The marked players who still hold a tryout contract stay marked.
  int kept = 0;
  for (int i = 0; i < index.tryoutMarked.size(); ++i) {
    const qint32 at = index.tryoutMarked.at(i);
    if (HoldsTryout(g_PlayerList.at(at)))
      index.tryoutMarked[kept++] = at;
    else
      index.mayHoldTryout[at] = false;
  }
  index.tryoutMarked.resize(kept);
  QHash<qint32, QVector<qint32>> byTeam;
  auto keep = [&byTeam](const QHash<qint32, QVector<qint32>>& filed) {
    for (auto it = filed.cbegin(); it != filed.cend(); ++it)
      for (qint32 at : it.value())
        if (HoldsOpenOfferOf(RecordAt(g_PlayerList, at), it.key())) byTeam[it.key()].append(at);
  };
  keep(index.byTeam);
  keep(index.notedByTeam);
  index.mayHoldTryout.resize(g_PlayerList.size());
  for (int i = index.builtSize; i < g_PlayerList.size(); ++i)
    if (FileOffers(byTeam, g_PlayerList.at(i), i)) MarkTryout(index, i);
  index.builtSize = g_PlayerList.size();
  index.filedPlayers.reserve(index.builtSize);
  for (int i = index.filedPlayers.size(); i < index.builtSize; ++i) index.filedPlayers.append(g_PlayerList.at(i));
  index.mayHold.fill(false, index.builtSize);
  index.isUnfiled.fill(false, index.builtSize);
  index.notedByTeam.clear();
  for (QVector<qint32>& holders : byTeam) {
    std::sort(holders.begin(), holders.end());
    holders.erase(std::unique(holders.begin(), holders.end()), holders.end());
    for (qint32 at : qAsConst(holders)) index.mayHold[at] = true;
  }
  index.byTeam = std::move(byTeam);
  Publish(index);
}

// The index can answer: built, and every change since the build noted in place.
bool Usable(OpenOfferIndex& index) {
  if (!index.built) Build(index);
  if (index.stale || g_PlayerList.size() < index.builtSize) return false;
  FileNoted(index);
  return true;
}

void AllPlayers(QVector<CPlayer*>& out) {
  out.reserve(g_PlayerList.size());
  for (CPlayer* player : qAsConst(g_PlayerList))
    if (player) out.append(player);
}

bool LookUp(OpenOfferIndex& index, qint32 teamId) {
  if (!Usable(index)) return WalkForOpenOffer(teamId);
  if (AnyHolds(index.byTeam.value(teamId), teamId) || AnyHolds(index.notedByTeam.value(teamId), teamId)) return true;
  for (int i = index.builtSize; i < g_PlayerList.size(); ++i)
    if (HoldsOpenOffer(g_PlayerList.at(i), teamId)) return true;
  return false;
}

}  // namespace

OpenOfferIndexScope::OpenOfferIndexScope() {
  OpenOfferIndex& index = Index();
  if (index.depth++ == 0 && index.built && !StillFiled(index)) Drop(index);
  Publish(index);
}

OpenOfferIndexScope::~OpenOfferIndexScope() {
  OpenOfferIndex& index = Index();
  if (--index.depth == 0 && index.built) {
    if (StillFiled(index))
      Compact(index);
    else
      Drop(index);
  }
  Publish(index);
}

void DropOpenOfferIndex() { Drop(Index()); }

void OpenOfferReadNotes::Note(const CPlayer& player) {
  for (const CContract& contract : player.contracts)
    if (contract.status == CContract::kOpenOffer) {
      holders_.append(read_);
      break;
    }
  if (HoldsTryout(&player)) tryouts_.append(read_);
  ++read_;
}

void OpenOfferReadNotes::Keep(const QList<CPlayer*>& list) {
  OpenOfferIndex& index = Index();
  DropReadNotes(index);
  if (read_ != list.size()) return;
  index.readKept = true;
  index.readHolders = holders_;
  index.readTryouts = tryouts_;
  index.readList = list;
}

void FileLoadedOpenOffers() {
  OpenOfferIndex& index = Index();
  if (!index.readKept || index.built || index.readList != g_PlayerList) {
    DropReadNotes(index);
    return;
  }
  // Only the holders' contracts are read: everyone else's held no open offer when read.
  const QVector<qint32> holders = std::move(index.readHolders);
  const QVector<qint32> tryouts = std::move(index.readTryouts);
  StartBuild(index);
  for (qint32 at : holders) FileOffers(index.byTeam, g_PlayerList.at(at), at);
  for (qint32 at : tryouts) MarkTryout(index, at);
  FinishBuild(index);
}

void NoteOpenOffer(const CPlayer* player) {
  OpenOfferIndex& index = Index();
  // The notes of a load's read describe the contracts as they were read.
  DropReadNotes(index);
  // Before the build there is nothing to amend: the build reads the contracts as they are then.
  // Between scopes the kept index is amended as within one.
  if (!index.built || !player) return;
  const qint32 id = player->id;
  if (RecordAt(g_PlayerList, id) != player) {
    index.stale = true;
    return Publish(index);
  }
  if (id >= index.builtSize) return;  // appended players are read anyway
  index.mayHold[id] = true;
  if (!index.isUnfiled[id]) {
    index.isUnfiled[id] = true;
    index.unfiled.append(id);
  }
  Publish(index);
}

void NoteTryoutContract(const CPlayer* player) {
  OpenOfferIndex& index = Index();
  DropReadNotes(index);
  if (!index.built || !player) return;
  // The marks answer for the records filed in their places only: any other is read anyway.
  const qint32 id = player->id;
  if (id >= 0 && id < index.builtSize && index.filedPlayers.at(id) == player) MarkTryout(index, id);
}

bool MayHoldTryoutSlow(const CPlayer* player) {
  OpenOfferIndex& index = Index();
  if (index.depth == 0 || !player) return true;
  if (!index.built) Build(index);
  const qint32 id = player->id;
  const bool may = id < 0 || id >= index.builtSize || index.filedPlayers.at(id) != player || index.mayHoldTryout.at(id);
  if (index.verify) {
    ++index.tryoutChecks;
    if (!may && HoldsTryout(player)) ++index.tryoutMisses;
  }
  return may;
}

bool TeamHasOpenOffer(qint32 teamId) {
  OpenOfferIndex& index = Index();
  if (index.depth == 0) return WalkForOpenOffer(teamId);
  const bool found = LookUp(index, teamId);
  if (!index.verify) return found;
  ++index.checks;
  if (found != WalkForOpenOffer(teamId)) ++index.misses;
  return found;
}

// Usable() spelled out, the notes filed only when there are any.
bool MayHoldOpenOfferSlow(const CPlayer* player) {
  OpenOfferIndex& index = Index();
  const int marked = index.verify ? MarksAnswer(player) : -1;
  const auto answer = [&index, player] {
    if (index.depth == 0 || !player) return true;
    if (!index.built) Build(index);
    if (index.stale || g_PlayerList.size() < index.builtSize) return true;
    if (!index.unfiled.isEmpty()) FileNoted(index);
    const qint32 id = player->id;
    if (id < 0 || id >= index.builtSize || RecordAt(g_PlayerList, id) != player) return true;
    return static_cast<bool>(index.mayHold.at(id));
  };
  const bool may = answer();
  if (index.verify && index.depth > 0 && player) {
    ++index.checks;
    if (!may && player->HasOpenContractOffer()) ++index.misses;
    if (marked >= 0 && (marked == 1) != may) ++index.misses;
  }
  return may;
}

void CollectOpenOfferCandidates(qint32 teamId, QVector<CPlayer*>& out) {
  out.clear();
  OpenOfferIndex& index = Index();
  if (index.depth == 0 || !Usable(index)) return AllPlayers(out);
  QVector<qint32> positions = index.byTeam.value(teamId);
  const int fromBuild = positions.size();
  positions += index.notedByTeam.value(teamId);
  for (int i = index.builtSize; i < g_PlayerList.size(); ++i) positions.append(i);
  // The build's run is sorted already; the noted run is not.
  std::sort(positions.begin() + fromBuild, positions.end());
  std::inplace_merge(positions.begin(), positions.begin() + fromBuild, positions.end());
  positions.erase(std::unique(positions.begin(), positions.end()), positions.end());
  out.reserve(positions.size());
  for (qint32 at : qAsConst(positions))
    if (CPlayer* player = RecordAt(g_PlayerList, at)) out.append(player);
  if (!index.verify) return;
  ++index.checks;
  const QSet<const CPlayer*> found(out.begin(), out.end());
  for (const CPlayer* player : qAsConst(g_PlayerList))
    if (HoldsOpenOffer(player, teamId) && !found.contains(player)) ++index.misses;
}

void SetOpenOfferIndexVerification(bool on) {
  Index().verify = on;
  Index().misses = 0;
  Index().checks = 0;
  Index().tryoutMisses = 0;
  Index().tryoutChecks = 0;
  Publish(Index());
}

int OpenOfferIndexMisses() { return Index().misses; }

int OpenOfferIndexChecks() { return Index().checks; }

bool OpenOfferIndexKept() { return Index().built; }

int TryoutMarkMisses() { return Index().tryoutMisses; }

int TryoutMarkChecks() { return Index().tryoutChecks; }
