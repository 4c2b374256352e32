#pragma once
#include "world/records/base/random.h"

// The match engine's draws: RandUnit and the helpers built on it (a test script's values first),
// whose common path is inlined into the caller.
inline double EngineRandUnit() { return RandUnit(); }

inline double EngineRandScaled(double n) { return RandScaled(n); }

// As RandIndex: truncate(RandScaled(n)) clamped to n - 1, 0 when n <= 0 (without a draw).
inline int EngineRandIndex(int n) { return RandIndex(n); }

// As RandPercent: truncate(1 + RandScaled(100)), 1..101.
inline int EngineRandPercent() { return RandPercent(); }
