// Placements in the leagues that are not played in detail.
#include "world/leagues/league.h"

void CLeague::MovePlayerToTeam(CPlayer* /*player*/, CTeam* /*team*/) {}
void CLeague::KiFillLowerLeagueRosters() {}
void CLeague::SignRemainingFreeAgents() {}
