// Placements in the leagues that are not played in detail.
#include "world/leagues/league.h"

void CLeague::KiFillLowerLeagueRosters() {}
void CLeague::SignRemainingFreeAgents() {}
