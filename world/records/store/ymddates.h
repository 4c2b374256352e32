#pragma once
#include <QDate>

// Dates as the record files store many of them, year, month and day: for the years 1 to 9999 by
// the Gregorian calendar's arithmetic (days from the civil date and back), else by QDate, whose
// calendar has the same days there and which a record of tens of thousands of dates would ask
// through its general calendar code for each.
namespace YmdDates {
constexpr qint64 kFirstDay = 1721426;  // 1 January 1
constexpr qint64 kLastDay = 5373484;   // 31 December 9999
constexpr qint64 kUnixEpochDay = 2440588;

// The year, month and day of `date`; 0, 0, 0 for the null date.
inline void Split(const QDate& date, int* y, int* m, int* d) {
  const qint64 jd = date.toJulianDay();
  if (!date.isValid() || jd < kFirstDay || jd > kLastDay) {
    date.getDate(y, m, d);
    return;
  }
  const qint64 z = jd - kUnixEpochDay + 719468;
  const qint64 era = z / 146097;  // z > 0 in the years kept here
  const qint64 doe = z - era * 146097;
  const qint64 yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const qint64 doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const qint64 mp = (5 * doy + 2) / 153;
  *d = int(doy - (153 * mp + 2) / 5 + 1);
  *m = int(mp < 10 ? mp + 3 : mp - 9);
  *y = int(yoe + era * 400 + (*m <= 2 ? 1 : 0));
}

// The date of year `y`, month `m`, day `d`; the null date when there is none (as QDate(y, m, d)).
inline QDate Join(int y, int m, int d) {
  static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  if (y < 1 || y > 9999 || m < 1 || m > 12 || d < 1) return QDate(y, m, d);
  const bool leap = (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
  if (d > kDays[m - 1] + (m == 2 && leap ? 1 : 0)) return QDate(y, m, d);
  const qint64 year = m <= 2 ? y - 1 : y;
  const qint64 era = year / 400;
  const qint64 yoe = year - era * 400;
  const qint64 doy = (153 * (m > 2 ? m - 3 : m + 9) + 2) / 5 + d - 1;
  const qint64 doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return QDate::fromJulianDay(era * 146097 + doe - 719468 + kUnixEpochDay);
}
}  // namespace YmdDates
