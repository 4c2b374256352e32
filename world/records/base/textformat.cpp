/*
 * Turns numbers and names into short display text using only their arguments; the name function
 * alone changes its argument in place.
 */
#include "world/records/base/textformat.h"

#include <cmath>

QString ConvertSecondsToClockString(int seconds) {
  if (seconds <= 0) return QStringLiteral("0:00");
  const quint16 minutes = static_cast<quint16>(seconds / 60);
  const int rest = seconds % 60;
  // The zero is part of the pattern, so 125 seconds give 2 and 5 and read "2:05".
  const QString pattern = rest < 10 ? QStringLiteral("%1:0%2") : QStringLiteral("%1:%2");
  return pattern.arg(minutes).arg(rest);
}

QString ConvertDoubleToString(int decimals, double value) { return QString::number(value, 'f', decimals); }

double ConvertRatingToStars(double rating) {
  const double half = rating / 2.0;
  // For 7.9, half is 3.95 and whole 3; adding 0.5 reaches 4.45, whose floor 4 exceeds 3, so the
  // result is 3.5.
  const double whole = std::trunc(half);
  return std::floor(half + 0.5) > whole ? whole + 0.5 : whole;
}

void ConvertNameToUpperCase(QString& name) {
  if (name.size() >= 4 && name.contains(QLatin1String("Mac")) && name.at(3).isUpper()) {
    name = name.left(4) + name.mid(4).toUpper();
    return;
  }
  if (name.size() >= 3 && name.contains(QLatin1String("Mc")) && name.at(2).isUpper()) {
    name = name.left(3) + name.mid(3).toUpper();
    return;
  }
  name = name.toUpper();
}

QString GetRatingColorName(int value) {
  if (value < 5) return QStringLiteral("#A20000");
  if (value <= 8) return QStringLiteral("#FF9933");
  if (value <= 11) return QString();
  if (value <= 15) return QStringLiteral("#003EAF");
  return QStringLiteral("#00870A");
}
