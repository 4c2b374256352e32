#pragma once
#include "world/records/fwd.h"

// An injury type from the injury list.
class CInjuryType {
 public:
  CInjuryType() = default;
};
