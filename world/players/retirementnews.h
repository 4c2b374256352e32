#pragma once
#include "world/records/store/fwd.h"

// The news of a retirement is written by the news layer, above the world; the program start
// sets the posters (ConnectNewsToWorld). An unset poster posts nothing.
struct RetirementNewsPosters {
  // A retiring player joins a staff.
  void (*retiredToStaff)(CPlayer* player, CTeam* team, CLeague* league) = nullptr;
  // A notable player retires.
  void (*retirement)(CPlayer* player, CTeam* team, CLeague* league) = nullptr;
};
void SetRetirementNewsPosters(const RetirementNewsPosters& posters);
