#include "world/teams/teamstatline.h"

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
