/*
 * Checks the functions that turn numbers, times, records and names into display text, plus the
 * distance formula. Most tests run a table of inputs and expected strings chosen around the points
 * where a format changes. The home and away record test also needs a fixture league with rules,
 * because the points rules decide which column a result is counted in, and it reads the trace
 * buffer to check the failure messages.
 */
#include "world/records/base/textformat.h"

#include <gtest/gtest.h>

#include <limits>

#include "fixtures/fixture_world.h"
#include "world/leagues/league.h"
#include "world/records/base/distance.h"
#include "world/records/base/trace.h"
#include "world/records/leaguerules.h"

TEST(TextFormat, GroupedNumbers) {
  // Grouping covers up to nine digits: 123456789 is grouped, while 1000000000 comes back plain. So
  // does the smallest int, whose positive counterpart does not fit an int.
  const struct {
    int value;
    const char* text;
  } cases[] = {{0, "0"},
               {999, "999"},
               {1234, "1,234"},
               {12345, "12,345"},
               {123456, "123,456"},
               {1234567, "1,234,567"},
               {123456789, "123,456,789"},
               {1000000000, "1000000000"},
               {-123, "-123"},
               {-1234, "-1,234"},
               {-12345678, "-12,345,678"},
               {std::numeric_limits<int>::min(), "-2147483648"}};
  for (const auto& c : cases) EXPECT_EQ(ConvertNumberToGroupedString(c.value), QLatin1String(c.text)) << c.value;
  EXPECT_EQ(GroupDigits(1234567, QLatin1Char('.')), QStringLiteral("1.234.567"));
}

TEST(TextFormat, Percentages) {
  // Ratios below one lose their leading zero. The band has to follow the rounded value: 0.9996
  // rounds to 1000 thousandths and must read "1.000", and 0.0098 rounds to 10 and must read
  // ".010". NaN and infinity read as zero.
  const struct {
    double ratio;
    const char* text;
  } cases[] = {
      {0.0, ".000"},
      {0.9, ".900"},
      {0.915, ".915"},
      {0.05, ".050"},
      {0.045, ".045"},
      {0.004, ".004"},
      {0.0001, ".000"},
      {1.0, "1.000"},
      {1.25, "1.250"},
      // Rounding that carries into the next band keeps three digits after the point.
      {0.9996, "1.000"},
      {0.0997, ".100"},
      {0.0098, ".010"},
      {std::numeric_limits<double>::quiet_NaN(), ".000"},
      {std::numeric_limits<double>::infinity(), ".000"},
  };
  for (const auto& c : cases) EXPECT_EQ(ConvertPctToString(c.ratio), QLatin1String(c.text)) << c.ratio;
}

TEST(TextFormat, TimesAndClock) {
  // Negative times give "00:00" but zero gives "0:00", and the clock form gives "0:00" for both.
  // Passing true keeps just the whole minutes, so 65 seconds is "1". Minutes are not carried into
  // hours: 7500 seconds is "125:00".
  const struct {
    QString actual;
    const char* expected;
  } cases[] = {
      {ConvertSecondsToTimeString(-1, false), "00:00"},
      {ConvertSecondsToTimeString(-1, true), "00:00"},
      {ConvertSecondsToTimeString(-30, false), "00:00"},
      {ConvertSecondsToTimeString(0, false), "0:00"},
      {ConvertSecondsToTimeString(45, false), "0:45"},
      {ConvertSecondsToTimeString(65, false), "1:05"},
      {ConvertSecondsToTimeString(65, true), "1"},
      {ConvertSecondsToTimeString(725, false), "12:05"},
      {ConvertSecondsToTimeString(7500, false), "125:00"},
      {ConvertSecondsToClockString(0), "0:00"},
      {ConvertSecondsToClockString(-5), "0:00"},
      {ConvertSecondsToClockString(165), "2:45"},
      {ConvertSecondsToClockString(1147), "19:07"},
      {ConvertSecondsToClockString(1200), "20:00"},
      {ConvertNumberToTwoDigitString(0), "00"},
      {ConvertNumberToTwoDigitString(9), "09"},
      {ConvertNumberToTwoDigitString(10), "10"},
      {ConvertNumberToTwoDigitString(123), "123"},
      {ConvertDoubleToString(2, 3.5), "3.50"},
      {ConvertDoubleToString(0, 61.4), "61"},
  };
  // The rows hold finished strings, so a failure shows the two texts but not the input.
  for (const auto& c : cases) EXPECT_EQ(c.actual, QLatin1String(c.expected));
}

