#pragma once
#include "world/records/store/fwd.h"

// Staff and manager contract notices. The template texts are not built yet: nothing is posted.
// The news that a human manager's contract runs out with the season.
void PostManagerContractExpiringNews(CTeam* team, CPersonal* manager);
// The private message to the team's general manager that a staff member's contract runs out.
void PostStaffContractExpiringMessage(CTeam* team, CPersonal* staff);
