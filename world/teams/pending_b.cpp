// Operations another file builds; neutral bodies until it arrives.
#include "world/teams/team.h"

bool CTeam::KiCheckPlayerMinMaxAge(qint32 /*playerId*/, bool /*flagA*/, bool /*flagB*/) const { return true; }
