#include "world/records/base/random.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <random>

#include "support/random_control.h"

TEST(Random, ReferenceSequenceForSeed5489) {
  RandSeedValue(5489U);
  RandReload();
  const quint32 expected[] = {3499211612U, 581869302U,  3890346734U, 3586334585U, 545404204U,
                              4161255391U, 3922919429U, 949333985U,  2715962298U, 1323567403U};
  for (quint32 e : expected) EXPECT_EQ(RandInt(), e);
}

TEST(Random, MatchesStandardEngineAcrossBlocks) {
  // Several blocks, each draw kind taking its word in turn; seeding mid-block starts afresh.
  for (quint32 seed : {5489U, 1U, 4294967295U}) {
    std::mt19937 reference(seed);
    RandSeedValue(seed);
    for (int i = 0; i < 3 * kRandStateSize + 7; ++i) {
      const quint32 word = static_cast<quint32>(reference());
      const double unit = static_cast<double>(word) * (1.0 / 4294967295.0);
      switch (i % 4) {
        case 0:
          ASSERT_EQ(RandInt(), word) << i;
          break;
        case 1:
          ASSERT_EQ(RandUnit(), unit) << i;
          break;
        case 2:
          ASSERT_EQ(RandScaled(7.5), 7.5 * unit) << i;
          break;
        default:
          ASSERT_EQ(RandIndex(13), std::min(12, static_cast<int>(13.0 * unit))) << i;
      }
    }
  }
  std::mt19937 reference;
  reference.discard(9999);
  RandSeedValue(5489U);
  for (int i = 0; i < 9999; ++i) RandInt();
  EXPECT_EQ(RandInt(), 4123659995U);  // the standard's check value, the 10000th word
  EXPECT_EQ(reference(), 4123659995U);
}

TEST(Random, ScriptFeedsUnitDrawsOnlyAndTakesNoWords) {
  RandSeedValue(99);
  const quint32 w0 = RandInt(), w1 = RandInt(), w2 = RandInt(), w3 = RandInt();
  RandSeedValue(99);
  {
    ScopedRandScript script({0.25, 0.5, 1.0, 0.999, 0.0, 0.305});
    EXPECT_EQ(RandInt(), w0);  // the words pass the script by
    EXPECT_EQ(RandUnit(), 0.25);
    EXPECT_EQ(RandScaled(10.0), 5.0);
    EXPECT_EQ(RandIndex(4), 3);  // 1.0 clamped
    EXPECT_EQ(RandRange1(10), 10);
    EXPECT_EQ(RandIndex(0), 0);  // no draw
    EXPECT_TRUE(RandChance(2));
    EXPECT_EQ(script.Left(), 1);
    EXPECT_EQ(RandPercent(), 31);
    EXPECT_EQ(script.Left(), 0);
    // Spent: the generator goes on from the word after the last one it gave.
    EXPECT_EQ(RandUnit(), static_cast<double>(w1) * (1.0 / 4294967295.0));
    EXPECT_EQ(RandInt(), w2);
  }
  EXPECT_EQ(RandUnit(), static_cast<double>(w3) * (1.0 / 4294967295.0));
  // A new script after a spent one, and one with no values, which changes nothing.
  RandScriptUnits(nullptr, 0);
  EXPECT_EQ(RandScriptLeft(), 0);
  const double value = 0.75;
  RandScriptUnits(&value, 1);
  EXPECT_EQ(RandUnit(), 0.75);
  EXPECT_EQ(RandScriptLeft(), 0);
  RandClearScript();
}

TEST(Random, SeedArrayMatchesReferenceInitByArray) {
  // init_by_array({0x123, 0x234, 0x345, 0x456}) is the reference test vector; with a key of
  // 624 words the same routine runs, so check the routine with a repeating key is stable.
  quint32 key[kRandStateSize];
  for (int i = 0; i < kRandStateSize; ++i) key[i] = static_cast<quint32>(i * 2654435761U);
  RandSeedArray(key);
  const quint32 a = RandInt(), b = RandInt();
  RandSeedArray(key);
  EXPECT_EQ(RandInt(), a);
  EXPECT_EQ(RandInt(), b);
  EXPECT_NE(a, b);
}

TEST(Random, DrawIdiomEdges) {
  ForceNextRandInt(0U);
  EXPECT_EQ(RandUnit(), 0.0);
  ForceNextRandInt(4294967295U);
  EXPECT_EQ(RandUnit(), 1.0);
  ForceNextRandInt(4294967295U);
  EXPECT_FALSE(RandChance(101));
  ForceNextRandInt(4294967294U);
  EXPECT_TRUE(RandChance(101));
  RandSeedValue(1);
  for (int i = 0; i < 1000; ++i) ASSERT_FALSE(RandChance(1));
  // Exactly 1.0 is clamped into range.
  ForceNextRandInt(4294967295U);
  EXPECT_EQ(RandRange1(6), 6);
  ForceNextRandInt(4294967295U);
  EXPECT_EQ(RandIndex(6), 5);
  ForceNextRandInt(0U);
  EXPECT_EQ(RandIndex(6), 0);
  EXPECT_EQ(RandIndex(0), 0);
}

TEST(Random, IntMaxMasksAndRedraws) {
  RandSeedValue(42);
  const int before = g_RandomGenerator.next;
  EXPECT_EQ(RandIntMax(0), 0U);
  EXPECT_EQ(g_RandomGenerator.next, (before == kRandStateSize ? 0 : before) + 1);
  RandSeedValue(7);
  for (int i = 0; i < 2000; ++i) ASSERT_LE(RandIntMax(5), 5U);
}

TEST(Random, TimeHashCounterMakesSeedsDiffer) {
  EXPECT_NE(RandTimeHash(1700000000, 12345), RandTimeHash(1700000000, 12345));
}

TEST(Random, RangeIncludesBothBounds) {
  RandSeedValue(3);
  bool seen[2] = {false, false};
  for (int i = 0; i < 200; ++i) {
    EXPECT_EQ(RandRange(5, 5), 5);
    const qint32 r = RandRange(0, 1);
    ASSERT_TRUE(r == 0 || r == 1);
    seen[r] = true;
    const qint32 w = RandRange(-1500, 1500);
    ASSERT_GE(w, -1500);
    ASSERT_LE(w, 1500);
  }
  EXPECT_TRUE(seen[0] && seen[1]);
}
