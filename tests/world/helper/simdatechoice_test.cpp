/*
 * Checks the date arithmetic behind a choice of year, month and day within an allowed range.
 * GetSimDateRange turns the current date into a first and a last date, and the other functions
 * take that range and keep the result inside it. They work on plain values and share no state, so
 * each expected date can be followed by hand.
 */
#include "world/helper/simdatechoice.h"

#include <gtest/gtest.h>

namespace {

TEST(SimToDateChoice, RangeRunsFromTomorrowToTheLastDayEightyFourYearsOn) {
  const SimDateRange march = GetSimDateRange(QDate(2015, 3, 15));
  EXPECT_EQ(march.first, QDate(2015, 3, 16));
  // The last year is 2015 + 84 = 2099, whatever the day in 2015.
  EXPECT_EQ(march.last, QDate(2099, 12, 31));
  const SimDateRange newYear = GetSimDateRange(QDate(2015, 12, 31));
  EXPECT_EQ(newYear.first, QDate(2016, 1, 1));
  EXPECT_EQ(newYear.last, QDate(2099, 12, 31));
  EXPECT_EQ(FirstSimMonth(2016, newYear), 1);
  EXPECT_EQ(FirstSimDay(2016, 1, newYear), 1);
  // Only the first year starts late, and only its first month: March 2015 starts on the 16th,
  // April on the 1st, and 2016 in January.
  EXPECT_EQ(FirstSimMonth(2015, march), 3);
  EXPECT_EQ(FirstSimDay(2015, 3, march), 16);
  EXPECT_EQ(FirstSimDay(2015, 4, march), 1);
  EXPECT_EQ(FirstSimMonth(2016, march), 1);

  // An invalid current date gives an invalid range, and the choices made with it give invalid
  // dates instead of a guess.
  const SimDateRange none = GetSimDateRange(QDate());
  EXPECT_FALSE(none.IsValid());
  EXPECT_FALSE(ClampSimDate(2016, 2, 10, none).isValid());
  EXPECT_FALSE(SimDateWithMonth(QDate(2016, 1, 1), 2, none).isValid());
}

TEST(SimToDateChoice, AKeptDayPastTheMonthsEndBecomesItsLastDayAndTheDateStaysInRange) {
  const SimDateRange range = GetSimDateRange(QDate(2015, 3, 15));
  const struct {
    int year, month, day;
    QDate expected;
  } cases[] = {
      {2016, 2, 31, QDate(2016, 2, 29)},   {2017, 2, 29, QDate(2017, 2, 28)}, {2015, 4, 31, QDate(2015, 4, 30)},
      {2015, 3, 1, QDate(2015, 3, 16)},    {2015, 1, 20, QDate(2015, 3, 16)}, {2100, 1, 1, QDate(2099, 12, 31)},
      {2016, 13, 40, QDate(2016, 12, 31)}, {2016, 0, 0, QDate(2016, 1, 1)},
  };
  // Month and day are brought into bounds first, then the date into the range. 2016-13-40 becomes
  // 31 December 2016, while 2015-1-20 is a real date but too early and becomes 16 March.
  for (const auto& c : cases)
    EXPECT_EQ(ClampSimDate(c.year, c.month, c.day, range), c.expected) << c.year << "-" << c.month << "-" << c.day;
}

TEST(SimToDateChoice, ChoicesMoveTheChosenDate) {
  const SimDateRange march = GetSimDateRange(QDate(2015, 3, 15));
  const QDate tomorrow = march.first;
  EXPECT_EQ(SimDateWithMonth(tomorrow, 5, march), QDate(2015, 5, 16));
  EXPECT_EQ(SimDateWithMonth(QDate(2015, 5, 16), 3, march), tomorrow);
  EXPECT_EQ(SimDateWithYear(tomorrow, 2016, march), QDate(2016, 3, 16));
  // 4 July 2015 would lie inside the range, yet going back to the range's first year gives its
  // first date.
  EXPECT_EQ(SimDateWithYear(QDate(2016, 7, 4), 2015, march), tomorrow);
  EXPECT_EQ(SimDateWithMonth(QDate(2016, 3, 16), 3, march), QDate(2016, 3, 16));  // not tomorrow's year

  // From New Year's Day 2016: the 31st, then February, then a common year.
  const SimDateRange newYear = GetSimDateRange(QDate(2015, 12, 31));
  QDate chosen = SimDateWithDay(newYear.first, 31, newYear);
  EXPECT_EQ(chosen, QDate(2016, 1, 31));
  // The day is cut to fit the new month and the longer one is not remembered: 31 January becomes
  // 29 February, and then 28 February in 2017.
  chosen = SimDateWithMonth(chosen, 2, newYear);
  EXPECT_EQ(chosen, QDate(2016, 2, 29));
  chosen = SimDateWithYear(chosen, 2017, newYear);
  EXPECT_EQ(chosen, QDate(2017, 2, 28));
  EXPECT_EQ(SimDateWithYear(newYear.first, 2017, newYear), QDate(2017, 1, 1));
}

}  // namespace
