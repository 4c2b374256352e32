/*
 * Works out the span of dates a run may aim at and keeps a chosen date inside it while its year,
 * month or day changes. The three change functions pass the new part and the two old ones to
 * ClampSimDate, which bounds the month, then the day, then the whole date.
 */
#include "world/helper/simdatechoice.h"

#include <QtGlobal>

SimDateRange GetSimDateRange(const QDate& worldDate) {
  if (!worldDate.isValid()) return {};
  const QDate first = worldDate.addDays(1);
  return {first, QDate(worldDate.year() + kSimDateYearsAhead, 12, 31)};
}

QDate ClampSimDate(int year, int month, int day, const SimDateRange& range) {
  if (!range.IsValid()) return QDate();
  // A year outside the range settles the result before month and day are looked at: from a 2015
  // world date the last year is 2099, so 2100 gives 31 December 2099.
  if (year < range.first.year()) return range.first;
  if (year > range.last.year()) return range.last;
  month = qBound(1, month, 12);
  // Needs the bounded month: day 31 in February 2015 becomes 28.
  const int days = QDate(year, month, 1).daysInMonth();
  const QDate date(year, month, qBound(1, day, days));
  if (date < range.first) return range.first;
  if (date > range.last) return range.last;
  return date;
}

QDate SimDateWithYear(const QDate& chosen, int year, const SimDateRange& range) {
  if (!range.IsValid()) return QDate();
  if (year == range.first.year() || !chosen.isValid()) return range.first;
  return ClampSimDate(year, chosen.month(), chosen.day(), range);
}

QDate SimDateWithMonth(const QDate& chosen, int month, const SimDateRange& range) {
  if (!range.IsValid()) return QDate();
  if (!chosen.isValid() || (chosen.year() == range.first.year() && month == range.first.month())) return range.first;
  return ClampSimDate(chosen.year(), month, chosen.day(), range);
}

QDate SimDateWithDay(const QDate& chosen, int day, const SimDateRange& range) {
  if (!range.IsValid()) return QDate();
  if (!chosen.isValid()) return range.first;
  return ClampSimDate(chosen.year(), chosen.month(), day, range);
}

int FirstSimMonth(int year, const SimDateRange& range) {
  return range.IsValid() && year == range.first.year() ? range.first.month() : 1;
}

int FirstSimDay(int year, int month, const SimDateRange& range) {
  return range.IsValid() && year == range.first.year() && month == range.first.month() ? range.first.day() : 1;
}
