#pragma once
#include "world/records/fwd.h"

// The simulation manager: world date, game options and the state of the game being played.
class CSim {
 public:
  CSim() = default;
};
