#pragma once
#include <QDate>

#include "world/records/fwd.h"

// The simulation manager: world date, game options and the state of the game being played.
class CSim {
 public:
  CSim() = default;

  QDate Date{2014, 8, 15};        // world date
  bool NewGame = false;           // set by every new-game set-up; no stop flags while set
  bool MultipleManagers = false;  // the world was started with two or more human managers
};
