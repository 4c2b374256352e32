#include "world/records/base/money.h"

#include <cmath>
#include <limits>

#include "world/records/base/settings.h"
#include "world/records/base/textformat.h"

namespace {
constexpr ushort kEuroSign = 0x20AC;

// The currency setting; US dollars while no settings record exists.
quint16 CurrencySetting() { return g_CSettings ? g_CSettings->currency : 0; }
}  // namespace

QString ConvertMoneyToString(int amount) {
  switch (CurrencySetting()) {
    case 0:
      return QStringLiteral("$%1").arg(GroupDigits(amount, QLatin1Char(',')));
    case 1:
      return QStringLiteral("$%1").arg(GroupDigits(static_cast<int>(std::trunc(amount * 0.94)), QLatin1Char(',')));
    case 2:
      return GroupDigits(static_cast<int>(std::trunc(amount * 0.69)), QLatin1Char('.')) + QChar(kEuroSign);
    default:
      return QString();
  }
}

QString GetCurrencyPrefix() {
  switch (CurrencySetting()) {
    case 0:
      return QStringLiteral("US$ ");
    case 1:
      return QStringLiteral("C$ ");
    case 2:
      return QString(QChar(kEuroSign)) + QLatin1Char(' ');
    default:
      return QString();
  }
}

namespace {
// The step as a constant: its remainders take no division.
template <int step>
int RoundToStep(int amount, bool up) {
  // Floor remainder in [0, step), also for negative amounts.
  const int rest = ((amount % step) + step) % step;
  if (rest == 0) return amount;
  const long long lowered = static_cast<long long>(amount) - rest;
  const long long moved = up ? lowered + step : lowered;
  // The nearest grid step inside the int range when the wanted one does not fit.
  if (moved > std::numeric_limits<int>::max()) return static_cast<int>(lowered);
  if (moved < std::numeric_limits<int>::min()) return static_cast<int>(lowered + step);
  return static_cast<int>(moved);
}
}  // namespace

int RoundMoneyAmount(int amount, bool up) {
  if (amount < 10000) return RoundToStep<100>(amount, up);
  if (amount < 100000) return RoundToStep<500>(amount, up);
  if (amount < 1000000) return RoundToStep<5000>(amount, up);
  return RoundToStep<10000>(amount, up);
}

qint32 ToMoney(double amount) {
  if (std::isnan(amount)) return 0;
  const double cut = std::trunc(amount);
  if (cut >= static_cast<double>(std::numeric_limits<qint32>::max())) return std::numeric_limits<qint32>::max();
  if (cut <= static_cast<double>(std::numeric_limits<qint32>::min())) return std::numeric_limits<qint32>::min();
  return static_cast<qint32>(cut);
}
