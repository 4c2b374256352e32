// The scoped index of league rights: players by (league, rights holder), in player-list order.
#include "world/players/rightsindex.h"

#include <QHash>
#include <QList>
#include <algorithm>

#include "world/players/player.h"
#include "world/records/store/worldlists.h"

namespace {

using Rights = QList<CPlayer::RightsEntry>;

struct RightsIndex {
  int depth = 0;
  bool built = false;  // built at the first lookup of a scope
  bool stale = false;  // a note the index could not place: rebuilt at the next lookup
  int builtSize = 0;   // players read so far, from the front of the list
  QHash<qint64, QVector<qint32>> buckets;
  QVector<Rights> read;  // each player's rights as the index holds them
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
    bool earlier = false;
    for (int m = 0; m < n && !earlier; ++m) earlier = rights.at(m).first == entry.first;
    if (!earlier && entry.second >= 0) visit(entry.first, entry.second);
  }
}

// Reads the players appended since the last read; ids grow with the list, so buckets stay sorted.
void ReadNewPlayers(RightsIndex& index) {
  const int size = g_PlayerList.size();
  index.read.resize(size);
  for (int i = index.builtSize; i < size; ++i) {
    const CPlayer* player = g_PlayerList.at(i);
    if (!player) continue;
    index.read[i] = player->rights;
    ForEachHeld(player->rights, [&](qint32 league, qint32 holder) { index.buckets[Key(league, holder)].append(i); });
  }
  index.builtSize = size;
}

void Build(RightsIndex& index) {
  index.built = true;
  index.stale = false;
  index.builtSize = 0;
  index.buckets.clear();
  index.read.clear();
  ReadNewPlayers(index);
}

void Clear(RightsIndex& index) {
  index.built = false;
  index.stale = false;
  index.builtSize = 0;
  index.buckets.clear();
  index.read.clear();
}

void Remove(QVector<qint32>& bucket, qint32 id) {
  const auto at = std::lower_bound(bucket.begin(), bucket.end(), id);
  if (at != bucket.end() && *at == id) bucket.erase(at);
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
  if (index.read.at(id) == player->rights) return;
  ForEachHeld(index.read.at(id), [&](qint32 league, qint32 holder) {
    const auto bucket = index.buckets.find(Key(league, holder));
    if (bucket != index.buckets.end()) Remove(*bucket, id);
  });
  ForEachHeld(player->rights, [&](qint32 league, qint32 holder) { Insert(index.buckets[Key(league, holder)], id); });
  index.read[id] = player->rights;
}

namespace {

void Walk(qint32 league, qint32 teamId, QVector<CPlayer*>& out) {
  for (CPlayer* player : qAsConst(g_PlayerList))
    if (player && teamId >= 0 && player->GetRightsTeam(league) == teamId) out.append(player);
}

void Lookup(RightsIndex& index, qint32 league, qint32 teamId, QVector<CPlayer*>& out) {
  if (!index.built || index.stale || g_PlayerList.size() < index.builtSize) Build(index);
  ReadNewPlayers(index);
  const auto bucket = index.buckets.constFind(Key(league, teamId));
  if (bucket == index.buckets.constEnd()) return;
  out.reserve(bucket->size());
  for (qint32 id : *bucket)
    if (CPlayer* player = RecordAt(g_PlayerList, id)) out.append(player);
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
