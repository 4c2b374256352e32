/*
 * Fixed answers that ignore their arguments: no over-age players, and every age passes.
 */
#include "world/teams/team.h"

quint16 CTeam::CountOverAgePlayers(bool /*nextSeason*/) const { return 0; }

bool CTeam::KiCheckPlayerMinMaxAge(const CPlayer* /*player*/) const { return true; }
