// Placing the organisation's unplaced and healed players.
#include "world/teams/team.h"

bool CTeam::KiResolveRosterMoves(bool /*newPlayers*/) { return false; }
