/*
 * Asks two colour look-ups, one for percent and one for attribute ratings, for the colour at both
 * ends of eight adjoining steps, and checks a colour's text form.
 */
#include "world/skin/ratingcolors.h"

#include <gtest/gtest.h>

TEST(RatingColors, EightStepsOnBothScales) {
  const char* const colors[] = {"#A20000", "#FF3333", "#FF9933", "#000000", "#6C90D1", "#003EAF", "#66B76C", "#00870A"};
  // The lowest and highest value of each step on the percent and the attribute scale.
  const struct {
    int percentLow, percentHigh, attributeLow, attributeHigh;
  } steps[] = {{-5, 10, 0, 4},   {11, 30, 5, 6},   {31, 50, 7, 8},   {51, 65, 9, 10},
               {66, 80, 11, 12}, {81, 90, 13, 14}, {91, 98, 15, 16}, {99, 250, 17, 40}};
  // Testing both ends pins each threshold from both sides: 10 percent still has the first colour
  // and 11 the second. Percent values of -5 and 250 take the end colours.
  for (int i = 0; i < 8; ++i) {
    const QColor expected(QLatin1String(colors[i]));
    EXPECT_EQ(GetPercentRatingColor(steps[i].percentLow), expected) << steps[i].percentLow;
    EXPECT_EQ(GetPercentRatingColor(steps[i].percentHigh), expected) << steps[i].percentHigh;
    EXPECT_EQ(GetAttributeRatingColor(steps[i].attributeLow), expected) << steps[i].attributeLow;
    EXPECT_EQ(GetAttributeRatingColor(steps[i].attributeHigh), expected) << steps[i].attributeHigh;
  }
}

TEST(RatingColors, RgbaTextForStyleSheets) {
  EXPECT_EQ(ConvertColorToRgbaString(QColor(Qt::red)), QStringLiteral("rgba(255,0,0,255)"));
  // Alpha stays a whole number: 128 is written as 128, not as a fraction.
  EXPECT_EQ(ConvertColorToRgbaString(QColor(1, 171, 165, 128)), QStringLiteral("rgba(1,171,165,128)"));
}
