#pragma once
#include <QtGlobal>

// The one Mersenne Twister (MT19937) that serves every random choice.
constexpr int kRandStateSize = 624;

struct CRandomGenerator {
  quint32 state[kRandStateSize];
  int next = 0;  // position of the next state word to temper
  int left = 0;  // words of the current block not yet returned
};
extern CRandomGenerator g_RandomGenerator;

quint32 RandInt();
double RandUnit();              // [0, 1], both ends included; a script's values first
double RandScaled(double n);    // [0, n]
quint32 RandIntMax(quint32 n);  // uniform in [0, n]
bool RandChance(int p);         // true when 1 + 100 * RandUnit() < p

void RandReload();
void RandSeedValue(quint32 seed);
void RandSeedArray(const quint32 words[kRandStateSize]);
quint32 RandTimeHash(qint64 calendarTime, quint32 clock);
void InitRandomGenerator();

// Integer from 1 to n drawn as truncate(1 + RandScaled(n)), clamped to n: the raw idiom
// yields n + 1 when the draw is exactly 1.0.
int RandRange1(int n);
// Index in [0, n) drawn as truncate(RandScaled(n)), clamped to n - 1 (0 when n <= 0).
int RandIndex(int n);
// Percent roll: truncate(1 + RandScaled(100)), 1..101.
inline int RandPercent() { return static_cast<int>(1.0 + RandScaled(100.0)); }

// A script of exact RandUnit() results for tests: the next draws return these values in order,
// then the generator takes over again. RandScaled, RandIndex and the other draws built on
// RandUnit follow the script too; RandInt does not.
constexpr int kRandScriptRoom = 64;
struct CRandScript {
  double values[kRandScriptRoom] = {};
  int next = 0;
  int count = 0;
};
extern CRandScript g_RandScript;
void RandScriptUnits(const double* values, int count);  // replaces any script left
void RandClearScript();
inline int RandScriptLeft() { return g_RandScript.count - g_RandScript.next; }
