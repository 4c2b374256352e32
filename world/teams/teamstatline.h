#pragma once
#include <QtGlobal>

class QDataStream;

#include "world/teams/teamtypes.h"

// One stat line of a team: a competition kind, a competition key and 37 counters numbered 1..37.
class CTeamStatLine {
 public:
  CTeamStatLine() = default;

  quint16& Counter(int number) { return counters[number - 1]; }
  quint16 Counter(int number) const { return counters[number - 1]; }
  // Games played: the seven result counters (wins to ties) summed.
  int Games() const;

  // Zeroes the counters; the keys stay.
  void Clear();
  // Adds the other line's counters 1..26, 28..34 and 36 (16-bit arithmetic); the keys and
  // counters 27, 35 and 37 stay.
  CTeamStatLine& Add(const CTeamStatLine& other);

  // The stored form: kind, key, then the counters in their stream order (not the numbering).
  void Read(QDataStream& in);
  void Write(QDataStream& out) const;
  // The first `counters` counters of the stream form after kind and key (a history entry keeps
  // nine).
  void ReadHead(QDataStream& in, int counterCount);
  void WriteHead(QDataStream& out, int counterCount) const;

  quint16 kind = 0;  // competition kind
  qint32 key = 0;    // game type or season the line belongs to
  quint16 counters[kTeamStatCounters] = {};
};
