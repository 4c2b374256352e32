#include "world/records/base/money.h"

#include <limits>

int RoundMoneyAmount(int amount, bool up) {
  const int step = amount < 10000 ? 100 : amount < 100000 ? 500 : amount < 1000000 ? 5000 : 10000;
  // Floor remainder in [0, step), also for negative amounts.
  const int rest = ((amount % step) + step) % step;
  if (rest == 0) return amount;
  if (!up) return amount - rest;
  const long long raised = static_cast<long long>(amount) - rest + step;
  // The last grid step below the int limit when the next one does not fit.
  return raised > std::numeric_limits<int>::max() ? amount - rest : static_cast<int>(raised);
}
