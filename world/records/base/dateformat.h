#pragma once
#include <QDate>
#include <QString>

// Dates by the date-format setting: 0 month before day ("January 5th, 2015"), 1 day before
// month ("5. January, 2015", with the system locale's month names). Another setting, or an
// invalid date, gives empty text from every date function.

// Setting 0: "January 5th, 2015" with `ordinalDay`, else "January 5, 2015".
// Setting 1: "5. January, 2015" (the flag is not used).
QString ConvertDateToLongString(const QDate& date, bool ordinalDay);
// "Jan. 5th, 2015"; setting 1 "5. Jan, 2015".
QString ConvertDateToShortString(const QDate& date);
// "1/5/2015" (month/day/year); setting 1 "5/1/2015".
QString ConvertDateToNumericString(const QDate& date);
// "Jan. 5th"; setting 1 "5. Jan".
QString ConvertDateToDayMonthString(const QDate& date);
// "Mon. Jan. 5 2015" with the locale's short weekday and month names, in both settings.
QString ConvertDateToWeekdayString(const QDate& date);

// "Jan." .. "Dec." ("May" without a point) and "January" .. "December", translated; empty
// outside 1..12.
QString GetShortMonthName(int month);
QString GetLongMonthName(int month);

// "2014/2015" for 2014.
QString ConvertYearToSeasonString(quint16 year);
// True from 1 July of the season year to 30 June of the next year, both days included.
bool IsDateInSeason(quint16 seasonYear, const QDate& date);
