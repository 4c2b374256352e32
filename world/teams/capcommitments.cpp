// The players whose contracts count against a team's cap next season, by team.
#include "world/teams/capcommitments.h"

#include <QHash>
#include <QSet>
#include <algorithm>
#include <cstring>
#include <limits>
#include <vector>

#include "world/players/player.h"
#include "world/records/base/prefetch.h"
#include "world/records/contract.h"
#include "world/records/store/worldlists.h"
#include "world/teams/rosterindex.h"

namespace {

struct CapCommitmentIndex {
  int depth = 0;
  bool built = false;  // built at the first lookup of a scope, kept from one scope to the next
  int builtSize = 0;
  // The list as it was filed: a scope that finds another record in a place builds again.
  QVector<const CPlayer*> filedPlayers;
  // Bucket t + 1: the list positions of the players whose counted contract named team t at the
  // build, in list order, at filed[starts[t + 1]] up to filed[starts[t + 2]]; ids outside the
  // team list go to `unknown`, which every lookup reads.
  QVector<qint32> starts;
  QVector<qint32> filed;
  QVector<qint32> unknown;
  // The noted and appended players filed at the end of a scope, by the team of their counted
  // contract then: a lookup reads its team's run as it reads the build's bucket.
  QHash<qint32, QVector<qint32>> refiled;
  QVector<qint32> noted;
  QVector<bool> isNoted;  // sized at the first note after the build
  // A note for a player who is not where his id says: lookups walk the whole list until a build.
  bool stale = false;
  // The build's bucket of each position (-1 none), kept from build to build for its room.
  std::vector<qint32> bucketOf;
  // A lookup's mark on the positions it took, so that each player comes once.
  QVector<quint32> seen;
  quint32 stamp = 0;
  // A load's notes of the player file (CapCommitmentReadNotes): each record's bucket as read, and
  // the list read into.
  bool readKept = false;
  std::vector<qint64> readBuckets;
  QList<CPlayer*> readList;
  bool verify = false;
  int misses = 0;
  int checks = 0;
};

CapCommitmentIndex& Index() {
  static CapCommitmentIndex index;
  return index;
}

// The build reads every player's record and then his contracts, another allocation: the record is
// fetched some players ahead and the contracts, whose place it holds, half as far. Forced inline:
// a call of a function that only fetches is taken for one without effect and dropped.
constexpr int kFetchRecordAhead = 8;
constexpr int kFetchContractAhead = 4;

template <typename Players>
[[gnu::always_inline]] inline void FetchAhead(const Players& players, int i, int size) {
  if (i + kFetchRecordAhead < size)
    if (const CPlayer* player = players[i + kFetchRecordAhead]) FetchFields(&player->retired, &player->contracts);
  if (i + kFetchContractAhead < size)
    if (const CPlayer* player = players[i + kFetchContractAhead]; player && !player->contracts.isEmpty()) {
      const CContract* first = player->contracts.constData();
      FetchFields(&first->status, &first->currentYear);
    }
}

// The bucket of a player without a counted contract.
constexpr qint64 kNoBucket = std::numeric_limits<qint64>::min();

// The bucket of the player's counted contract: its team id + 1 (kNoBucket without one).
qint64 BucketOf(const CPlayer& player) {
  const CContract* counted = NextSeasonCountedContract(player);
  return counted ? static_cast<qint64>(counted->teamId) + 1 : kNoBucket;
}

// Files the players by bucket in two steps, a counting sort: the walk notes each player's bucket
// (-1 none) and counts the buckets, then the positions are placed in list order. The list's slots
// and the counts are read through locals: the walk's stores would otherwise be taken for writes
// to the lists' own fields. `bucketAt(i)` gives the bucket of the player at i (kNoBucket none);
// empty places are passed over before it is asked.
template <typename BucketAt>
void File(CapCommitmentIndex& index, BucketAt bucketAt) {
  index.built = true;
  index.stale = false;
  const int size = g_PlayerList.size();
  index.builtSize = size;
  index.filedPlayers.resize(size);
  std::copy(g_PlayerList.cbegin(), g_PlayerList.cend(), index.filedPlayers.begin());
  const int buckets = g_TeamList.size() + 1;
  index.unknown.clear();
  index.refiled.clear();
  index.noted.clear();
  index.isNoted.clear();
  index.bucketOf.resize(static_cast<size_t>(size));
  QVector<qint32> counts(buckets + 1, 0);
  const auto players = g_PlayerList.cbegin();
  qint32* const of = index.bucketOf.data();
  qint32* const count = counts.data();
  for (int i = 0; i < size; ++i) {
    of[i] = -1;
    if (!players[i]) continue;
    const qint64 bucket = bucketAt(i);
    if (bucket == kNoBucket) continue;
    if (bucket >= 0 && bucket < buckets) {
      of[i] = static_cast<qint32>(bucket);
      ++count[bucket + 1];
    } else {
      index.unknown.append(i);
    }
  }
  for (int b = 0; b < buckets; ++b) count[b + 1] += count[b];
  index.filed = QVector<qint32>(count[buckets]);
  qint32* filed = index.filed.data();
  // The places are taken from a copy: `count` writes into the starts' own data.
  std::vector<qint32> next(count, count + buckets);
  for (int i = 0; i < size; ++i)
    if (of[i] >= 0) filed[next[static_cast<size_t>(of[i])]++] = i;
  index.starts = std::move(counts);
}

void Build(CapCommitmentIndex& index) {
  const auto players = g_PlayerList.cbegin();
  const int size = g_PlayerList.size();
  File(index, [players, size](int i) {
    FetchAhead(players, i, size);
    return BucketOf(*players[i]);
  });
}

void DropReadNotes(CapCommitmentIndex& index) {
  index.readKept = false;
  index.readBuckets = std::vector<qint64>();
  index.readList.clear();
}

// CContract::GetYearsRemaining counted no further than 2: the major figures from the current slot
// on, two values apart.
int YearsLeftUpToTwo(const CContract& contract) {
  const int end = 2 * std::min<int>(contract.yearSlots, CContract::kYearSlots);
  const qint32* const salaries = contract.salaries;
  int years = 0;
  for (int at = 2 * contract.currentYear + CContract::kMajor; at < end; at += 2)
    if (salaries[at] >= 0 && ++years == 2) break;
  return years;
}

void AllPlayers(QVector<const CPlayer*>& out) {
  out.reserve(g_PlayerList.size());
  for (const CPlayer* player : qAsConst(g_PlayerList))
    if (player) out.append(player);
}

bool Counts(const CPlayer* player, qint32 teamId) {
  const CContract* counted = player ? NextSeasonCountedContract(*player) : nullptr;
  return counted && counted->teamId == teamId;
}

void Verify(CapCommitmentIndex& index, qint32 teamId, const QVector<const CPlayer*>& found) {
  ++index.checks;
  const QSet<const CPlayer*> seen(found.begin(), found.end());
  for (const CPlayer* player : qAsConst(g_PlayerList))
    if (Counts(player, teamId) && !seen.contains(player)) ++index.misses;
}

void Drop(CapCommitmentIndex& index) {
  DropReadNotes(index);
  index.built = false;
  index.stale = false;
  index.builtSize = 0;
  index.filedPlayers.clear();
  index.starts.clear();
  index.filed.clear();
  index.unknown.clear();
  index.refiled.clear();
  index.noted.clear();
  index.isNoted.clear();
  // The marks and the bucket table stay for their room: stamps only grow.
}

// The kept index still describes the list: the same record in every place filed, none gone.
// The list's slots are one array: compared as bytes.
bool StillFiled(const CapCommitmentIndex& index) {
  if (index.stale || g_PlayerList.size() < index.builtSize) return false;
  if (index.builtSize == 0) return true;
  return std::memcmp(&*g_PlayerList.cbegin(), index.filedPlayers.constData(),
                     sizeof(const CPlayer*) * static_cast<size_t>(index.builtSize)) == 0;
}

// Files the player at `at` under the team of his counted contract as it is now.
void Refile(CapCommitmentIndex& index, qint32 at) {
  const CPlayer* player = RecordAt(g_PlayerList, at);
  const CContract* counted = player ? NextSeasonCountedContract(*player) : nullptr;
  if (!counted) return;
  const qint64 bucket = static_cast<qint64>(counted->teamId) + 1;
  if (bucket >= 0 && bucket + 1 < index.starts.size()) {
    QVector<qint32>& run = index.refiled[counted->teamId];
    if (!run.contains(at)) run.append(at);
  } else if (!index.unknown.contains(at)) {
    index.unknown.append(at);
  }
}

// At the end of a scope the noted players and those appended since are filed by their counted
// contracts, and the list's new places are taken as filed. A record put in another's place is
// found by the next scope's StillFiled: the places filed before stay as they were.
void Compact(CapCommitmentIndex& index) {
  for (qint32 at : qAsConst(index.noted)) Refile(index, at);
  index.noted.clear();
  index.isNoted.clear();
  const int size = g_PlayerList.size();
  index.filedPlayers.reserve(size);
  for (int i = index.builtSize; i < size; ++i) {
    Refile(index, i);
    index.filedPlayers.append(g_PlayerList.at(i));
  }
  index.builtSize = size;
}

}  // namespace

