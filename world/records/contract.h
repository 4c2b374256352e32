#pragma once
#include "world/records/fwd.h"

// A contract or contract offer.
class CContract {
 public:
  CContract() = default;
};
