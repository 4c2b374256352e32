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

TEST(Award, WinnerTableCellsByRowAndColumn) {
  CAward award;
  // Two winners (team, season year, winner id, retired mark) and two values of a cut-off third.
  award.winners = {-1, 2013, 40, 0, -1, 2014, 7, 1, -1, 2015};
  struct Case {
    quint16 row, column;
    qint32 value;
  };
  const Case cases[] = {
      {0, 1, 2013},   {0, 2, 40}, {1, 2, 7}, {1, 3, 1}, {2, 1, 2015}, {2, 2, -1},  // the cut-off entry has no winner
      {0, 4, -1},  // a column past the row does not read the next one
      {65535, 0, -1},
  };
  for (const Case& c : cases) EXPECT_EQ(award.GetIntTable4Value(c.row, c.column), c.value) << c.row << "," << c.column;
}
