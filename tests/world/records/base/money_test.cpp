/*
 * Checks how money is shown in each currency and how amounts are rounded to a step that grows with
 * their size. The currency comes from scoped global settings, and unknown currencies give empty
 * text.
 */
#include "world/records/base/money.h"

#include <gtest/gtest.h>

#include <limits>

#include "support/scoped_settings.h"

TEST(Money, AmountsInTheThreeCurrencies) {
  const QString euro(QChar(0x20AC));
  // Amounts are converted and then cut to whole units: 1234567 x 0.94 = 1160492.98 shows as
  // 1,160,492 in currency 1, and x 0.69 = 851851.23 as 851.851 in currency 2. The minus sign
  // follows the dollar sign.
  const struct {
    quint16 currency;
    int amount;
    QString text;
  } cases[] = {
      {0, 0, QStringLiteral("$0")},
      {0, 999, QStringLiteral("$999")},
      {0, 1000, QStringLiteral("$1,000")},
      {0, 12345, QStringLiteral("$12,345")},
      {0, 123456789, QStringLiteral("$123,456,789")},
      {0, 1234567890, QStringLiteral("$1234567890")},  // ten digits stay ungrouped
      {0, -123, QStringLiteral("$-123")},
      {0, -1234, QStringLiteral("$-1,234")},
      {0, -123456, QStringLiteral("$-123,456")},
      {0, std::numeric_limits<int>::min(), QStringLiteral("$-2147483648")},
      {1, 1000, QStringLiteral("$940")},
      {1, 999, QStringLiteral("$939")},
      {1, -1000, QStringLiteral("$-940")},
      {1, 1234567, QStringLiteral("$1,160,492")},
      {2, 1000000, QStringLiteral("690.000") + euro},
      {2, 100, QStringLiteral("69") + euro},
      {2, -1000, QStringLiteral("-690") + euro},
      {2, 1234567, QStringLiteral("851.851") + euro},
      {3, 1000, QString()},
      {65535, 0, QString()},
  };
  for (const auto& c : cases) {
    ScopedFormatSettings settings(c.currency, 0);
    EXPECT_EQ(ConvertMoneyToString(c.amount), c.text) << c.currency << " " << c.amount;
  }
}

TEST(Money, CurrencyPrefixes) {
  const struct {
    quint16 currency;
    QString prefix;
  } cases[] = {{0, QStringLiteral("US$ ")},
               {1, QStringLiteral("C$ ")},
               {2, QString(QChar(0x20AC)) + QLatin1Char(' ')},
               {3, QString()}};
  for (const auto& c : cases) {
    ScopedFormatSettings settings(c.currency, 0);
    EXPECT_EQ(GetCurrencyPrefix(), c.prefix) << c.currency;
  }
}

TEST(Money, RoundMoneyAmountMovesToTheBandStep) {
  // The step is 100 for 750, 500 for 12345, 5000 for 100250 and 10000 for 1234567. Up means
  // towards positive, so -150 goes up to -100 and down to -200. At the limits of int the result is
  // the last multiple that fits: 2147483000 gives 2147480000, as 2147490000 would overflow.
  const struct {
    int amount;
    bool up;
    int result;
  } cases[] = {
      {12345, false, 12000},
      {12345, true, 12500},
      {750, false, 700},
      {750, true, 800},
      {1234567, true, 1240000},
      {1234567, false, 1230000},
      {10000, true, 10000},
      {9950, true, 10000},
      {15820, true, 16000},
      {9999, true, 10000},  // a draft signing's demand: up to the next step of its band
      {1000001, true, 1010000},
      {99999, true, 100000},
      {100250, true, 105000},
      {999999, false, 995000},
      {-1, true, 0},
      {0, true, 0},
      {-150, false, -200},
      {-150, true, -100},
      {2147483000, true, 2147480000},
      {std::numeric_limits<int>::min(), false, -2147483600},
  };
  for (const auto& c : cases) EXPECT_EQ(RoundMoneyAmount(c.amount, c.up), c.result) << c.amount << " " << c.up;
}
