// The league's all-star teams.
#include "world/leagues/league.h"

// Not built yet: the league has no all-star teams.
QList<CTeam*> CLeague::GetAllStarTeams() const { return {}; }

// Not built yet: no arena is drawn (an all-star game then plays in its home team's arena).
CArena* CLeague::ChooseAllStarArena() const { return nullptr; }
