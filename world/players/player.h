#pragma once
#include "world/records/fwd.h"

// A player: ratings, status, contracts and statistics.
class CPlayer {
 public:
  CPlayer() = default;
};
