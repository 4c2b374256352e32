#pragma once
#include "world/records/fwd.h"

// A player archetype template.
class CPlayerTemplate {
 public:
  CPlayerTemplate() = default;
};
