#pragma once
#include "world/records/store/fwd.h"

// "Rosters announced for %1 %2 All-Star Game": the league's all-star game and the players of
// its all-star teams by position group, as the selection stored them. Posted through
// CLeague::PostAllStarRosters.
void PostAllStarRostersNews(CLeague* league);
