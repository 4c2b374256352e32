// The list places of a club's signing candidates, from its roster fill to its signing passes.
#include "world/gm/candidateplaces.h"

#include "world/teams/team.h"

namespace {

struct Kept {
  qint32 team = -1;
  QList<CPlayer*> candidates;  // the list the places are for
  QVector<qint32> places;
};

Kept& TheKept() {
  static Kept kept;
  return kept;
}

}  // namespace

void KeepCandidatePlaces(const CTeam& team, QVector<qint32> places) {
  Kept& kept = TheKept();
  kept.team = team.id;
  kept.candidates = team.signingCandidates;
  kept.places = std::move(places);
}

QVector<qint32> TakeCandidatePlaces(const CTeam& team, const QList<CPlayer*>& candidates) {
  Kept& kept = TheKept();
  QVector<qint32> places;
  if (kept.team == team.id && kept.places.size() == candidates.size() && kept.candidates == candidates)
    places.swap(kept.places);
  kept = Kept();
  return places;
}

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
