#pragma once

#include "world/records/store/fwd.h"

// The owner's season review: the chance in percent (0..90) that the team's general manager is
// let go after the season, and (0..95) that its head coach is.
int GetGeneralManagerFiringChance(const CTeam& team, const CPersonal& manager);
int GetHeadCoachFiringChance(const CTeam& team, const CPersonal& coach);
