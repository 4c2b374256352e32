#pragma once
#include <QString>

#include "world/records/store/fwd.h"

// Ability and potential (1 to 11) shown as stars: half the value, rounded down to a half star.

// 7 -> 3.5, 6.9 -> 3.0, 7.9 -> 3.5.
double ConvertRatingToStars(double rating);
// The star value as text ("3.5", "3"); with a viewing team, a letter for how well that team has
// scouted the player follows: report level 0 or 1 "d", 2 "c", 3 "b", 4 "a", no report "e",
// a higher level no letter ("3.5b").
QString ConvertRatingToStarCode(const CPlayer* player, const CTeam* viewingTeam, double rating);
// The value, at most 21: the player tables store scouted ratings through it.
quint16 ClampRatingValue(quint16 value);
