#include "news/tournamentnews.h"

// Not built yet: posts nothing.
void PostChampionshipNews(CTournament* /*tournament*/, const QString& /*score*/, CTeam* /*champion*/, CGame* /*game*/) {
}
// Not built yet: posts nothing.
void PostPlayoffPreview(CLeague* /*league*/, CTournament* /*tournament*/) {}
