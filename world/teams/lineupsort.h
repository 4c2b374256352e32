#pragma once
// Stable sorts of a lineup's short player lists by their sort scores, in the orders of
// SortPlayersBySortScoreDesc, SortPlayersBySortScoreAsc and SortPlayersBySecondSortScoreDesc.
// The keys are compared in line (the full order is asked only for a missing player), and a short
// list is sorted in place by insertion: a lineup holds a few dozen players, often nearly in order
// already, so that a sort neither calls through a pointer per comparison nor allocates a buffer.
// A stable sort's result is fixed by the order alone, so the lists come out as std::stable_sort
// leaves them.
#include <QList>
#include <algorithm>

#include "world/order/ordering.h"
#include "world/order/playerorder.h"
#include "world/order/stablesort.h"
#include "world/players/player.h"

namespace lineupsort {

// Keys larger first (`largerFirst`) or smaller first, equal keys by last name.
template <bool largerFirst>
inline bool KeyOrder(double keyA, double keyB, const CPlayer* a, const CPlayer* b) {
  // Unequal numbers decide at once; equal keys and NaNs take the full order.
  if (keyA < keyB) return !largerFirst;
  if (keyB < keyA) return largerFirst;
  if (NumberBefore(keyA, keyB)) return !largerFirst;
  if (NumberBefore(keyB, keyA)) return largerFirst;
  return LastNameBefore(a, b);
}

struct BySortScoreDesc {
  bool operator()(const CPlayer* a, const CPlayer* b) const {
    if (!a || !b) return SortPlayersBySortScoreDesc(a, b);
    return KeyOrder<true>(a->sortScore, b->sortScore, a, b);
  }
};

struct BySortScoreAsc {
  bool operator()(const CPlayer* a, const CPlayer* b) const {
    if (!a || !b) return SortPlayersBySortScoreAsc(a, b);
    return KeyOrder<false>(a->sortScore, b->sortScore, a, b);
  }
};

struct BySecondSortScoreDesc {
  bool operator()(const CPlayer* a, const CPlayer* b) const {
    if (!a || !b) return SortPlayersBySecondSortScoreDesc(a, b);
    return KeyOrder<true>(a->secondSortScore, b->secondSortScore, a, b);
  }
};

template <class Less>
void StableSort(QList<CPlayer*>& list, Less less) {
  if (list.size() >= 2) StableSortShort(list.begin(), list.end(), less);
}

}  // namespace lineupsort
