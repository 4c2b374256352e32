#pragma once
// The order std::stable_sort gives (entries that compare equal keep their order), by insertion for
// a short range: no buffer is allocated and the comparison is called in line. Rosters and lineups
// hold a few dozen entries, often nearly in order already.
#include <algorithm>
#include <iterator>
#include <utility>

// Ranges longer than this go to std::stable_sort.
constexpr int kInsertionSortLimit = 64;

// Sorts by insertion whatever the length: only a strictly earlier entry moves ahead.
template <class It, class Less>
void InsertionSort(It first, It last, Less less) {
  if (last - first < 2) return;
  for (It i = first + 1; i != last; ++i) {
    auto moving = std::move(*i);
    It j = i;
    for (; j != first && less(moving, *(j - 1)); --j) *j = std::move(*(j - 1));
    *j = std::move(moving);
  }
}

template <class It, class Less>
void StableSortShort(It first, It last, Less less) {
  if (last - first > kInsertionSortLimit)
    std::stable_sort(first, last, less);
  else
    InsertionSort(first, last, less);
}
