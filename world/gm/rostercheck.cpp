// The computer general manager's roster check.
#include "world/teams/team.h"

void CTeam::KiCheckRoster(bool /*fullCheck*/) {}

void CTeam::KiFillRoster(bool /*countsKnown*/) {}

void CTeam::KiSignPlayer(CPlayer* /*player*/) {}
