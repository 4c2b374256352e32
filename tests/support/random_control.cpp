/*
 * Makes random draws predictable in tests, either by planting chosen words in the reseeded
 * generator's state or by queuing a script of units for one scope.
 */
#include "support/random_control.h"

#include "world/records/base/random.h"

namespace {
// Inverse of the MT19937 tempering.
quint32 Untemper(quint32 y) {
  // Shifting by 18 twice clears 32 bits, so this step undoes itself.
  y ^= y >> 18;
  y ^= (y << 15) & 0xefc60000U;
  quint32 x = y;
  // Each round settles 7 more low bits; 5 times 7 covers 32.
  for (int i = 0; i < 5; ++i) x = y ^ ((x << 7) & 0x9d2c5680U);
  y = x;
  x = y;
  for (int i = 0; i < 3; ++i) x = y ^ (x >> 11);
  return x;
}

// Reseeds and returns the position of the next state word to be tempered.
int Restart() {
  RandSeedValue(1);
  RandReload();
  return g_RandomGenerator.next;
}
}  // namespace

void ForceNextRandInt(quint32 tempered) {
  g_RandomGenerator.state[Restart()] = Untemper(tempered);
  RandMakeUnits();
}

void ForceNextRandUnits(std::initializer_list<double> units) {
  int i = Restart();
  for (double u : units) g_RandomGenerator.state[i++] = Untemper(static_cast<quint32>(u * 4294967295.0 + 0.5));
  RandMakeUnits();
}

ScopedRandScript::ScopedRandScript(std::initializer_list<double> units) {
  RandScriptUnits(units.begin(), static_cast<int>(units.size()));
}
ScopedRandScript::~ScopedRandScript() { RandClearScript(); }
int ScopedRandScript::Left() const { return RandScriptLeft(); }
