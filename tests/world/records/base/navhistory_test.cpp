#include "world/records/base/navhistory.h"

#include <gtest/gtest.h>

namespace {
struct HistoryGuard {
  HistoryGuard() { ClearScreenHistory(); }
  ~HistoryGuard() { ClearScreenHistory(); }
};

QList<QVariant> Params(int first) { return {QVariant(first)}; }

// The back button: one slot down, the screen of that slot reopens and the left one is pushed.
void Back(int leavingScreen) {
  g_HistoryBackStep = true;
  g_HistoryPos = qMax(0, g_HistoryPos - 1);
  PushScreenHistory(leavingScreen, Params(leavingScreen));
}
}  // namespace

TEST(HistoryEntry, ParamsGrowToElevenAndKeepWhatIsNotGiven) {
  CHistoryEntry entry;
  EXPECT_EQ(entry.screenId, -1);
  ASSERT_EQ(entry.params.size(), 6);
  QList<QVariant> eleven;
  for (int i = 0; i < 11; ++i) eleven << QVariant(100 + i);
  entry.SetParams(eleven);
  ASSERT_EQ(entry.params.size(), 11);
  for (int i = 0; i < 11; ++i) EXPECT_EQ(entry.params[i].toInt(), 100 + i);
  entry.SetParams({QVariant(1), QVariant(2), QVariant(3)});
  EXPECT_EQ(entry.params[2].toInt(), 3);
  EXPECT_EQ(entry.params[3].toInt(), 103);  // positions four on keep their values
  entry.ResetParams();
  EXPECT_EQ(entry.params.size(), 11);
  for (const QVariant& v : entry.params) EXPECT_EQ(v.toInt(), -1);
}

TEST(ScreenHistory, VisitsBackAndTruncation) {
  HistoryGuard guard;
  // A, B, C, D opened in turn: A, B, C are recorded as they close.
  for (int screen : {1, 2, 3}) PushScreenHistory(screen, Params(screen * 10));
  EXPECT_EQ(g_HistoryTop, 3);
  EXPECT_EQ(g_HistoryPos, 3);
  EXPECT_EQ(g_ScreenHistory[2].screenId, 3);

  Back(4);  // back to C, D is stored above it
  EXPECT_EQ(g_HistoryPos, 2);
  EXPECT_EQ(g_HistoryTop, 4);
  EXPECT_EQ(g_ScreenHistory[3].screenId, 4);
  EXPECT_FALSE(g_HistoryBackStep);

  PushScreenHistory(3, Params(33));  // E opened from C: the ring is cut after C
  EXPECT_EQ(g_HistoryTop, 3);
  EXPECT_EQ(g_HistoryPos, 3);
  EXPECT_EQ(g_ScreenHistory[2].params[0].toInt(), 33);
  EXPECT_EQ(g_ScreenHistory[3].screenId, -1);

  g_HistorySkipPush = true;  // the next button: the screen left is in the ring already
  PushScreenHistory(9, Params(9));
  EXPECT_EQ(g_HistoryTop, 3);
  EXPECT_FALSE(g_HistorySkipPush);
}

TEST(ScreenHistory, TheRingKeepsTheNewestTen) {
  HistoryGuard guard;
  for (int screen = 0; screen < 11; ++screen) PushScreenHistory(screen, Params(screen));
  EXPECT_EQ(g_HistoryTop, 10);
  EXPECT_EQ(g_HistoryPos, 10);
  EXPECT_EQ(g_ScreenHistory[0].screenId, 1);
  EXPECT_EQ(g_ScreenHistory[9].screenId, 10);

  // Back from the full ring: the screen on display stays one slot below the one left.
  Back(11);
  EXPECT_EQ(g_HistoryTop, 10);
  EXPECT_EQ(g_HistoryPos, 8);
  EXPECT_EQ(g_ScreenHistory[8].screenId, 10);
  EXPECT_EQ(g_ScreenHistory[9].screenId, 11);
}
