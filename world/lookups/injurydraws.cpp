#include "world/lookups/injurydraws.h"

#include <cmath>

#include "world/records/base/random.h"

bool RollInjuryChance(int chance, int frequencyPercent) {
  constexpr double kTwoTo32 = 4294967296.0;
  constexpr double kRollScale = 12000.0;
  // In 64 bits: a chance of up to 10000 times a large frequency overflows an int.
  const double k = std::floor(static_cast<double>(static_cast<qint64>(chance) * frequencyPercent) / 100.0 + 0.5);
  const double r = static_cast<double>(RandInt()) / kTwoTo32;
  return r * kRollScale <= k;
}
