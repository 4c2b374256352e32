#include "sim/engine/fixedlist.h"

#include <gtest/gtest.h>

#include <vector>

namespace {
// Appends of several copies at once stop at the room, as single appends do.
TEST(FixedList, AppendingCopiesFillsUpToTheRoom) {
  struct Case {
    int before;  // items already in the list
    int count;
    bool allFit;
    int after;
  };
  const Case cases[] = {
      {0, 3, true, 3},   // fits
      {2, 2, true, 4},   // fills the room exactly
      {2, 5, false, 4},  // the room runs out midway
      {4, 1, false, 4},  // already full
      {4, 0, true, 4},   // nothing to add
  };
  for (const Case& c : cases) {
    FixedList<int, 4> list;
    for (int i = 0; i < c.before; ++i) list.append(-1);
    EXPECT_EQ(list.append(7, c.count), c.allFit) << c.before << " + " << c.count;
    ASSERT_EQ(list.size(), c.after) << c.before << " + " << c.count;
    std::vector<int> expected(c.after, 7);
    std::fill_n(expected.begin(), c.before, -1);
    EXPECT_EQ(std::vector<int>(list.begin(), list.end()), expected) << c.before << " + " << c.count;
  }
}
}  // namespace
