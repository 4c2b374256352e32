// The computer general manager's roster check.
#include "world/teams/team.h"

void CTeam::KiCheckRoster(bool /*fullCheck*/) {}