const CContract* NextSeasonCountedContract(const CPlayer& player) {
  if (player.retired) return nullptr;
  const CContract* current = player.FirstContractOf(CContract::kCurrent);
  if (!current) return nullptr;
  const int left = YearsLeftUpToTwo(*current);
  if (left != 1) return left > 1 ? current : nullptr;
  return player.FirstContractOf(CContract::kNext);
}

CapCommitmentIndexScope::CapCommitmentIndexScope() {
  CapCommitmentIndex& index = Index();
  if (index.depth++ == 0 && index.built && !StillFiled(index)) Drop(index);
}

CapCommitmentIndexScope::~CapCommitmentIndexScope() {
  CapCommitmentIndex& index = Index();
  if (--index.depth > 0 || !index.built) return;
  if (index.stale || g_PlayerList.size() < index.builtSize)
    Drop(index);
  else
    Compact(index);
}

void DropCapCommitmentIndex() { Drop(Index()); }

void NoteCapCommitment(const CPlayer* player) {
  CapCommitmentIndex& index = Index();
  // The notes of a load's read describe the contracts as they were read.
  DropReadNotes(index);
  // Before the build there is nothing to amend: the build reads the contracts as they are then.
  // Between scopes the kept index is amended as within one.
  if (!index.built || !player) return;
  const qint32 id = player->id;
  if (RecordAt(g_PlayerList, id) != player) {
    index.stale = true;
    return;
  }
  if (id >= index.builtSize) return;  // appended players are read anyway
  if (index.isNoted.size() < index.builtSize) index.isNoted.resize(index.builtSize);
  if (index.isNoted.at(id)) return;
  index.isNoted[id] = true;
  index.noted.append(id);
}

