#include "world/teams/teamstatline.h"

#include <QDataStream>

namespace {
// Counter numbers in stream order.
constexpr int kStreamOrder[kTeamStatCounters] = {1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13,
                                                 16, 17, 18, 19, 20, 15, 14, 22, 30, 24, 32, 26, 34,
                                                 28, 36, 37, 21, 29, 23, 31, 25, 33, 27, 35};
}  // namespace

void CTeamStatLine::Clear() {
  for (quint16& c : counters) c = 0;
}

CTeamStatLine& CTeamStatLine::Add(const CTeamStatLine& other) {
  for (int n = 1; n <= kTeamStatCounters; ++n) {
    if (n == kStatTies || n == kStatHomeTies || n == kStatPlace) continue;
    Counter(n) = static_cast<quint16>(Counter(n) + other.Counter(n));
  }
  return *this;
}

void CTeamStatLine::ReadHead(QDataStream& in, int counterCount) {
  in >> kind >> key;
  for (int i = 0; i < counterCount && i < kTeamStatCounters; ++i) in >> Counter(kStreamOrder[i]);
}

void CTeamStatLine::WriteHead(QDataStream& out, int counterCount) const {
  out << kind << key;
  for (int i = 0; i < counterCount && i < kTeamStatCounters; ++i) out << Counter(kStreamOrder[i]);
}

void CTeamStatLine::Read(QDataStream& in) { ReadHead(in, kTeamStatCounters); }

void CTeamStatLine::Write(QDataStream& out) const { WriteHead(out, kTeamStatCounters); }
