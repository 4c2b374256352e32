// Dates stored as year, month and day: the same three numbers and the same dates as QDate's own
// conversion, across the years kept by arithmetic, at their ends and outside them.
#include "world/records/store/ymddates.h"

#include <gtest/gtest.h>

namespace {
void ExpectSplitAsQDate(qint64 jd) {
  const QDate date = QDate::fromJulianDay(jd);
  int y = -1, m = -1, d = -1, qy = -2, qm = -2, qd = -2;
  YmdDates::Split(date, &y, &m, &d);
  date.getDate(&qy, &qm, &qd);
  ASSERT_EQ(QVector<int>({y, m, d}), QVector<int>({qy, qm, qd})) << jd;
  ASSERT_EQ(YmdDates::Join(y, m, d), date) << jd;
}
}  // namespace

TEST(YmdDates, EveryDayOfTheGameYearsAndTheEndsAreSplitAndJoinedAsQDateDoes) {
  // Every day of two centuries around the game's, then every 13th day of the years 1 to 9999,
  // and the days around both ends of them.
  for (qint64 jd = QDate(1890, 1, 1).toJulianDay(); jd <= QDate(2110, 12, 31).toJulianDay(); ++jd)
    ExpectSplitAsQDate(jd);
  for (qint64 jd = YmdDates::kFirstDay; jd <= YmdDates::kLastDay; jd += 13) ExpectSplitAsQDate(jd);
  for (qint64 end : {YmdDates::kFirstDay, YmdDates::kLastDay})
    for (qint64 jd = end - 800; jd <= end + 800; ++jd) ExpectSplitAsQDate(jd);
  for (qint64 jd : {qint64(-784366681), qint64(0), qint64(1), qint64(784354017)}) ExpectSplitAsQDate(jd);

  int y = -1, m = -1, d = -1;
  YmdDates::Split(QDate(), &y, &m, &d);
  EXPECT_EQ(QVector<int>({y, m, d}), QVector<int>({0, 0, 0}));
}

TEST(YmdDates, NumbersThatNameNoDayJoinAsQDateDoes) {
  const int cases[][3] = {{0, 0, 0},      {2015, 2, 29}, {2016, 2, 29}, {1900, 2, 29}, {2000, 2, 29},
                          {2015, 4, 31},  {2015, 4, 30}, {2015, 13, 1}, {2015, 0, 10}, {2015, 1, 0},
                          {2015, 12, 32}, {0, 6, 1},     {-1, 12, 31},  {-4713, 1, 2}, {9999, 12, 31},
                          {10000, 1, 1},  {1, 1, 1},     {1, 2, 29},    {2015, 6, -3}, {-2147483647, 1, 1}};
  for (const auto& c : cases)
    EXPECT_EQ(YmdDates::Join(c[0], c[1], c[2]), QDate(c[0], c[1], c[2])) << c[0] << c[1] << c[2];
}