TEST(TextFormat, CountsOrdinalsAndDurations) {
  // The ordinal ending depends on the last two digits: 111 ends in 11 and takes "th", 122 ends in
  // 22 and takes "nd". Durations are in days up to 13, in rounded weeks of 7 days up to 64 (64 / 7
  // = 9.14, 9 weeks), then in rounded months of 30 days (65 / 30 = 2.17, 2 months).
  const struct {
    QString actual;
    const char* expected;
  } cases[] = {
      {ConvertRecordPairToString(3, 2), "3-2"},
      {ConvertNumberToOrdinalString(0), "0th"},
      {ConvertNumberToOrdinalString(1), "1st"},
      {ConvertNumberToOrdinalString(2), "2nd"},
      {ConvertNumberToOrdinalString(3), "3rd"},
      {ConvertNumberToOrdinalString(4), "4th"},
      {ConvertNumberToOrdinalString(11), "11th"},
      {ConvertNumberToOrdinalString(13), "13th"},
      {ConvertNumberToOrdinalString(21), "21st"},
      {ConvertNumberToOrdinalString(22), "22nd"},
      {ConvertNumberToOrdinalString(23), "23rd"},
      {ConvertNumberToOrdinalString(31), "31st"},
      {ConvertNumberToOrdinalString(100), "100th"},
      {ConvertNumberToOrdinalString(101), "101st"},
      {ConvertNumberToOrdinalString(111), "111th"},
      {ConvertNumberToOrdinalString(112), "112th"},
      {ConvertNumberToOrdinalString(113), "113th"},
      {ConvertNumberToOrdinalString(122), "122nd"},
      {ConvertDaysToDurationString(0), "0 days"},
      {ConvertDaysToDurationString(1), "1 day"},
      {ConvertDaysToDurationString(13), "13 days"},
      {ConvertDaysToDurationString(14), "2 weeks"},
      {ConvertDaysToDurationString(24), "3 weeks"},  // 3.43
      {ConvertDaysToDurationString(25), "4 weeks"},  // 3.57
      {ConvertDaysToDurationString(64), "9 weeks"},
      {ConvertDaysToDurationString(65), "2 months"},
      {ConvertDaysToDurationString(75), "3 months"},  // 2.5 rounds up
      {ConvertDaysToDurationString(365), "12 months"},
      {ConvertDaysToString(0), "0 days"},
      {ConvertDaysToString(1), "1 day"},
      {ConvertDaysToString(2), "2 days"},
  };
  for (const auto& c : cases) EXPECT_EQ(c.actual, QLatin1String(c.expected));
}

