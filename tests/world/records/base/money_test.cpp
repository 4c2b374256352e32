#include "world/records/base/money.h"

#include <gtest/gtest.h>

TEST(Money, RoundMoneyAmountMovesToTheBandStep) {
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
      {0, true, 0},
      {-150, false, -200},
      {-150, true, -100},
      {2147483000, true, 2147480000},
  };
  for (const auto& c : cases) EXPECT_EQ(RoundMoneyAmount(c.amount, c.up), c.result) << c.amount << " " << c.up;
}
