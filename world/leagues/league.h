#pragma once
#include <QList>

#include "world/records/fwd.h"

// A league: structure, schedule, standings, calendar and history.
class CLeague {
 public:
  CLeague() = default;
  QList<CGame*> schedule;  // the league's games of the season; owned
};
