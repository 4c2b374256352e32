// The computer's trading block and prospect signings.
#include "world/teams/team.h"

void CTeam::KiUpdateTradingBlock() {}

void CTeam::KiSignRightsPlayers() {}

void CTeam::KiSignUndraftedPlayers() {}
