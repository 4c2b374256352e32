// What a league tells its human-managed teams.
#include "world/leagues/league.h"

void CLeague::NotifyHumanTeamsOfPlayer(CPlayer* /*player*/) {}
