#pragma once
#include <QDate>

#include "world/records/fwd.h"

// The part shared by players and staff.
class CPerson {
 public:
  CPerson() = default;

  qint32 id = kNoIndex;  // index in the player or staff list
  QDate birthDate{1975, 5, 14};
  qint32 favouriteTeam1 = kNoIndex;
  qint32 favouriteTeam2 = kNoIndex;
  qint32 dislikedTeam = kNoIndex;
  qint32 team = kNoIndex;
};
