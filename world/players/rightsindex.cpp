// The scoped index of league rights: players by (league, rights holder), in player-list order.
#include "world/players/rightsindex.h"

#include <QHash>
#include <QList>
#include <algorithm>

#include "world/players/player.h"
#include "world/records/store/worldlists.h"

namespace {

using Rights = QList<CPlayer::RightsEntry>;

// A bucket holds every player whose rights named its holder when he was read or noted; one who
// has lost them since is dropped at the bucket's next lookup.
struct RightsIndex {
  int depth = 0;
  bool built = false;  // built at the first lookup of a scope
  bool stale = false;  // a note the index could not place: rebuilt at the next lookup
  int builtSize = 0;   // players read so far, from the front of the list
  QHash<qint64, QVector<qint32>> buckets;
  bool verify = false;
  int misses = 0;
};

RightsIndex& Index() {
  static RightsIndex index;
  return index;
}

qint64 Key(qint32 league, qint32 team) { return (static_cast<qint64>(league) << 32) | static_cast<quint32>(team); }

// Calls `visit(league, holder)` for every league the list names, with the holder GetRightsTeam
// gives there (the first entry of the league), when that holder is a team.
template <typename Visit>
void ForEachHeld(const Rights& rights, Visit visit) {
  for (int n = 0; n < rights.size(); ++n) {
    const CPlayer::RightsEntry& entry = rights.at(n);
    if (entry.second < 0) continue;  // no team holds them there (or an earlier entry decides)
    bool earlier = false;
    for (int m = 0; m < n && !earlier; ++m) earlier = rights.at(m).first == entry.first;
    if (!earlier) visit(entry.first, entry.second);
  }
}

// The rights field of the record is fetched a few players ahead of its use, so that the waits
// overlap.
constexpr int kFetchAhead = 8;

// Reads the players appended since the last read; ids grow with the list, so buckets stay sorted.
void ReadNewPlayers(RightsIndex& index) {
  const int size = g_PlayerList.size();
  // The list's slots in a local: the buckets' appends store ints, which the compiler must
  // otherwise take for the list's own fields.
  const auto players = g_PlayerList.cbegin();
  for (int i = index.builtSize; i < size; ++i) {
    if (i + kFetchAhead < size)
      if (const CPlayer* ahead = players[i + kFetchAhead]) __builtin_prefetch(&ahead->rights);
    const CPlayer* player = players[i];
    if (!player || player->rights.isEmpty()) continue;
    ForEachHeld(player->rights, [&](qint32 league, qint32 holder) { index.buckets[Key(league, holder)].append(i); });
  }
  index.builtSize = size;
}

void Build(RightsIndex& index) {
  index.built = true;
  index.stale = false;
  index.builtSize = 0;
  index.buckets.clear();
  ReadNewPlayers(index);
}

void Clear(RightsIndex& index) {
  index.built = false;
  index.stale = false;
  index.builtSize = 0;
  index.buckets.clear();
}

void Insert(QVector<qint32>& bucket, qint32 id) {
  const auto at = std::lower_bound(bucket.begin(), bucket.end(), id);
  if (at == bucket.end() || *at != id) bucket.insert(at, id);
}

}  // namespace

RightsIndexScope::RightsIndexScope() { ++Index().depth; }

RightsIndexScope::~RightsIndexScope() {
  RightsIndex& index = Index();
  if (--index.depth == 0) Clear(index);
}

void NoteRightsChange(const CPlayer* player) {
  RightsIndex& index = Index();
  if (!index.built || index.stale || !player) return;
  const qint32 id = player->id;
  // Not read yet: the next lookup reads him as he is then.
  if (id >= index.builtSize && id < g_PlayerList.size() && g_PlayerList.at(id) == player) return;
  if (id < 0 || id >= index.builtSize || g_PlayerList.at(id) != player) {
    index.stale = true;
    return;
  }
  // The buckets he has left keep him until their next lookup.
  ForEachHeld(player->rights, [&](qint32 league, qint32 holder) { Insert(index.buckets[Key(league, holder)], id); });
}

namespace {

void Walk(qint32 league, qint32 teamId, QVector<CPlayer*>& out) {
  for (CPlayer* player : qAsConst(g_PlayerList))
    if (player && teamId >= 0 && player->GetRightsTeam(league) == teamId) out.append(player);
}

void Lookup(RightsIndex& index, qint32 league, qint32 teamId, QVector<CPlayer*>& out) {
  if (!index.built || index.stale || g_PlayerList.size() < index.builtSize) Build(index);
  ReadNewPlayers(index);
  const auto bucket = index.buckets.find(Key(league, teamId));
  if (bucket == index.buckets.end()) return;
  out.reserve(bucket->size());
  // Players whose rights have moved on leave the bucket.
  int kept = 0;
  for (int at = 0; at < bucket->size(); ++at) {
    const qint32 id = bucket->at(at);
    CPlayer* player = RecordAt(g_PlayerList, id);
    if (!player || player->GetRightsTeam(league) != teamId) continue;
    out.append(player);
    (*bucket)[kept++] = id;
  }
  bucket->resize(kept);
}

}  // namespace

void CollectRightsCandidates(qint32 league, qint32 teamId, QVector<CPlayer*>& out) {
  out.clear();
  RightsIndex& index = Index();
  if (index.depth == 0 || teamId < 0) return Walk(league, teamId, out);
  Lookup(index, league, teamId, out);
  if (!index.verify) return;
  QVector<CPlayer*> walked;
  Walk(league, teamId, walked);
  if (walked != out) ++index.misses;
}

void SetRightsIndexVerification(bool on) {
  Index().verify = on;
  Index().misses = 0;
}

int RightsIndexMisses() { return Index().misses; }
