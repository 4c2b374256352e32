#pragma once
#include "world/records/fwd.h"

// A penalty type of a league.
class CPenaltyType {
 public:
  CPenaltyType() = default;
};
