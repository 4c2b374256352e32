#pragma once
#include "world/records/fwd.h"

// A league's rule set.
class CLeagueRules {
 public:
  CLeagueRules() = default;
};
