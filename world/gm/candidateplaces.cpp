// The list places of a club's signing candidates, from its roster fill to its signing passes.
#include "world/gm/candidateplaces.h"

#include "world/teams/team.h"

namespace {

// A single record: the next club's fill overwrites it.
struct Kept {
  qint32 team = -1;
  QList<CPlayer*> candidates;  // the list the places are for
  QVector<qint32> places;
  bool checked = false;  // kept within a CandidateChecksScope
  int foreigners = 0;    // the club's foreigner count then
};

Kept& TheKept() {
  static Kept kept;
  return kept;
}

int& ChecksDepth() {
  static int depth = 0;
  return depth;
}

struct Known {
  const CTeam* team = nullptr;
  const CPlayer* player = nullptr;
};

Known& TheKnown() {
  static Known known;
  return known;
}

}  // namespace

void KeepCandidatePlaces(const CTeam& team, QVector<qint32> places) {
  Kept& kept = TheKept();
  kept.team = team.id;
  // QList shares its data until one copy changes, so keeping the whole list for the later
  // comparison is cheap.
  kept.candidates = team.signingCandidates;
  kept.places = std::move(places);
  kept.checked = ChecksDepth() > 0;
  kept.foreigners = team.foreignerCount;
}

QVector<qint32> TakeCandidatePlaces(const CTeam& team, const QList<CPlayer*>& candidates, bool* checked) {
  Kept& kept = TheKept();
  QVector<qint32> places;
  bool valid = false;
  if (kept.team == team.id && kept.places.size() == candidates.size() && kept.candidates == candidates) {
    places.swap(kept.places);
    valid = kept.checked && ChecksDepth() > 0 && kept.foreigners == team.foreignerCount;
  }
  if (checked) *checked = valid;
  // Cleared whether or not the list matched, so the places can be taken only once.
  kept = Kept();
  return places;
}

// Walks both lists forward together: places 4, 7, 9 for A, B, C become 4, 9 for A, C. A player not
// found ahead uses up `before`, so he and all after him get -1.
QVector<qint32> FollowCandidatePlaces(const QVector<qint32>& places, const QList<CPlayer*>& before,
                                      const QList<CPlayer*>& after) {
  if (places.isEmpty() || after == before) return places;
  QVector<qint32> followed;
  followed.reserve(after.size());
  int j = 0;
  for (const CPlayer* player : after) {
    while (j < before.size() && before.at(j) != player) ++j;
    followed.append(j < before.size() && j < places.size() ? places.at(j) : -1);
    if (j < before.size()) ++j;
  }
  return followed;
}

CandidateChecksScope::CandidateChecksScope() { ++ChecksDepth(); }

CandidateChecksScope::~CandidateChecksScope() {
  // Only the promise about the checks ends here; the places themselves can still be taken.
  if (--ChecksDepth() == 0) TheKept().checked = false;
}

KnownToJoin::KnownToJoin(const CTeam& team, const CPlayer* player) : team_(&team), player_(player) {
  Known& known = TheKnown();
  known.team = team_;
  known.player = player_;
}

// Clears the record instead of restoring an earlier one, so unlike CandidateChecksScope these must
// not be nested.
KnownToJoin::~KnownToJoin() { TheKnown() = Known(); }

bool IsKnownToJoin(const CTeam& team, const CPlayer* player) {
  const Known& known = TheKnown();
  // Compares addresses, not ids, so both must be the very objects given to KnownToJoin.
  return player && known.player == player && known.team == &team;
}
