// Team upkeep that the computer's daily jobs call.
#include "world/teams/team.h"

void CTeam::RollPlayerInjury(int /*unused*/, CPlayer* /*player*/) {}

void CTeam::KiAssignTrainingFocus(bool /*newPlayers*/) {}
