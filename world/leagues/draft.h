#pragma once
#include "world/records/fwd.h"

// An entry draft of a league.
class CDraft {
 public:
  CDraft() = default;
};
