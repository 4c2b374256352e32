#pragma once
#include <QDate>

#include "world/records/fwd.h"

// The simulation manager: world date, game options and the state of the game being played.
class CSim {
 public:
  CSim() = default;

  qint32 Season = 2014;             // current season year
  QDate Date = QDate(2014, 8, 15);  // world date
};
