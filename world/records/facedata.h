#pragma once
#include "world/records/fwd.h"

// A person's face record.
class CFaceData {
 public:
  CFaceData() = default;
};
