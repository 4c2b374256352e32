// The season turn of the leagues that are not played. Not built yet: nothing happens.
#include "world/leagues/league.h"

void CLeague::KiLowerLeagueSeasonTurn() {}

void ProcessLowerLeagueTeams() {}
