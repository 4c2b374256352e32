#pragma once
#include "world/records/fwd.h"

// A staff member or manager.
class CPersonal {
 public:
  CPersonal() = default;
};