TEST(TextFormat, HomeAwayRecordFollowsThePointsRules) {
  FixtureWorld world;
  CLeague* league = world.AddLeague(QStringLiteral("Record League"));
  CLeagueRules* rules = world.AddRules();
  // The league finds its rules through this index, which the end of the test changes to make the
  // lookup fail.
  league->rulesIndex = static_cast<quint16>(rules->id);
  // The input is 40 wins, 20 losses, 5 overtime losses and 3 draws. If either kind of overtime
  // loss earns points, the 5 go to the last column, joined by the draws if those earn too (5 + 3 =
  // 8); otherwise the draws count as losses (20 + 3 = 23). If neither kind earns, the 5 are losses
  // (20 + 5 = 25) and the draws stay in the last column.
  const struct {
    qint32 overtimeLoss, shootoutLoss, tie;
    const char* text;
  } cases[] = {
      {1, 0, 1, "40-20-8"},                        // overtime losses and draws earn points
      {0, 1, 1, "40-20-8"}, {1, 0, 0, "40-23-5"},  // only overtime losses earn points
      {0, 0, 1, "40-25-3"},                        // overtime losses earn nothing
      {0, 0, 0, "40-25-3"},
  };
  // The zeros of the last row still apply after the loop, where 65535 losses plus 1 overtime loss
  // make 65536, which wraps to 0.
  for (const auto& c : cases) {
    rules->pointsLossOvertime = c.overtimeLoss;
    rules->pointsLossShootout = c.shootoutLoss;
    rules->pointsTie = c.tie;
    EXPECT_EQ(ConvertHomeAwayRecordToString(league, 40, 20, 5, 3), QLatin1String(c.text));
  }
  // Sums are 16-bit counts.
  EXPECT_EQ(ConvertHomeAwayRecordToString(league, 1, 65535, 1, 0), QStringLiteral("1-0-0"));

  // Without a league, or with a league whose rules are missing, the text is empty and traced.
  TraceResetForTests();
  g_trace_mode = true;
  EXPECT_EQ(ConvertHomeAwayRecordToString(nullptr, 40, 20, 5, 3), QString());
  league->rulesIndex = 77;
  EXPECT_EQ(ConvertHomeAwayRecordToString(league, 40, 20, 5, 3), QString());
  // Only EXPECT checks lie between switching the flag on and off, so a failed one cannot leave
  // tracing on for later tests.
  g_trace_mode = false;
  EXPECT_TRUE(TracePendingBuffer().contains(QLatin1String("ConvertHomeAwayRecordToString League -> NULL")));
  EXPECT_TRUE(TracePendingBuffer().contains(QLatin1String("ConvertHomeAwayRecordToString Rules -> NULL")));
}

TEST(TextFormat, CapitalizedWords) {
  // Only the first letter of a word changes, so "mcDONALD" keeps its capitals; runs of spaces
  // shrink to one and outer spaces go.
  const struct {
    const char* in;
    const char* out;
  } cases[] = {{"", ""},
               {"new  york rangers", "New York Rangers"},
               {"mcDONALD", "McDONALD"},
               {"a   b", "A B"},
               {"  leading and trailing  ", "Leading And Trailing"},
               {"   ", ""},
               {"été 1", "Été 1"}};
  for (const auto& c : cases) EXPECT_EQ(CapitalizeWords(QString::fromUtf8(c.in)), QString::fromUtf8(c.out)) << c.in;
}

TEST(TextFormat, NamesInCapitalsKeepMacAndMc) {
  // The prefix keeps its small letters when a capital follows: "MacDonald" does, "Macey" and plain
  // "Mac" do not.
  const struct {
    const char* in;
    const char* out;
  } cases[] = {{"MacDonald", "MacDONALD"}, {"McDavid", "McDAVID"}, {"Smith", "SMITH"}, {"Li", "LI"}, {"Mac", "MAC"},
               {"Macey", "MACEY"}};
  for (const auto& c : cases) {
    // The conversion works in place, so each row needs its own string.
    QString name = QString::fromLatin1(c.in);
    ConvertNameToUpperCase(name);
    EXPECT_EQ(name, QString::fromLatin1(c.out));
  }
}

TEST(TextFormat, RatingColours) {
  EXPECT_EQ(GetRatingColorName(4), QStringLiteral("#A20000"));
  EXPECT_EQ(GetRatingColorName(8), QStringLiteral("#FF9933"));
  // The middle of the scale has no colour, and callers get an empty string.
  EXPECT_EQ(GetRatingColorName(10), QString());
  EXPECT_EQ(GetRatingColorName(12), QStringLiteral("#003EAF"));
  EXPECT_EQ(GetRatingColorName(16), QStringLiteral("#00870A"));
}

TEST(Distance, HaversineOnTheGameSphere) {
  EXPECT_EQ(GetDistanceKm(43.65, -79.38, 43.65, -79.38), 0.0);
  // Half the equator is pi times the radius, so 20021 km fixes the radius at about 6373 km.
  EXPECT_NEAR(GetDistanceKm(0, 0, 0, 180), 20021.0, 1.0);
  EXPECT_NEAR(GetDistanceKm(43.65, -79.38, 45.50, -73.57), 504.0, 5.0);  // Toronto to Montréal
}
