#pragma once
#include "world/records/store/fwd.h"

// The "Injury News" item of the team's league about one injured player whose injury is already
// stored on him: with the game and the opponent for an injury suffered in a game, without both
// for one outside games. The texts depend on whether the injury ends his career or lets him play
// hurt (day-to-day); a career-ending injury is told as such even when he could play hurt.
void PostInjuryNews(CPlayer* player, CTeam* team, CTeam* opponent, const CGame* game);
