#include "world/records/base/samepointers.h"

#include <gtest/gtest.h>

namespace {
int g_cells[16];

// Runs of `n` equal pointers, then one slot at a time made to differ: the runs differ whichever
// slot it is, in a register's first or second half or in an odd tail.
template <int n>
void CheckEverySlot() {
  int* a[n];
  const int* b[n];
  for (int i = 0; i < n; ++i) a[i] = &g_cells[i], b[i] = &g_cells[i];
  EXPECT_TRUE(SamePointers<n>(a, b)) << n;
  for (int i = 0; i < n; ++i) {
    b[i] = (i % 2 == 0) ? nullptr : &g_cells[15];
    EXPECT_FALSE(SamePointers<n>(a, b)) << n << " pointers, slot " << i;
    b[i] = &g_cells[i];
  }
}
}  // namespace

TEST(SamePointers, AnySlotThatDiffersMakesTheRunsDifferent) {
  CheckEverySlot<1>();
  CheckEverySlot<2>();
  CheckEverySlot<5>();
  CheckEverySlot<6>();
  CheckEverySlot<8>();
  CheckEverySlot<12>();
}
