#pragma once
#include "world/records/fwd.h"
#include "world/records/person.h"

// A staff member or manager.
class CPersonal : public CPerson {
 public:
  CPersonal() = default;
};
