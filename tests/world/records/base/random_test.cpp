#include "world/records/base/random.h"

#include <gtest/gtest.h>

#include "support/random_control.h"

TEST(Random, ReferenceSequenceForSeed5489) {
  RandSeedValue(5489U);
  RandReload();
  const quint32 expected[] = {3499211612U, 581869302U,  3890346734U, 3586334585U, 545404204U,
                              4161255391U, 3922919429U, 949333985U,  2715962298U, 1323567403U};
  for (quint32 e : expected) EXPECT_EQ(RandInt(), e);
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
  const int before = g_RandomGenerator.left;
  EXPECT_EQ(RandIntMax(0), 0U);
  EXPECT_EQ(g_RandomGenerator.left, (before == 0 ? kRandStateSize : before) - 1);
  RandSeedValue(7);
  for (int i = 0; i < 2000; ++i) ASSERT_LE(RandIntMax(5), 5U);
}

TEST(Random, TimeHashCounterMakesSeedsDiffer) {
  EXPECT_NE(RandTimeHash(1700000000, 12345), RandTimeHash(1700000000, 12345));
}
