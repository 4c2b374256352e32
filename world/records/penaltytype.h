#pragma once
#include <QString>

#include "world/records/fwd.h"

// A penalty type of a league.
class CPenaltyType {
 public:
  CPenaltyType() = default;
  qint32 id = 0;
  QString name;
  quint16 situation = 0;
  quint16 minutes = 0;
  bool flag1 = false;
  bool flag2 = false;
  bool flag3 = false;
  quint16 value = 0;
  double weight1 = 0.0;
  double weight2 = 0.0;
  double weight3 = 0.0;
};
