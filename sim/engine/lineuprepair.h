#pragma once
#include "world/records/store/fwd.h"

// The computer manager's repair of a lineup with an open spot, for the team's next game: a club
// is dressed again and, unless it is a human-run club short of players, lined up; an all-star
// team is lined up (sim/engine/driver.cpp).
void DressAndLineUpForNextGame(CTeam& team);
