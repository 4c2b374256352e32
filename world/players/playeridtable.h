#pragma once
#include <QList>
#include <QVector>
#include <QtGlobal>
#include <memory>

#include "world/records/store/fwd.h"

// The ids of the players of g_PlayerList by their records' addresses, for writers that store
// lists of many player pointers as ids: a look-up in one small table in place of a read of each
// player's record, which lie far apart. While a PlayerIdTable lives, PlayerIdTable::Active()
// names it on its thread; the players and their ids must not change meanwhile (a file write).
class PlayerIdTable {
 public:
  PlayerIdTable();
  ~PlayerIdTable();
  PlayerIdTable(const PlayerIdTable&) = delete;
  PlayerIdTable& operator=(const PlayerIdTable&) = delete;

  // The table of the innermost live PlayerIdTable on the thread; null when there is none.
  static const PlayerIdTable* Active();

  // Asks for the memory of the slot of `player`, ahead of its look-up.
  [[gnu::always_inline]] void Fetch(const CPlayer* player) const { __builtin_prefetch(&m_slots[SlotOf(player)]); }
  // The id of a non-null player: from the table when the player is in g_PlayerList, else read
  // from its record.
  qint32 IdOf(const CPlayer* player) const {
    for (quint64 at = SlotOf(player);; at = (at + 1) & m_mask) {
      const Slot& slot = m_slots[at];
      if (slot.player == player) return slot.id;
      if (!slot.player) return ReadId(player);
    }
  }
  // The ids of the entries of `list`, in order (-1 for a null entry), big-endian as a file stores
  // them, valid until the next call. A writer's lists repeat those of the record before: an entry
  // that holds the player the same place held in the list of the last call of the same `kind` (a
  // small number, the list's place in its record) keeps that call's id where it lies; the rest are
  // looked up.
  const quint32* StoredIdsOf(const QList<CPlayer*>& list, int kind) const;

 private:
  struct Slot {
    const CPlayer* player = nullptr;
    qint32 id = 0;
  };
  quint64 SlotOf(const CPlayer* player) const {
    return (quint64(reinterpret_cast<quintptr>(player)) * 0x9E3779B97F4A7C15ull) >> m_shift;
  }
  static qint32 ReadId(const CPlayer* player);

  std::unique_ptr<Slot[]> m_slots;
  quint64 m_mask = 0;
  int m_shift = 64;
  const PlayerIdTable* m_outer = nullptr;
  // The list of the last StoredIdsOf of each kind (shared, not copied: nothing changes it while
  // the table lives) and its stored ids; `m_otherIds` holds those of a kind not kept.
  static constexpr int kKeptKinds = 16;
  struct KeptList {
    QList<CPlayer*> list;
    QVector<quint32> ids;
  };
  mutable KeptList m_kept[kKeptKinds];
  mutable QVector<quint32> m_otherIds;
};
