#pragma once
#include "world/records/fwd.h"

// A league's rule set.
class CLeagueRules {
 public:
  CLeagueRules() = default;
  qint32 maximumAge = 99;
  qint32 minimumAge = 0;
  qint32 minimumSalary = 0;
  qint32 minorsCapAllowance = -1;
  quint16 regularSeasonGames = 0;
};
