#pragma once
#include <QByteArray>
#include <QtEndian>
#include <algorithm>
#include <cstring>

// XXH64 with seed 0: the hash of the files of a save. Fast and against damage, not against
// tampering.
class Xxh64 {
 public:
  // Fed in pieces of any size.
  void Add(const uchar* p, qint64 length) {
    const uchar* end = p + length;
    total += length;
    if (kept > 0) {
      // Complete the stripe the pieces before began.
      const int take = int(std::min<qint64>(32 - kept, length));
      memcpy(stripe + kept, p, size_t(take));
      kept += take;
      p += take;
      if (kept < 32) return;
      Stripe(stripe);
      kept = 0;
    }
    // The lanes stay in registers over the stripes.
    quint64 v0 = v[0], v1 = v[1], v2 = v[2], v3 = v[3];
    for (; p + 32 <= end; p += 32) {
      v0 = Round(v0, Read64(p));
      v1 = Round(v1, Read64(p + 8));
      v2 = Round(v2, Read64(p + 16));
      v3 = Round(v3, Read64(p + 24));
    }
    v[0] = v0, v[1] = v1, v[2] = v2, v[3] = v3;
    kept = int(end - p);
    memcpy(stripe, p, size_t(kept));
  }
  quint64 Result() const {
    quint64 h;
    if (total >= 32) {
      h = Rotl(v[0], 1) + Rotl(v[1], 7) + Rotl(v[2], 12) + Rotl(v[3], 18);
      for (quint64 lane : v) h = (h ^ Round(0, lane)) * P1 + P4;
    } else {
      h = P5;
    }
    h += static_cast<quint64>(total);
    const uchar* p = stripe;
    const uchar* tailEnd = stripe + kept;
    for (; p + 8 <= tailEnd; p += 8) h = Rotl(h ^ Round(0, Read64(p)), 27) * P1 + P4;
    if (p + 4 <= tailEnd) {
      h = Rotl(h ^ (Read32(p) * P1), 23) * P2 + P3;
      p += 4;
    }
    for (; p < tailEnd; ++p) h = Rotl(h ^ (*p * P5), 11) * P1;
    h ^= h >> 33;
    h *= P2;
    h ^= h >> 29;
    h *= P3;
    h ^= h >> 32;
    return h;
  }

  // The hash of `length` bytes, as 16 hex digits.
  static QByteArray HexOf(const char* bytes, qint64 length) {
    Xxh64 digest;
    digest.Add(reinterpret_cast<const uchar*>(bytes), length);
    return Hex(digest.Result());
  }
  static QByteArray Hex(quint64 value) { return QByteArray::number(value, 16).rightJustified(16, '0'); }

 private:
  static constexpr quint64 P1 = 0x9E3779B185EBCA87ULL, P2 = 0xC2B2AE3D27D4EB4FULL, P3 = 0x165667B19E3779F9ULL,
                           P4 = 0x85EBCA77C2B2AE63ULL, P5 = 0x27D4EB2F165667C5ULL;
  static quint64 Rotl(quint64 x, int r) { return (x << r) | (x >> (64 - r)); }
  static quint64 Read64(const uchar* p) {
    quint64 v;
    memcpy(&v, p, 8);
    return qFromLittleEndian(v);
  }
  static quint32 Read32(const uchar* p) {
    quint32 v;
    memcpy(&v, p, 4);
    return qFromLittleEndian(v);
  }
  static quint64 Round(quint64 acc, quint64 input) { return Rotl(acc + input * P2, 31) * P1; }
  void Stripe(const uchar* p) {
    v[0] = Round(v[0], Read64(p));
    v[1] = Round(v[1], Read64(p + 8));
    v[2] = Round(v[2], Read64(p + 16));
    v[3] = Round(v[3], Read64(p + 24));
  }
  quint64 v[4] = {P1 + P2, P2, 0, 0 - P1};
  qint64 total = 0;
  uchar stripe[32] = {};  // the bytes after the last whole stripe
  int kept = 0;
};
