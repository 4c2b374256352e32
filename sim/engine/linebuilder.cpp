// Rebuilds a team's line units during a game from the skaters still available.
#include "sim/sim.h"

void CSim::RebuildLines(CTeam* team) {}
