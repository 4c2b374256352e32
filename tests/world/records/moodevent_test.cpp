/*
 * Checks the fixed table of mood event kinds after it is built, by position, by sampled rows and
 * by the kinds that each one replaces. A kind's id equals its place in the list, which is what
 * lets other kinds refer to it by number.
 */
#include "world/records/moodevent.h"

#include <gtest/gtest.h>

#include "fixtures/fixture_world.h"
#include "world/records/store/worldlists.h"

TEST(MoodEventKinds, TableHoldsEachKindAtItsPosition) {
  FixtureWorld world;
  BuildMoodEventKinds();
  BuildMoodEventKinds();  // a second build replaces the first
  ASSERT_EQ(g_MoodEventKindList.size(), 27);
  for (int i = 0; i < g_MoodEventKindList.size(); ++i) {
    const CMoodEventKind* kind = GetMoodEventKind(i);
    ASSERT_NE(kind, nullptr);
    EXPECT_EQ(kind->id, i);
    EXPECT_TRUE(kind->secondText.isEmpty());
    EXPECT_FALSE(kind->name.isEmpty());
  }
  // One past the last id, 26, gives null and not an out-of-range read.
  EXPECT_EQ(GetMoodEventKind(27), nullptr);

  struct Row {
    int id;
    const char* name;
    int effect, duration, nextKind, chance;
  };
  // Kinds 0 to 2 share a name and form a chain: 0 leads to 1, 1 to 2, and 2 ends it with -1 and a
  // chance of 0, while the effect falls from -20 to -50 to -80.
  const Row rows[] = {
      {0, "Was Sent to Lower-Level Team", -20, 9999, 1, 5},
      {1, "Was Sent to Lower-Level Team", -50, 9999, 2, 5},
      {2, "Was Sent to Lower-Level Team", -80, 9999, -1, 0},
      {7, "Captaincy Level Reduced", -25, 60, -1, 0},
      {14, "Role", 20, 90, -1, 0},
      {15, "Offersheet Matched", -10, 120, -1, 0},
      {19, "Good Team Performance", 15, 0, -1, 0},
      {22, "Award Won", 15, 30, -1, 0},
      {23, "Move Me", 0, 9999, -1, 0},
      {26, "Totally Unacceptable Supplementary Role", -30, 9999, -1, 0},
  };
  for (const Row& r : rows) {
    const CMoodEventKind* kind = GetMoodEventKind(r.id);
    EXPECT_EQ(kind->name, QString::fromLatin1(r.name)) << r.id;
    EXPECT_EQ(kind->effect, r.effect) << r.id;
    EXPECT_EQ(kind->duration, r.duration) << r.id;
    EXPECT_EQ(kind->nextKind, r.nextKind) << r.id;
    EXPECT_EQ(kind->escalationChance, r.chance) << r.id;
  }
}

TEST(MoodEventKinds, OnlyDemotionsReplaceThePositiveKinds) {
  FixtureWorld world;
  BuildMoodEventKinds();
  // QList equality depends on order, so the table has to list these ids in the same sequence.
  const QList<quint16> positive = {4, 8, 9, 10, 19, 21, 22};
  for (int i = 0; i < g_MoodEventKindList.size(); ++i)
    EXPECT_EQ(GetMoodEventKind(i)->replaces, i <= 2 ? positive : QList<quint16>()) << i;
}
