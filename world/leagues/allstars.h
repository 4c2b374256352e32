#pragma once
#include "world/records/store/fwd.h"

// The players-of-the-month news (skater, goalie, the skater's team, the goalie's team, the
// league) is written by the news layer, above the world; the program start sets it
// (ConnectNewsToWorld). Unset, no news is posted.
using PlayersOfTheMonthNewsPoster = void (*)(CPlayer* skater, CPlayer* goalie, CTeam* skaterTeam, CTeam* goalieTeam,
                                             CLeague* league);
void SetPlayersOfTheMonthNewsPoster(PlayersOfTheMonthNewsPoster poster);

// The all-star rosters news of the league, written by the news layer from what the selection
// stored on the all-star teams; set by the program start (ConnectNewsToWorld). Unset, no news
// is posted.
using AllStarRostersNewsPoster = void (*)(CLeague* league);
void SetAllStarRostersNewsPoster(AllStarRostersNewsPoster poster);
