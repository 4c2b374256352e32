#include "world/records/base/textformat.h"

#include <gtest/gtest.h>

#include "world/records/base/distance.h"
#include "world/records/base/wordtables.h"

TEST(TextFormat, ClockAndDecimals) {
  EXPECT_EQ(ConvertSecondsToClockString(0), QStringLiteral("0:00"));
  EXPECT_EQ(ConvertSecondsToClockString(-5), QStringLiteral("0:00"));
  EXPECT_EQ(ConvertSecondsToClockString(1147), QStringLiteral("19:07"));
  EXPECT_EQ(ConvertSecondsToClockString(1200), QStringLiteral("20:00"));
  EXPECT_EQ(ConvertDoubleToString(2, 3.5), QStringLiteral("3.50"));
  EXPECT_EQ(ConvertDoubleToString(0, 61.4), QStringLiteral("61"));
}

TEST(TextFormat, NamesInCapitalsKeepMacAndMc) {
  const struct {
    const char* in;
    const char* out;
  } cases[] = {{"MacDonald", "MacDONALD"}, {"McDavid", "McDAVID"}, {"Smith", "SMITH"}, {"Li", "LI"}, {"Mac", "MAC"},
               {"Macey", "MACEY"}};
  for (const auto& c : cases) {
    QString name = QString::fromLatin1(c.in);
    ConvertNameToUpperCase(name);
    EXPECT_EQ(name, QString::fromLatin1(c.out));
  }
}

TEST(TextFormat, RatingColoursAndRoleWords) {
  EXPECT_EQ(GetRatingColorName(4), QStringLiteral("#A20000"));
  EXPECT_EQ(GetRatingColorName(8), QStringLiteral("#FF9933"));
  EXPECT_EQ(GetRatingColorName(10), QString());
  EXPECT_EQ(GetRatingColorName(12), QStringLiteral("#003EAF"));
  EXPECT_EQ(GetRatingColorName(16), QStringLiteral("#00870A"));
  EXPECT_EQ(ConvertMajorRoleToString(12), QStringLiteral("Defensive Defenceman"));
  EXPECT_EQ(ConvertMajorRoleToString(12, true), QStringLiteral("Def. Defenceman"));
  EXPECT_EQ(ConvertMajorRoleToString(14), QStringLiteral("Backup Goalie"));
  EXPECT_EQ(ConvertMajorRoleToString(15), QString());
  EXPECT_EQ(ConvertSupplementaryRoleToString(4), QStringLiteral("Blue-Chip Prospect"));
  EXPECT_EQ(ConvertSupplementaryRoleToString(9), QString());
}

TEST(Distance, HaversineOnTheGameSphere) {
  EXPECT_EQ(GetDistanceKm(43.65, -79.38, 43.65, -79.38), 0.0);
  EXPECT_NEAR(GetDistanceKm(0, 0, 0, 180), 20021.0, 1.0);
  EXPECT_NEAR(GetDistanceKm(43.65, -79.38, 45.50, -73.57), 504.0, 5.0);  // Toronto to Montréal
}
