#pragma once
#include <QList>
#include <QtGlobal>

#include "world/records/base/random.h"

// Orders of plain values and the random order.

// Ids ascending.
inline bool SortUShortsAsc(quint16 a, quint16 b) { return a < b; }

// Puts the list in a uniformly random order drawn from the program's generator (one draw per
// entry after the first), as the text library shuffles the entries of a text category. It
// stands in for a sort with a coin-flip predicate (RandomOrderPredicate), which is no ordering:
// a sort handed one may read past the end of its list.
template <class T>
void ShuffleInRandomOrder(QList<T>& list) {
  for (int i = list.size() - 1; i > 0; --i) list.swapItemsAt(i, static_cast<int>(RandIntMax(static_cast<quint32>(i))));
}
