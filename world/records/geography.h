#pragma once
#include <QList>
#include <QString>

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
  QList<int> ethnicities;  // ethnicity mix: pairs of ethnicity id and weight
  int ethnicityCount = 0;  // number of pairs
};

class CState {
 public:
  CState() = default;
  int id = -1;
  QList<int> ethnicities;  // ethnicity mix: pairs of ethnicity id and weight
  QString name;
};

class CCity {
 public:
  CCity() = default;
  int stateIndex = -1;
  QString name;
};

class CRegion {
 public:
  CRegion() = default;
  int id = -1;
};
