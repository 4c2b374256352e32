#pragma once
#include "world/records/fwd.h"

// One scheduled or played game.
class CGame {
 public:
  CGame() = default;
};
