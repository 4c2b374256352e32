#pragma once
#include <gtest/gtest.h>

#include <QList>
#include <algorithm>

#include "world/records/base/random.h"

// The laws of a strict weak ordering for `less` over `items`: no item goes before itself, and
// on `draws` triples drawn from the items (seeded): never both a < b and b < a, a < b < c gives
// a < c, and "neither before the other" is transitive too. A sort handed a predicate that
// breaks one may read past its list. Last, a sort with it ends in its order.
template <class T, class Less>
::testing::AssertionResult FollowsOrderingLaws(const QList<T>& items, Less less, quint32 seed = 1, int draws = 3000) {
  const int n = items.size();
  for (int i = 0; i < n; ++i)
    if (less(items.at(i), items.at(i))) return ::testing::AssertionFailure() << "#" << i << " goes before itself";
  const auto equivalent = [&](const T& a, const T& b) { return !less(a, b) && !less(b, a); };
  RandSeedValue(seed);
  for (int draw = 0; n > 0 && draw < draws; ++draw) {
    const int i = static_cast<int>(RandIntMax(static_cast<quint32>(n - 1)));
    const int j = static_cast<int>(RandIntMax(static_cast<quint32>(n - 1)));
    const int k = static_cast<int>(RandIntMax(static_cast<quint32>(n - 1)));
    const T& a = items.at(i);
    const T& b = items.at(j);
    const T& c = items.at(k);
    if (less(a, b) && less(b, a)) return ::testing::AssertionFailure() << "#" << i << " and #" << j << " both first";
    if (less(a, b) && less(b, c) && !less(a, c))
      return ::testing::AssertionFailure()
             << "#" << i << " < #" << j << " < #" << k << " but not #" << i << " < #" << k;
    if (equivalent(a, b) && equivalent(b, c) && !equivalent(a, c))
      return ::testing::AssertionFailure()
             << "#" << i << " ~ #" << j << " ~ #" << k << " but not #" << i << " ~ #" << k;
  }
  QList<T> sorted = items;
  std::sort(sorted.begin(), sorted.end(), less);
  if (!std::is_sorted(sorted.begin(), sorted.end(), less)) return ::testing::AssertionFailure() << "sort out of order";
  return ::testing::AssertionSuccess();
}
