#pragma once
#include "world/records/store/fwd.h"

// The league news naming the month's best skater and goalie.
void PostPlayersOfTheMonthNews(CPlayer* skater, CPlayer* goalie, CTeam* skaterTeam, CTeam* goalieTeam, CLeague* league);
