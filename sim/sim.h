#pragma once
#include <QDate>

#include "world/records/fwd.h"

// The simulation manager: world date, game options and the state of the game being played.
class CSim {
 public:
  CSim() = default;

  QDate Date{2014, 8, 15};  // world date
  qint32 Season = 2014;
  double InjuryFrequency = 1.25;
  bool InjuriesEnabled = true;
  quint16 GameMode = 0;  // 0 modern, 1 fictional, 2 historical
};
