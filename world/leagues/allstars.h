#pragma once
#include "world/records/store/fwd.h"

// The players-of-the-month news (skater, goalie, the skater's team, the goalie's team, the
// league) is written by the news layer, above the world; the program start sets it
// (ConnectNewsToWorld). Unset, no news is posted.
using PlayersOfTheMonthNewsPoster = void (*)(CPlayer* skater, CPlayer* goalie, CTeam* skaterTeam, CTeam* goalieTeam,
                                             CLeague* league);
void SetPlayersOfTheMonthNewsPoster(PlayersOfTheMonthNewsPoster poster);
