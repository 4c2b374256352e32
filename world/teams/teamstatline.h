#pragma once
#include <QtGlobal>

#include "world/teams/teamtypes.h"

// One stat line of a team: a competition kind, a competition key and 37 counters numbered 1..37.
class CTeamStatLine {
 public:
  CTeamStatLine() = default;

  quint16& Counter(int number) { return counters[number - 1]; }
  quint16 Counter(int number) const { return counters[number - 1]; }

  // Zeroes the counters; the keys stay.
  void Clear();
  // Adds the other line's counters 1..26, 28..34 and 36 (16-bit arithmetic); the keys and
  // counters 27, 35 and 37 stay.
  CTeamStatLine& Add(const CTeamStatLine& other);

  quint16 kind = 0;  // competition kind
  qint32 key = 0;    // game type or season the line belongs to
  quint16 counters[kTeamStatCounters] = {};
};
