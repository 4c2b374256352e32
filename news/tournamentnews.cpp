#include "news/tournamentnews.h"

// Not built yet: posts nothing.
void PostPlayoffsStartNews(CLeague* /*league*/, CTournament* /*tournament*/) {}
// Not built yet: posts nothing.
void PostTournamentHostNews(CTeam* /*host*/, CTournament* /*tournament*/, CLeague* /*league*/) {}
