/*
 * Turns dates into text by asking DateOrderFor which order applies, then filling a fixed pattern
 * for that order. Month-first texts take their month names from the program's own translations,
 * day-first texts from the system locale. The setting is read from the settings record on each
 * call, so a change shows in the next text. The season functions at the end do not depend on it.
 */
#include "world/records/base/dateformat.h"

#include <QCoreApplication>
#include <QLocale>

#include "world/records/base/settings.h"
#include "world/records/base/textformat.h"

namespace {
constexpr quint16 kMonthFirst = 0;
constexpr quint16 kDayFirst = 1;

// The date-format setting; month first while no settings record exists.
quint16 DateFormatSetting() { return g_CSettings ? g_CSettings->date_format : kMonthFirst; }

// The order to write `date` in, or -1 when nothing is written.
int DateOrderFor(const QDate& date) {
  const quint16 format = DateFormatSetting();
  // The int result leaves room for -1 beside the quint16 formats. A setting of 2, like an invalid
  // date, gives -1 and so lands in the default branch of a caller's switch.
  return date.isValid() && (format == kMonthFirst || format == kDayFirst) ? format : -1;
}

QString LocaleLongMonth(int month) { return QLocale::system().monthName(month, QLocale::LongFormat); }
QString LocaleShortMonth(int month) { return QLocale::system().monthName(month, QLocale::ShortFormat); }
}  // namespace

QString ConvertDateToLongString(const QDate& date, bool ordinalDay) {
  switch (DateOrderFor(date)) {
    case kMonthFirst: {
      const QString day = ordinalDay ? ConvertNumberToOrdinalString(date.day()) : QString::number(date.day());
      // The first arg call fills %1 and %2 together; the second fills the lowest marker left, %3.
      return QStringLiteral("%1 %2, %3").arg(GetLongMonthName(date.month()), day).arg(date.year());
    }
    case kDayFirst:
      return QStringLiteral("%1. %2, %3").arg(date.day()).arg(LocaleLongMonth(date.month())).arg(date.year());
    default:
      return QString();
  }
}

QString ConvertDateToShortString(const QDate& date) {
  switch (DateOrderFor(date)) {
    case kMonthFirst:
      return QStringLiteral("%1 %2, %3")
          .arg(GetShortMonthName(date.month()), ConvertNumberToOrdinalString(date.day()))
          .arg(date.year());
    case kDayFirst:
      return QStringLiteral("%1. %2, %3").arg(date.day()).arg(LocaleShortMonth(date.month())).arg(date.year());
    default:
      return QString();
  }
}

QString ConvertDateToNumericString(const QDate& date) {
  switch (DateOrderFor(date)) {
    case kMonthFirst:
      return QStringLiteral("%1/%2/%3").arg(date.month()).arg(date.day()).arg(date.year());
    case kDayFirst:
      return QStringLiteral("%1/%2/%3").arg(date.day()).arg(date.month()).arg(date.year());
    default:
      return QString();
  }
}

QString ConvertDateToDayMonthString(const QDate& date) {
  switch (DateOrderFor(date)) {
    case kMonthFirst:
      return QStringLiteral("%1 %2").arg(GetShortMonthName(date.month()), ConvertNumberToOrdinalString(date.day()));
    case kDayFirst:
      return QStringLiteral("%1. %2").arg(date.day()).arg(LocaleShortMonth(date.month()));
    default:
      return QString();
  }
}

QString ConvertDateToWeekdayString(const QDate& date) {
  // Only asks whether a date may be written at all; both settings share the layout below.
  if (DateOrderFor(date) < 0) return QString();
  return QStringLiteral("%1. %2. %3 %4")
      .arg(QLocale::system().dayName(date.dayOfWeek(), QLocale::ShortFormat), LocaleShortMonth(date.month()))
      .arg(date.day())
      .arg(date.year());
}

QString GetShortMonthName(int month) {
  // QT_TRANSLATE_NOOP only marks the names for the translation tools. The lookup happens in
  // translate on each call, so the static table holds the English source texts whatever language
  // is active.
  static const char* const kNames[] = {
      QT_TRANSLATE_NOOP("Dates", "Jan."), QT_TRANSLATE_NOOP("Dates", "Feb."), QT_TRANSLATE_NOOP("Dates", "Mar."),
      QT_TRANSLATE_NOOP("Dates", "Apr."), QT_TRANSLATE_NOOP("Dates", "May"),  QT_TRANSLATE_NOOP("Dates", "Jun."),
      QT_TRANSLATE_NOOP("Dates", "Jul."), QT_TRANSLATE_NOOP("Dates", "Aug."), QT_TRANSLATE_NOOP("Dates", "Sep."),
      QT_TRANSLATE_NOOP("Dates", "Oct."), QT_TRANSLATE_NOOP("Dates", "Nov."), QT_TRANSLATE_NOOP("Dates", "Dec."),
  };
  return month >= 1 && month <= 12 ? QCoreApplication::translate("Dates", kNames[month - 1]) : QString();
}

QString GetLongMonthName(int month) {
  static const char* const kNames[] = {
      QT_TRANSLATE_NOOP("Dates", "January"),   QT_TRANSLATE_NOOP("Dates", "February"),
      QT_TRANSLATE_NOOP("Dates", "March"),     QT_TRANSLATE_NOOP("Dates", "April"),
      QT_TRANSLATE_NOOP("Dates", "May"),       QT_TRANSLATE_NOOP("Dates", "June"),
      QT_TRANSLATE_NOOP("Dates", "July"),      QT_TRANSLATE_NOOP("Dates", "August"),
      QT_TRANSLATE_NOOP("Dates", "September"), QT_TRANSLATE_NOOP("Dates", "October"),
      QT_TRANSLATE_NOOP("Dates", "November"),  QT_TRANSLATE_NOOP("Dates", "December"),
  };
  return month >= 1 && month <= 12 ? QCoreApplication::translate("Dates", kNames[month - 1]) : QString();
}

// The sum is an int, so 65535 gives "65535/65536" without wrapping.
QString ConvertYearToSeasonString(quint16 year) { return QStringLiteral("%1/%2").arg(year).arg(year + 1); }

bool IsDateInSeason(quint16 seasonYear, const QDate& date) {
  // For season 2014 the range runs from 1 July 2014 to 30 June 2015; 1 July 2015 already belongs
  // to season 2015.
  return date.isValid() && date >= QDate(seasonYear, 7, 1) && date <= QDate(seasonYear + 1, 6, 30);
}
