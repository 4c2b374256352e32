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

// Assigning keeps the set items in order, drops the empty ones and forgets what was there.
TEST(FixedList, AssigningTheSetItemsKeepsTheirOrder) {
  FixedList<int, 6> list;
  list.append(9);
  list.assignSet({4, 0, 2, 0, 0, 7});
  EXPECT_EQ(std::vector<int>(list.begin(), list.end()), (std::vector<int>{4, 2, 7}));
  list.assignSet({0, 0, 0, 0, 0, 0});
  EXPECT_TRUE(list.isEmpty());
}

// Every ticket names the item a list written out ticket by ticket holds there; the tickets that
// do not fit are dropped, and so is an item beyond the item room.
TEST(TicketList, TicketsNameTheItemsOfTheWrittenOutList) {
  struct Case {
    std::vector<int> counts;  // item i appended with counts[i] tickets
    std::vector<bool> allFit;
  };
  const Case cases[] = {
      {{3, 2, 1}, {true, true, true}},
      {{1, 7}, {true, true}},                     // fills the room exactly
      {{5, 4, 1}, {true, false, false}},          // the room runs out midway, then is full
      {{2, 2, 2, 1}, {true, true, true, false}},  // the fourth item finds no place
      {{0, 2}, {true, true}},                     // nothing to add
  };
  for (const Case& c : cases) {
    TicketList<int, 3, 8> list;
    FixedList<int, 8> written;
    for (std::size_t i = 0; i < c.counts.size(); ++i) {
      EXPECT_EQ(list.append(static_cast<int>(i), c.counts[i]), c.allFit[i]) << "item " << i;
      if (i < 3) written.append(static_cast<int>(i), c.counts[i]);
    }
    ASSERT_EQ(list.size(), written.size());
    for (int t = 0; t < written.size(); ++t) EXPECT_EQ(list[t], written[t]) << "ticket " << t;
    int tickets = 0;
    for (int i = 0; i < list.items(); ++i) tickets += list.weight(i);
    EXPECT_EQ(tickets, list.size());
  }
  TicketList<int, 3, 8> list;
  list.append(1, 3);
  list.clear();
  EXPECT_TRUE(list.isEmpty());
  list.append(2, 1);
  EXPECT_EQ(list[0], 2);
}
}  // namespace
