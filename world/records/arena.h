#pragma once
#include "world/records/fwd.h"

// An arena.
class CArena {
 public:
  CArena() = default;
};
