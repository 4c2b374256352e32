#pragma once
#include "world/records/fwd.h"

// An entry of the name table.
class CPersonName {
 public:
  CPersonName() = default;
};
