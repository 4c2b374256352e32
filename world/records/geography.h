#pragma once
#include "world/records/fwd.h"

// Geography records.
class CContinent {
 public:
  CContinent() = default;
};

class CNation {
 public:
  CNation() = default;
  int id = -1;
};

class CState {
 public:
  CState() = default;
  int id = -1;
};

class CCity {
 public:
  CCity() = default;
};

class CRegion {
 public:
  CRegion() = default;
  int id = -1;
};
