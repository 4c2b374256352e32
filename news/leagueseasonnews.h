#pragma once
#include "world/records/store/fwd.h"

// News of a league's season end and rollover.

// The season award's winner ("Awards" news of the league).
void PostAwardWinnerNews(CAward* award, CPlayer* player, CTeam* team, CLeague* league, CPersonal* staff);
// "Salary Cap Expanded" to the human manager at the start of the off-season.
void PostSalaryCapExpandedMessage(CTeam* team, CPersonal* manager);
// The league's shared money pool changed ("League News", texts 230 and 231).
void PostMoneyPoolNews(CLeague* league);
