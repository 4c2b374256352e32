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
// fill kept none for it or its list has changed since.
QVector<qint32> TakeCandidatePlaces(const CTeam& team, const QList<CPlayer*>& candidates);

// `places` of the list `before` for the list `after`, which holds some of its players in the
// same order (a pass dropped the others).
QVector<qint32> FollowCandidatePlaces(const QVector<qint32>& places, const QList<CPlayer*>& before,
                                      const QList<CPlayer*>& after);
