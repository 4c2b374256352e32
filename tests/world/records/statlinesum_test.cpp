/*
 * Adds one game line to totals that already hold sums, once through AddGameLine and twice through
 * AddGameLines, and checks the results against sums worked out in the test. Both ways begin from a
 * copy of the same start, so a field that lands in the wrong total shows in either.
 */
#include <gtest/gtest.h>

#include "world/records/statlines.h"

// Every counter and time of a game line reaches the field of the same name in the totals, and
// none another: each field gets its own value, some of them wrapping past 16 bits.
TEST(StatLinesSum, EachGameLineFieldAddsToItsOwnTotal) {
  CSkaterGameLine line;
  CSkaterStatTotals start;
  int n = 0;
// n runs on through both lists, so neighbouring fields get different values. The fifth field adds
// 65525 to 105, which wraps to 94 in 16 bits.
#define VKR_SET_FIELD(name)                                                          \
  ++n;                                                                               \
  line.name = static_cast<decltype(line.name)>(n % 5 == 0 ? 0xFFF0 + n : 3 * n + 1); \
  start.name = static_cast<decltype(start.name)>(n % 7 == 0 ? 0xFF00 : 100 + n);
  VKR_SKATER_SEASON_COUNTERS(VKR_SET_FIELD)
  VKR_SKATER_ICE_COUNTERS(VKR_SET_FIELD)
#undef VKR_SET_FIELD
  line.missedShots = 0xFFFE;
  start.missedShots = 5;
  line.shifts = 21;
  start.shifts = 300;
  line.plusMinus = -3;
  start.plusMinus = 2;
  line.evenStrengthTime = 901;
  line.powerPlayTime = 123;
  line.shortHandedTime = -7;  // adds as it is
  line.offIceTime = 2400;
  start.evenStrengthTime = 10000;
  start.powerPlayTime = 2000;
  start.shortHandedTime = 300;
  start.offIceTime = 50000;
  line.gameScore = 1.25;
  start.gameScoreSum = 3.5;

  CSkaterStatTotals one = start;
  one.AddGameLine(line);
  CSkaterStatTotals batch = start;
  const CSkaterGameLine* lines[] = {&line, &line};
  batch.AddGameLines(lines, 2);
// The cast back to the field's own type wraps the expected sum as the field itself wraps.
#define VKR_EXPECT_SUM(name)                                                             \
  EXPECT_EQ(one.name, static_cast<decltype(one.name)>(start.name + line.name)) << #name; \
  EXPECT_EQ(batch.name, static_cast<decltype(batch.name)>(start.name + 2 * line.name)) << #name;
  VKR_SKATER_SEASON_COUNTERS(VKR_EXPECT_SUM)
  VKR_SKATER_ICE_COUNTERS(VKR_EXPECT_SUM)
  VKR_SKATER_SEASON_TIMES(VKR_EXPECT_SUM)
#undef VKR_EXPECT_SUM
  EXPECT_EQ(one.missedShots, 3);
  EXPECT_EQ(one.shifts, 321);
  EXPECT_EQ(one.plusMinus, -1);
  EXPECT_EQ(one.offIceTime, 52400);
  EXPECT_EQ(one.gameScoreSum, 4.75);
  // 65534 twice on top of 5 makes 131073, which leaves 1 in 16 bits.
  EXPECT_EQ(batch.missedShots, 1);
  EXPECT_EQ(batch.shifts, 342);
  EXPECT_EQ(batch.plusMinus, -4);
  EXPECT_EQ(batch.offIceTime, 54800);
  EXPECT_EQ(batch.gameScoreSum, 6.0);
}
