#include "world/leagues/award.h"

#include <gtest/gtest.h>

#include <QPixmap>

TEST(Award, IconFileByKind) {
  CAward award;
  EXPECT_EQ(award.GetIconFileName(), QStringLiteral("award_mvp.png"));
  award.kind = kAwardFewestGoalsAgainst;
  EXPECT_EQ(award.GetIconFileName(), QStringLiteral("award_goals_against.png"));
  award.kind = kAwardKindCount;
  EXPECT_TRUE(award.GetIconFileName().isEmpty());
  EXPECT_TRUE(award.GetIcon().isNull());
}
