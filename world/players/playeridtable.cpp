#include "world/players/playeridtable.h"

#include "world/players/player.h"
#include "world/records/base/prefetch.h"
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

qint32 PlayerIdTable::ReadId(const CPlayer* player) { return player->id; }
