#pragma once
#include "world/records/store/fwd.h"

// News of a league's season end. The template texts are not built yet: nothing is posted.

// The season award's winner ("Awards" news of the league).
void PostAwardWinnerNews(CAward* award, CPlayer* player, CTeam* team, CLeague* league, CPersonal* staff);
// "Salary Cap Expanded" to the human manager at the start of the off-season.
void PostSalaryCapExpandedMessage(CTeam* team, CPersonal* manager);
