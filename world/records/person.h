#pragma once
#include "world/records/fwd.h"

// The part shared by players and staff.
class CPerson {
 public:
  CPerson() = default;
};