void CollectCapCommitmentCandidates(qint32 teamId, QVector<const CPlayer*>& out) {
  out.clear();
  CapCommitmentIndex& index = Index();
  if (index.depth == 0) return AllPlayers(out);
  if (!index.built) Build(index);
  const int size = g_PlayerList.size();
  if (index.stale || size < index.builtSize) return AllPlayers(out);
  if (index.seen.size() < size) index.seen.resize(size);
  if (++index.stamp == 0) {
    index.seen.fill(0);
    index.stamp = 1;
  }
  const auto take = [&](const CPlayer* player) {
    if (!player) return;
    const qint32 at = player->id;
    if (at >= 0 && at < size && g_PlayerList.at(at) == player) {
      if (index.seen.at(at) == index.stamp) return;
      index.seen[at] = index.stamp;
    } else if (out.contains(player)) {
      return;
    }
    out.append(player);
  };
  const int bucket = teamId + 1;
  if (bucket >= 0 && bucket + 1 < index.starts.size())
    for (int n = index.starts.at(bucket); n < index.starts.at(bucket + 1); ++n)
      take(RecordAt(g_PlayerList, index.filed.at(n)));
  if (const auto run = index.refiled.constFind(teamId); run != index.refiled.cend())
    for (qint32 at : run.value()) take(RecordAt(g_PlayerList, at));
  for (qint32 at : qAsConst(index.unknown)) take(RecordAt(g_PlayerList, at));
  for (qint32 at : qAsConst(index.noted)) take(RecordAt(g_PlayerList, at));
  QVector<CPlayer*> members;
  CollectRosterCandidates(teamId, members);
  for (const CPlayer* player : qAsConst(members)) take(player);
  for (int i = index.builtSize; i < size; ++i) take(g_PlayerList.at(i));
  if (index.verify) Verify(index, teamId, out);
}

void CapCommitmentReadNotes::Note(const CPlayer& player) { buckets_.push_back(BucketOf(player)); }

void CapCommitmentReadNotes::Keep(const QList<CPlayer*>& list) {
  CapCommitmentIndex& index = Index();
  DropReadNotes(index);
  if (buckets_.size() != static_cast<size_t>(list.size())) return;
  index.readKept = true;
  index.readBuckets = std::move(buckets_);
  index.readList = list;
}

void FileLoadedCapCommitments() {
  CapCommitmentIndex& index = Index();
  if (!index.readKept || index.built || index.readList != g_PlayerList) {
    DropReadNotes(index);
    return;
  }
  const std::vector<qint64> buckets = std::move(index.readBuckets);
  DropReadNotes(index);
  File(index, [&buckets](int i) { return buckets[static_cast<size_t>(i)]; });
}

bool CapCommitmentIndexKept() { return Index().built; }

void SetCapCommitmentIndexVerification(bool on) {
  Index().verify = on;
  Index().misses = 0;
  Index().checks = 0;
}

int CapCommitmentIndexMisses() { return Index().misses; }

int CapCommitmentIndexChecks() { return Index().checks; }
