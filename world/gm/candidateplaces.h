#pragma once
#include <QList>
#include <QVector>

#include "world/records/store/fwd.h"

// Where a club's signing candidates stand in the player list, as its roster fill found them, so
// that the signing passes right after it find their sheet entries without reading the players.
// One club's places are kept at a time; callers test every place against the list
// (FindSigningSheetEntryAt does).
void KeepCandidatePlaces(const CTeam& team, QVector<qint32> places);

// The places kept for the team's candidates, one per candidate (-1: not known), or none when the
// fill kept none for it or its list has changed since. `checked` (when given) tells whether the
// fill's checks of its candidates still hold (see CandidateChecksScope).
QVector<qint32> TakeCandidatePlaces(const CTeam& team, const QList<CPlayer*>& candidates, bool* checked = nullptr);

// `places` of the list `before` for the list `after`, which holds some of its players in the
// same order (a pass dropped the others).
QVector<qint32> FollowCandidatePlaces(const QVector<qint32>& places, const QList<CPlayer*>& before,
                                      const QList<CPlayer*>& after);

// While a CandidateChecksScope is open, a roster fill's candidates are handed on with the
// promise that each was available to the club (CTeam::IsPlayerAvailableToSign with offer sheets)
// and could join its roster (CTeam::CanPlayerJoinRoster) when the fill ended; TakeCandidatePlaces
// says so while the list is the fill's and the club's foreigner count is the same. Open one only
// over work where a club's fill is followed by its signing passes with nothing in between that
// changes the candidates (the end-of-August signings); the passes trust it only for candidates
// they have not made an offer to since. Scopes nest.
class CandidateChecksScope {
 public:
  CandidateChecksScope();
  ~CandidateChecksScope();
  CandidateChecksScope(const CandidateChecksScope&) = delete;
  CandidateChecksScope& operator=(const CandidateChecksScope&) = delete;
};

// While one is alive, CTeam::CanPlayerJoinRoster is known to be true for the player and the
// team (the caller has just asked it, and nothing since has changed what it reads).
class KnownToJoin {
 public:
  KnownToJoin(const CTeam& team, const CPlayer* player);
  ~KnownToJoin();
  KnownToJoin(const KnownToJoin&) = delete;
  KnownToJoin& operator=(const KnownToJoin&) = delete;

 private:
  const CTeam* team_;
  const CPlayer* player_;
};

bool IsKnownToJoin(const CTeam& team, const CPlayer* player);
