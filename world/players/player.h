#pragma once
#include "world/records/fwd.h"
#include "world/records/person.h"

// A player: ratings, status, contracts and statistics.
class CPlayer : public CPerson {
 public:
  CPlayer() = default;
  qint32 position = 0;  // 0 G, 1 LD, 2 RD, 3 LW, 4 C, 5 RW
};
