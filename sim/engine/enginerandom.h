#pragma once
#include "world/records/base/random.h"

// The match engine's draws: the same numbers, in the same order, as RandUnit and the helpers built
// on it (a test script's values first), with the generator's common path inlined into the caller.
inline double EngineRandUnit() {
  if (Q_UNLIKELY(g_RandScript.next < g_RandScript.count)) return g_RandScript.values[g_RandScript.next++];
  CRandomGenerator& g = g_RandomGenerator;
  if (Q_UNLIKELY(g.left == 0)) RandReload();
  --g.left;
  quint32 y = g.state[g.next++];
  y ^= y >> 11;
  y ^= (y << 7) & 0x9d2c5680U;
  y ^= (y << 15) & 0xefc60000U;
  y ^= y >> 18;
  return static_cast<double>(y) * (1.0 / 4294967295.0);
}

inline double EngineRandScaled(double n) { return n * EngineRandUnit(); }

// As RandIndex: truncate(RandScaled(n)) clamped to n - 1, 0 when n <= 0 (without a draw).
inline int EngineRandIndex(int n) {
  if (n <= 0) return 0;
  const int r = static_cast<int>(EngineRandScaled(n));
  return r >= n ? n - 1 : r;
}

// As RandPercent: truncate(1 + RandScaled(100)), 1..101.
inline int EngineRandPercent() { return static_cast<int>(1.0 + EngineRandScaled(100.0)); }
