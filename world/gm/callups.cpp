// The computer's call-ups and farm-team moves.
#include "world/teams/team.h"

void CTeam::KiCallUpPlayers() {}

void CTeam::KiSendDownToSecondFarmTeam() {}
