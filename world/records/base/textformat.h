#pragma once
#include <QChar>
#include <QString>

#include "world/records/store/fwd.h"

// Small display formats shared by the records, the news and the screens. They read nothing but
// their arguments (and the league rules for the home and away record).

// Decimal text with `separator` between the groups of three digits, for numbers of 4 to 9
// digits; shorter numbers and 10-digit ones are written without separators. A minus sign
// stays in front of the first group ("-1,234").
QString GroupDigits(int value, QChar separator);
// GroupDigits with ","  ("1,234,567").
QString ConvertNumberToGroupedString(int value);
// The value in fixed notation with that many decimals ("3.50" for 2).
QString ConvertDoubleToString(int decimals, double value);
// Hockey percentage of a ratio, three decimals without the leading zero (".915", ".045",
// "1.000"); ".000" for 0 and for a ratio that is not a finite number.
QString ConvertPctToString(double ratio);

// Time on ice: "m:ss" ("12:05", "0:45"), or the whole minutes alone with `minutesOnly`;
// "00:00" for a negative time.
QString ConvertSecondsToTimeString(int seconds, bool minutesOnly);
// "m:ss" game clock; "0:00" for 0 or less. The minutes are taken as an unsigned 16-bit number.
QString ConvertSecondsToClockString(int seconds);
// Scoreboard number: "0" in front below 10 ("09", "10", "123").
QString ConvertNumberToTwoDigitString(quint16 value);

// "%1-%2" ("3-2", shootout wins and losses).
QString ConvertRecordPairToString(quint16 first, quint16 second);
// "W-L-T" record text, the league's points rules deciding where overtime losses and ties go:
// both earn points: W-L-(O+T); only overtime and shootout losses: W-(L+T)-O; otherwise
// W-(L+O)-T. Empty (with a trace line) without a league or its rules.
QString ConvertHomeAwayRecordToString(const CLeague* league, quint16 wins, quint16 losses, quint16 overtimeLosses,
                                      quint16 ties);

// "1st", "2nd", "3rd", "4th" .. "20th", then by the last digit ("21st", "22nd", "23rd"), the
// teens of every hundred taking "th" ("111th"). Not translated.
QString ConvertNumberToOrdinalString(int value);
// Injury lengths and the like: "1 day", "%1 days" up to 13, "%1 weeks" up to 64 days and
// "%1 months" from there (rounded half up). Not translated.
QString ConvertDaysToDurationString(quint16 days);
// "1 day" or "%1 days" (0 included).
QString ConvertDaysToString(quint16 days);

// Upper-cases the first character of every word and joins the words with one blank; runs of
// blanks and blanks at either end vanish ("new  york rangers" -> "New York Rangers").
QString CapitalizeWords(const QString& text);
// Upper-cases a person name for display in place, keeping "Mac"/"Mc" prefixes as they are
// ("MacDonald" -> "MacDONALD", "McDavid" -> "McDAVID", "Smith" -> "SMITH").
void ConvertNameToUpperCase(QString& name);
// HTML colour name of a 1..20 rating: red below 5, orange 5-8, none 9-11, blue 12-15, green 16 up.
QString GetRatingColorName(int value);
