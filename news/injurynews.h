#pragma once
#include "world/records/store/fwd.h"

// The news item about one injured player (his team, the opponent and the game, or neither for
// an injury outside a game). The template texts are not built yet: nothing is posted.
void PostInjuryNews(CPlayer* player, CTeam* team, CTeam* opponent, CGame* game);
