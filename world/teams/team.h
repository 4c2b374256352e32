#pragma once
#include "world/records/fwd.h"

// A team: rosters, lines, tactics, colours, staff links and draft picks.
class CTeam {
 public:
  CTeam() = default;

  qint32 id = kNoIndex;
  qint32 league = kNoIndex;
  bool humanControlled = false;
  qint32 parentTeam[8] = {-1, -1, -1, -1, -1, -1, -1, -1};  // organisations it is a farm team of
  bool personalMessageStop = false;
  bool tradeProposalStop = false;
};
