#pragma once
#include "world/records/fwd.h"

// A player: ratings, status, contracts and statistics.
class CPlayer {
 public:
  CPlayer() = default;

  qint32 id = kNoIndex;               // index in the player list
  qint32 team = kNoIndex;             // current team index
  qint32 franchiseTeamId = kNoIndex;  // the team that holds him
};
