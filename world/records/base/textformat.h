#pragma once
#include <QString>

// Small display formats shared by the records, the news and the screens.

// "m:ss" game clock; "0:00" for 0 or less. The minutes are taken as an unsigned 16-bit number.
QString ConvertSecondsToClockString(int seconds);
// The value in fixed notation with that many decimals ("3.50" for 2).
QString ConvertDoubleToString(int decimals, double value);
// Ability or potential (1..11) as stars: half the rating, down to a multiple of 0.5
// (7 gives 3.5, 6.9 gives 3.0, 7.9 gives 3.5).
double ConvertRatingToStars(double rating);
// Upper-cases a person name for display in place, keeping "Mac"/"Mc" prefixes as they are
// ("MacDonald" -> "MacDONALD", "McDavid" -> "McDAVID", "Smith" -> "SMITH").
void ConvertNameToUpperCase(QString& name);
// HTML colour name of a 1..20 rating: red below 5, orange 5-8, none 9-11, blue 12-15, green 16 up.
QString GetRatingColorName(int value);
