#include "news/tournamentnews.h"

// Not built yet: posts nothing.
void PostChampionshipNews(CTournament* /*tournament*/, const QString& /*score*/, CTeam* /*champion*/, CGame* /*game*/) {
}
// Not built yet: posts nothing.
void PostPlayoffsStartNews(CLeague* /*league*/, CTournament* /*tournament*/) {}
// Not built yet: posts nothing.
void PostPlayoffPreview(CLeague* /*league*/, CTournament* /*tournament*/) {}
// Not built yet: posts nothing.
void PostTournamentHostNews(CTeam* /*host*/, CTournament* /*tournament*/, CLeague* /*league*/) {}
