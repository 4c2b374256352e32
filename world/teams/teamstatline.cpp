/*
 * Sums, clears and streams a team's stat line. Read and Write pass the full counter count to
 * ReadHead and WriteHead, which walk the same order table, so both directions must keep using that
 * one table to stay in step.
 */
#include "world/teams/teamstatline.h"

#include <QDataStream>

#include "world/records/store/streamutil.h"

namespace {
// Counter numbers in stream order.
constexpr int kStreamOrder[kTeamStatCounters] = {1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13,
                                                 16, 17, 18, 19, 20, 15, 14, 22, 30, 24, 32, 26, 34,
                                                 28, 36, 37, 21, 29, 23, 31, 25, 33, 27, 35};
}  // namespace

int CTeamStatLine::Games() const {
  int games = 0;
  // Relies on the seven result counters having consecutive numbers, 21 to 27.
  for (int c = kStatWins; c <= kStatTies; ++c) games += Counter(c);
  return games;
}

void CTeamStatLine::Clear() {
  for (quint16& c : counters) c = 0;
}

CTeamStatLine& CTeamStatLine::Add(const CTeamStatLine& other) {
  for (int n = 1; n <= kTeamStatCounters; ++n) {
    if (n == kStatTies || n == kStatHomeTies || n == kStatPlace) continue;
    // The cast drops the carry: 65,530 plus 10 is stored as 4.
    Counter(n) = static_cast<quint16>(Counter(n) + other.Counter(n));
  }
  return *this;
}

void CTeamStatLine::ReadHead(QDataStream& stream, int counterCount) {
  VersionedStreamReader in(stream, 0);  // every item, while the stream is good
  in(0, kind);
  in(0, key);
  // The table starts with 1 to 13, so a head of nine covers counters 1 to 9; counters past the
  // count keep their values.
  for (int i = 0; i < counterCount && i < kTeamStatCounters; ++i) in(0, Counter(kStreamOrder[i]));
}

void CTeamStatLine::WriteHead(QDataStream& stream, int counterCount) const {
  VersionedStreamWriter out(stream);
  out(0, kind);
  out(0, key);
  for (int i = 0; i < counterCount && i < kTeamStatCounters; ++i) out(0, Counter(kStreamOrder[i]));
}

void CTeamStatLine::Read(QDataStream& in) { ReadHead(in, kTeamStatCounters); }

void CTeamStatLine::Write(QDataStream& out) const { WriteHead(out, kTeamStatCounters); }
