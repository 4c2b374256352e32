#include "world/records/base/textformat.h"

#include <QCoreApplication>
#include <QStringList>
#include <cmath>

#include "world/leagues/league.h"
#include "world/records/base/trace.h"
#include "world/records/leaguerules.h"
#include "world/records/store/worldlists.h"

QString GroupDigits(int value, QChar separator) {
  const qint64 wide = value;
  const QString digits = QString::number(wide < 0 ? -wide : wide);
  const int count = digits.size();
  const QString sign = value < 0 ? QStringLiteral("-") : QString();
  if (count < 4 || count > 9) return sign + digits;
  QString text = sign + digits.left(count % 3 == 0 ? 3 : count % 3);
  for (int i = text.size() - sign.size(); i < count; i += 3) text += separator + digits.mid(i, 3);
  return text;
}

QString ConvertNumberToGroupedString(int value) { return GroupDigits(value, QLatin1Char(',')); }

QString ConvertDoubleToString(int decimals, double value) { return QString::number(value, 'f', decimals); }

QString ConvertPctToString(double ratio) {
  if (ratio == 0.0 || !std::isfinite(ratio)) return QStringLiteral(".000");
  const double x = ratio * 1000.0;
  if (x >= 1000.0) return QString::number(ratio, 'f', 3);
  // Rounding may carry x into the next band (999.6 -> 1000); the band of the rounded value
  // keeps three digits after the point.
  const int rounded = QString::number(x, 'f', 0).toInt();
  if (rounded >= 1000) return QStringLiteral("1.000");
  if (rounded < 0) return QStringLiteral(".00%1").arg(rounded);
  return QStringLiteral(".%1").arg(rounded, 3, 10, QLatin1Char('0'));
}

QString ConvertSecondsToTimeString(int seconds, bool minutesOnly) {
  if (seconds < 0) return QStringLiteral("00:00");
  if (minutesOnly) return QString::number(seconds / 60);
  return QStringLiteral("%1:%2").arg(seconds / 60).arg(seconds % 60, 2, 10, QLatin1Char('0'));
}

QString ConvertSecondsToClockString(int seconds) {
  if (seconds <= 0) return QStringLiteral("0:00");
  const quint16 minutes = static_cast<quint16>(seconds / 60);
  const int rest = seconds % 60;
  const QString pattern = rest < 10 ? QStringLiteral("%1:0%2") : QStringLiteral("%1:%2");
  return pattern.arg(minutes).arg(rest);
}

QString ConvertNumberToTwoDigitString(quint16 value) {
  return value < 10 ? QStringLiteral("0%1").arg(value) : QString::number(value);
}

QString ConvertRecordPairToString(quint16 first, quint16 second) {
  return QStringLiteral("%1-%2").arg(first).arg(second);
}

QString ConvertHomeAwayRecordToString(const CLeague* league, quint16 wins, quint16 losses, quint16 overtimeLosses,
                                      quint16 ties) {
  const CLeagueRules* rules = league ? GetRulesByIndex(league->rulesIndex) : nullptr;
  if (!rules) {
    if (g_trace_mode)
      TraceLog(league ? QStringLiteral("ConvertHomeAwayRecordToString Rules -> NULL")
                      : QStringLiteral("ConvertHomeAwayRecordToString League -> NULL"));
    return QString();
  }
  const bool overtimePoints = rules->pointsLossOvertime > 0 || rules->pointsLossShootout > 0;
  const QString pattern = QStringLiteral("%1-%2-%3");
  if (overtimePoints && rules->pointsTie > 0)
    return pattern.arg(wins).arg(losses).arg(static_cast<quint16>(overtimeLosses + ties));
  if (overtimePoints && rules->pointsTie == 0)
    return pattern.arg(wins).arg(static_cast<quint16>(losses + ties)).arg(overtimeLosses);
  return pattern.arg(wins).arg(static_cast<quint16>(losses + overtimeLosses)).arg(ties);
}

QString ConvertNumberToOrdinalString(int value) {
  if (value == 1) return QStringLiteral("1st");
  if (value == 2) return QStringLiteral("2nd");
  if (value == 3) return QStringLiteral("3rd");
  const int lastTwo = value % 100;
  if (value < 21 || (lastTwo >= 11 && lastTwo <= 13)) return QStringLiteral("%1th").arg(value);
  switch (value % 10) {
    case 1:
      return QStringLiteral("%1st").arg(value);
    case 2:
      return QStringLiteral("%1nd").arg(value);
    case 3:
      return QStringLiteral("%1rd").arg(value);
    default:
      return QStringLiteral("%1th").arg(value);
  }
}

QString ConvertDaysToDurationString(quint16 days) {
  if (days == 1) return QStringLiteral("%1 day").arg(days);
  if (days < 14) return QStringLiteral("%1 days").arg(days);
  // Whole weeks and months rounded half up.
  if (days < 65) return QStringLiteral("%1 weeks").arg((2 * days + 7) / 14);
  return QStringLiteral("%1 months").arg((2 * days + 30) / 60);
}

QString ConvertDaysToString(quint16 days) {
  return days == 1 ? QCoreApplication::translate("Formats", "%1 day").arg(days)
                   : QCoreApplication::translate("Formats", "%1 days").arg(days);
}

QString CapitalizeWords(const QString& text) {
  QStringList words = text.split(QLatin1Char(' '), Qt::SkipEmptyParts);
  for (QString& word : words) word[0] = word.at(0).toUpper();
  return words.join(QLatin1Char(' '));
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
