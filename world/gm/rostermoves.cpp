// Placing the organisation's unplaced and healed players.
#include "world/teams/team.h"

void CTeam::KiResolveRosterMoves(bool /*newPlayers*/) {}
