#pragma once
#include "world/records/store/fwd.h"

// News of a player's retirement. The template texts are not built yet: nothing is posted.
void PostRetiredToStaffNews(CPlayer* player, CTeam* team, CLeague* league);
void PostRetirementNews(CPlayer* player, CTeam* team, CLeague* league);
