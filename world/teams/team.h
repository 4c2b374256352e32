#pragma once
#include "world/records/fwd.h"

// A team: rosters, lines, tactics, colours, staff links and draft picks.
class CTeam {
 public:
  CTeam() = default;
  bool beardsAllowed = true;  // beards allowed on its players' portraits
};
