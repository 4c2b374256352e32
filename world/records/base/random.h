#pragma once
#include <QtGlobal>

// The one Mersenne Twister (MT19937) that serves every random choice.
constexpr int kRandStateSize = 624;

struct CRandomGenerator {
  quint32 state[kRandStateSize];
  int next = kRandStateSize;  // position of the next state word to temper; at the end a new block is due
  // Each word of the block tempered and scaled to [0, 1] (RandUnitOf), made with the block.
  double units[kRandStateSize];
};
extern CRandomGenerator g_RandomGenerator;

void RandReload();
// Makes the block's units from its words: whoever writes words in place calls it after.
void RandMakeUnits();
void RandSeedValue(quint32 seed);
void RandSeedArray(const quint32 words[kRandStateSize]);
quint32 RandTimeHash(qint64 calendarTime, quint32 clock);
void InitRandomGenerator();

inline quint32 RandTemper(quint32 y) {
  y ^= y >> 11;
  y ^= (y << 7) & 0x9d2c5680U;
  y ^= (y << 15) & 0xefc60000U;
  y ^= y >> 18;
  return y;
}

// The next tempered word; a new block is made when the current one is spent.
inline quint32 RandInt() {
  CRandomGenerator& g = g_RandomGenerator;
  if (Q_UNLIKELY(g.next >= kRandStateSize)) RandReload();
  return RandTemper(g.state[g.next++]);
}

quint32 RandIntMax(quint32 n);  // uniform in [0, n]

// A script of exact RandUnit() results for tests: the next draws return these values in order,
// then the generator takes over again. RandScaled, RandIndex and the other draws built on
// RandUnit follow the script too; RandInt does not.
constexpr int kRandScriptRoom = 64;
struct CRandScript {
  double values[kRandScriptRoom] = {};
  int next = 0;
  int count = 0;
  // The block's end while no script is set, else 0: a unit draw's one test of the common path.
  int unitEnd = kRandStateSize;
};
extern CRandScript g_RandScript;
void RandScriptUnits(const double* values, int count);  // replaces any script left
void RandClearScript();
inline int RandScriptLeft() { return g_RandScript.count - g_RandScript.next; }

inline double RandUnitOf(quint32 word) { return static_cast<double>(word) * (1.0 / 4294967295.0); }
// RandUnit() while a script is set: its next value, or the generator's once it is spent (the
// script is then cleared, so that the next draws take the common path).
double RandScriptedUnit();

// RandUnit() with a script set or a new block due.
double RandUnitOffPath();

// [0, 1], both ends included; a script's values first. The word's unit is made with its block.
inline double RandUnit() {
  CRandomGenerator& g = g_RandomGenerator;
  if (Q_LIKELY(g.next < g_RandScript.unitEnd)) return g.units[g.next++];
  return RandUnitOffPath();
}

inline double RandScaled(double n) { return n * RandUnit(); }  // [0, n]

// True when 1 + 100 * RandUnit() < p.
inline bool RandChance(int p) { return 1.0 + 100.0 * RandUnit() < p; }

// Integer from 1 to n drawn as truncate(1 + RandScaled(n)), clamped to n: the raw idiom
// yields n + 1 when the draw is exactly 1.0.
inline int RandRange1(int n) {
  const int r = static_cast<int>(1.0 + RandScaled(n));
  return r > n ? n : r;
}

// Index in [0, n) drawn as truncate(RandScaled(n)), clamped to n - 1 (0 when n <= 0, without a
// draw).
inline int RandIndex(int n) {
  if (n <= 0) return 0;
  const int r = static_cast<int>(RandScaled(n));
  return r >= n ? n - 1 : r;
}

// Percent roll: truncate(1 + RandScaled(100)), 1..101.
inline int RandPercent() { return static_cast<int>(1.0 + RandScaled(100.0)); }

// Uniform whole number in [lo, hi], both included: lo + RandIntMax(hi - lo); lo when hi < lo.
inline qint32 RandRange(qint32 lo, qint32 hi) {
  if (hi <= lo) return lo;
  return lo + static_cast<qint32>(RandIntMax(static_cast<quint32>(hi - lo)));
}
