/*
 * Checks the date texts under both date formats, along with month names and season limits. Each
 * case sets the format through a scoped settings object, which the conversion functions then read
 * as global state. Expected texts that contain locale names are compared only where the system
 * locale writes English. Bad formats, dates and month numbers must give empty text.
 */
#include "world/records/base/dateformat.h"

#include <gtest/gtest.h>

#include <QLocale>

#include "support/scoped_settings.h"

namespace {
// Day and month differ, so 1/5 and 5/1 tell the two orders apart.
const QDate kJan5(2015, 1, 5);

// The day-first formats and the weekday text take the system locale's names; their literal
// results hold where that locale writes English names.
bool SystemLocaleWritesEnglish() {
  // Qt's C locale uses English names too, so it counts as English here.
  const QLocale::Language language = QLocale::system().language();
  return language == QLocale::C || language == QLocale::English;
}
}  // namespace

TEST(DateFormat, FifthOfJanuaryInBothFormats) {
  const bool english = SystemLocaleWritesEnglish();
  // The lambdas capture nothing and so convert to plain function pointers, which lets the
  // two-argument long conversion share a column with the others. Format 1 gives the same long text
  // with or without the ordinal flag.
  const struct {
    quint16 format;
    QString (*convert)(const QDate&);
    const char* text;
    bool localeNames;
  } cases[] = {
      {0, [](const QDate& d) { return ConvertDateToLongString(d, true); }, "January 5th, 2015", false},
      {0, [](const QDate& d) { return ConvertDateToLongString(d, false); }, "January 5, 2015", false},
      {0, ConvertDateToShortString, "Jan. 5th, 2015", false},
      {0, ConvertDateToNumericString, "1/5/2015", false},
      {0, ConvertDateToDayMonthString, "Jan. 5th", false},
      {0, ConvertDateToWeekdayString, "Mon. Jan. 5 2015", true},
      {1, [](const QDate& d) { return ConvertDateToLongString(d, true); }, "5. January, 2015", true},
      {1, [](const QDate& d) { return ConvertDateToLongString(d, false); }, "5. January, 2015", true},
      {1, ConvertDateToShortString, "5. Jan, 2015", true},
      {1, ConvertDateToNumericString, "5/1/2015", false},
      {1, ConvertDateToDayMonthString, "5. Jan", true},
      {1, ConvertDateToWeekdayString, "Mon. Jan. 5 2015", true},
  };
  for (const auto& c : cases) {
    if (c.localeNames && !english) continue;
    ScopedFormatSettings settings(0, c.format);
    EXPECT_EQ(c.convert(kJan5), QLatin1String(c.text)) << c.text;
  }
  // The skip comes after the loop, so the rows without locale names have been checked by then.
  if (!english) GTEST_SKIP() << "rows with the locale's names skipped: the system locale does not write English";
}

TEST(DateFormat, UnknownFormatOrInvalidDateGivesEmptyText) {
  // Two rows pair a good date with an unknown format, and two pair a known format with an invalid
  // date. QDate turns 30 February into an invalid date and does not move it into March.
  const struct {
    quint16 format;
    QDate date;
  } cases[] = {{5, kJan5}, {2, kJan5}, {0, QDate()}, {1, QDate(2015, 2, 30)}};
  for (const auto& c : cases) {
    ScopedFormatSettings settings(0, c.format);
    EXPECT_EQ(ConvertDateToLongString(c.date, true), QString()) << c.format;
    EXPECT_EQ(ConvertDateToLongString(c.date, false), QString()) << c.format;
    EXPECT_EQ(ConvertDateToShortString(c.date), QString()) << c.format;
    EXPECT_EQ(ConvertDateToNumericString(c.date), QString()) << c.format;
    EXPECT_EQ(ConvertDateToDayMonthString(c.date), QString()) << c.format;
    EXPECT_EQ(ConvertDateToWeekdayString(c.date), QString()) << c.format;
  }
}

TEST(DateFormat, OrdinalDaysAndMonthNames) {
  ScopedFormatSettings settings(0, 0);
  EXPECT_EQ(ConvertDateToLongString(QDate(2014, 5, 22), true), QStringLiteral("May 22nd, 2014"));
  // May is already three letters long, so its short form takes no full stop.
  EXPECT_EQ(ConvertDateToShortString(QDate(2014, 5, 22)), QStringLiteral("May 22nd, 2014"));
  EXPECT_EQ(ConvertDateToDayMonthString(QDate(2014, 12, 31)), QStringLiteral("Dec. 31st"));
  // A year below 1000 is written without padding.
  EXPECT_EQ(ConvertDateToNumericString(QDate(987, 10, 11)), QStringLiteral("10/11/987"));

  const char* const shortNames[] = {"Jan.", "Feb.", "Mar.", "Apr.", "May",  "Jun.",
                                    "Jul.", "Aug.", "Sep.", "Oct.", "Nov.", "Dec."};
  const char* const longNames[] = {"January", "February", "March",     "April",   "May",      "June",
                                   "July",    "August",   "September", "October", "November", "December"};
  for (int m = 1; m <= 12; ++m) {
    EXPECT_EQ(GetShortMonthName(m), QLatin1String(shortNames[m - 1]));
    EXPECT_EQ(GetLongMonthName(m), QLatin1String(longNames[m - 1]));
  }
  // Month numbers start at 1, and these are the values just outside the range plus a negative one.
  for (int m : {0, 13, -1}) {
    EXPECT_EQ(GetShortMonthName(m), QString());
    EXPECT_EQ(GetLongMonthName(m), QString());
  }
}

TEST(DateFormat, Seasons) {
  EXPECT_EQ(ConvertYearToSeasonString(2014), QStringLiteral("2014/2015"));
  // A season is named by its first year and includes both end days: season 2014 runs from 1 July
  // 2014 to 30 June 2015.
  const struct {
    QDate date;
    bool in;
  } cases[] = {{QDate(2014, 6, 30), false}, {QDate(2014, 7, 1), true},  {QDate(2015, 1, 5), true},
               {QDate(2015, 6, 30), true},  {QDate(2015, 7, 1), false}, {QDate(), false}};
  for (const auto& c : cases)
    EXPECT_EQ(IsDateInSeason(2014, c.date), c.in) << c.date.toString(Qt::ISODate).toStdString();
}
