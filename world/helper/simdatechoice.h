#pragma once
#include <QDate>

// The dates a run to a chosen date may aim at, and how a choice of year, month or day moves the
// chosen date: from the day after the world date (the earliest) to 31 December of the world year
// plus kSimDateYearsAhead (the latest). Every date these functions return lies in that range.
constexpr int kSimDateYearsAhead = 84;

struct SimDateRange {
  QDate first;  // the day after the world date
  QDate last;
  bool IsValid() const { return first.isValid() && last.isValid() && first <= last; }
};

// Both dates null for a null world date.
SimDateRange GetSimDateRange(const QDate& worldDate);

// The date year-month-day with the month brought into 1..12 and the day into the month (a day
// past the month's end becomes its last day), then into the range. Null for an invalid range.
QDate ClampSimDate(int year, int month, int day, const SimDateRange& range);

// The chosen date after a choice. A new year: the range's first date when it is the first date's
// year, else the same month and day in that year. A new month: the first date when the year and
// the month are the first date's, else the same year and day in that month. A new day: the same
// year and month. Each result is clamped as by ClampSimDate.
QDate SimDateWithYear(const QDate& chosen, int year, const SimDateRange& range);
QDate SimDateWithMonth(const QDate& chosen, int month, const SimDateRange& range);
QDate SimDateWithDay(const QDate& chosen, int day, const SimDateRange& range);

// The first month offered in `year` (the first date's month in its year, else 1) and the first
// day offered in year-month (the first date's day in its month, else 1).
int FirstSimMonth(int year, const SimDateRange& range);
int FirstSimDay(int year, int month, const SimDateRange& range);
