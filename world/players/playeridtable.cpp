#include "world/players/playeridtable.h"

#include <QtEndian>
#include <algorithm>

#include "world/players/player.h"
#include "world/records/base/prefetch.h"
#include "world/records/base/samepointers.h"
#include "world/records/store/worldlists.h"

namespace {
thread_local const PlayerIdTable* g_activeTable = nullptr;
}  // namespace

PlayerIdTable::PlayerIdTable() : m_outer(g_activeTable) {
  // At most half the slots in use: a look-up seldom probes a second slot.
  int bits = 4;
  while ((qint64(1) << bits) < 2 * qint64(g_PlayerList.size())) ++bits;
  m_slots.reset(new Slot[size_t(1) << bits]);
  m_mask = (quint64(1) << bits) - 1;
  m_shift = 64 - bits;
  constexpr int kAhead = 8;
  const int n = g_PlayerList.size();
  for (int i = 0; i < n; ++i) {
    if (i + kAhead < n)
      if (const CPlayer* ahead = g_PlayerList.at(i + kAhead)) FetchFields(&ahead->id);
    const CPlayer* player = g_PlayerList.at(i);
    if (!player) continue;
    quint64 at = SlotOf(player);
    while (m_slots[at].player && m_slots[at].player != player) at = (at + 1) & m_mask;
    m_slots[at] = Slot{player, player->id};
  }
  g_activeTable = this;
}

PlayerIdTable::~PlayerIdTable() { g_activeTable = m_outer; }

const PlayerIdTable* PlayerIdTable::Active() { return g_activeTable; }

const quint32* PlayerIdTable::StoredIdsOf(const QList<CPlayer*>& list, int kind) const {
  constexpr int kAhead = 16;
  static const QList<CPlayer*> kNone;
  KeptList* kept = kind >= 0 && kind < kKeptKinds ? &m_kept[kind] : nullptr;
  const QList<CPlayer*>& lastList = kept ? kept->list : kNone;
  QVector<quint32>& stored = kept ? kept->ids : m_otherIds;
  const int n = list.size();
  const int common = std::min(n, lastList.size());
  // The first `common` ids are those of the last list: the entries that repeat it keep theirs.
  stored.resize(n);
  quint32* ids = stored.data();
  const QList<CPlayer*>::const_iterator entries = list.constBegin();
  const QList<CPlayer*>::const_iterator lastEntries = lastList.constBegin();
  for (int i = 0; i < n;) {
    // The run the last list repeats, eight entries at a time.
    int same = i;
    while (same + 8 <= common && SamePointers<8>(&entries[same], &lastEntries[same])) same += 8;
    while (same < common && entries[same] == lastEntries[same]) ++same;
    if (same > i) {
      i = same;
      continue;
    }
    // Looked up: the slots of the entries some places on are asked for now.
    const int ahead = i + kAhead;
    if (ahead < n && !(ahead < common && lastEntries[ahead] == entries[ahead]))
      if (const CPlayer* next = entries[ahead]) Fetch(next);
    const CPlayer* player = entries[i];
    ids[i] = qToBigEndian(quint32(player ? IdOf(player) : qint32(kNoIndex)));
    ++i;
  }
  if (kept) kept->list = list;
  return ids;
}

qint32 PlayerIdTable::ReadId(const CPlayer* player) { return player->id; }
