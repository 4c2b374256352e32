#include "world/records/base/random.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <algorithm>
#include <cstdio>

CRandomGenerator g_RandomGenerator;
CRandScript g_RandScript;

namespace {
constexpr int kN = kRandStateSize;
constexpr int kM = 397;
constexpr quint32 kMatrixA = 0x9908b0dfU;
constexpr quint32 kUpper = 0x80000000U;
constexpr quint32 kLower = 0x7fffffffU;

// The matrix is taken when c is odd: its low bit spread over the word selects it, a form the
// vectorised loops below need no compare for.
inline quint32 Twist(quint32 a, quint32 b, quint32 c) {
  return a ^ (((b & kUpper) | (c & kLower)) >> 1) ^ ((0U - (c & 1U)) & kMatrixA);
}

// RandUnitOf(RandTemper(word)). A word less 2^31 is a signed one, converted as the processor
// converts eight at a time; 2^31 added back gives the word's own value, exactly, before the one
// scaling RandUnitOf makes.
inline double UnitOfState(quint32 word) {
  const double value = static_cast<double>(static_cast<qint32>(RandTemper(word) ^ kUpper)) + 2147483648.0;
  return value * (1.0 / 4294967295.0);
}

quint32 g_TimeHashCounter = 0;

struct StaticSeeder {
  StaticSeeder() { InitRandomGenerator(); }
} g_StaticSeeder;
}  // namespace

// The twist and the units run eight words at a time where the processor has AVX2; they are the same.
#if defined(__GNUC__) && defined(__x86_64__) && defined(__ELF__) && !defined(__clang__) && \
    !defined(__SANITIZE_ADDRESS__)
__attribute__((target_clones("avx2", "default")))
#endif
void RandReload() {
  quint32* s = g_RandomGenerator.state;
  double* units = g_RandomGenerator.units;
  int i = 0;
  for (; i < kN - kM; ++i) units[i] = UnitOfState(s[i] = Twist(s[i + kM], s[i], s[i + 1]));
  for (; i < kN - 1; ++i) units[i] = UnitOfState(s[i] = Twist(s[i + kM - kN], s[i], s[i + 1]));
  units[kN - 1] = UnitOfState(s[kN - 1] = Twist(s[kM - 1], s[kN - 1], s[0]));
  g_RandomGenerator.next = 0;
}

#if defined(__GNUC__) && defined(__x86_64__) && defined(__ELF__) && !defined(__clang__) && \
    !defined(__SANITIZE_ADDRESS__)
__attribute__((target_clones("avx2", "default")))
#endif
void RandMakeUnits() {
  const quint32* s = g_RandomGenerator.state;
  double* units = g_RandomGenerator.units;
  for (int i = 0; i < kN; ++i) units[i] = UnitOfState(s[i]);
}

double RandScriptedUnit() {
  if (g_RandScript.next < g_RandScript.count) return g_RandScript.values[g_RandScript.next++];
  RandClearScript();
  return RandUnitOf(RandInt());
}

double RandUnitOffPath() {
  if (g_RandScript.count != 0) return RandScriptedUnit();
  RandReload();
  return g_RandomGenerator.units[g_RandomGenerator.next++];
}

void RandScriptUnits(const double* values, int count) {
  g_RandScript.count = std::clamp(count, 0, kRandScriptRoom);
  g_RandScript.next = 0;
  g_RandScript.unitEnd = g_RandScript.count != 0 ? 0 : kN;
  std::copy(values, values + g_RandScript.count, g_RandScript.values);
}

void RandClearScript() {
  g_RandScript.next = g_RandScript.count = 0;
  g_RandScript.unitEnd = kN;
}

quint32 RandIntMax(quint32 n) {
  quint32 mask = n;
  mask |= mask >> 1;
  mask |= mask >> 2;
  mask |= mask >> 4;
  mask |= mask >> 8;
  mask |= mask >> 16;
  quint32 r;
  do {
    r = RandInt() & mask;
  } while (r > n);
  return r;
}

void RandSeedValue(quint32 seed) {
  quint32* s = g_RandomGenerator.state;
  s[0] = seed;
  for (int i = 1; i < kN; ++i) s[i] = 1812433253U * (s[i - 1] ^ (s[i - 1] >> 30)) + static_cast<quint32>(i);
  // The block is regenerated before the next draw.
  g_RandomGenerator.next = kN;
}

void RandSeedArray(const quint32 words[kRandStateSize]) {
  RandSeedValue(19650218U);
  quint32* s = g_RandomGenerator.state;
  int i = 1, j = 0;
  for (int k = kN; k > 0; --k) {
    s[i] = (s[i] ^ ((s[i - 1] ^ (s[i - 1] >> 30)) * 1664525U)) + words[j] + static_cast<quint32>(j);
    ++i;
    ++j;
    if (i >= kN) {
      s[0] = s[kN - 1];
      i = 1;
    }
    if (j >= kN) j = 0;
  }
  for (int k = kN - 1; k > 0; --k) {
    s[i] = (s[i] ^ ((s[i - 1] ^ (s[i - 1] >> 30)) * 1566083941U)) - static_cast<quint32>(i);
    ++i;
    if (i >= kN) {
      s[0] = s[kN - 1];
      i = 1;
    }
  }
  s[0] = 0x80000000U;
  RandReload();
}

quint32 RandTimeHash(qint64 calendarTime, quint32 clock) {
  quint32 h1 = 0;
  for (int b = 0; b < 8; ++b) h1 = h1 * 257U + static_cast<quint8>(static_cast<quint64>(calendarTime) >> (8 * b));
  quint32 h2 = 0;
  for (int b = 0; b < 4; ++b) h2 = h2 * 257U + static_cast<quint8>(clock >> (8 * b));
  return (h1 + g_TimeHashCounter++) ^ h2;
}

void InitRandomGenerator() {
  quint32 words[kN];
  int read = 0;
  if (FILE* f = std::fopen("/dev/urandom", "rb")) {
    while (read < kN && std::fread(&words[read], 4, 1, f) == 1) ++read;
    std::fclose(f);
  }
  if (read == kN) {
    RandSeedArray(words);
    return;
  }
  QElapsedTimer clock;
  clock.start();
  RandSeedValue(RandTimeHash(QDateTime::currentSecsSinceEpoch(), static_cast<quint32>(clock.msecsSinceReference())));
  RandReload();
}
