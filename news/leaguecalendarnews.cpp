// News of the league calendar.
#include "news/leaguecalendarnews.h"

void PostSeasonPreview(CLeague* /*league*/) {}
void PostFreeAgencyPreview(CLeague* /*league*/) {}
void PostPlayerPollResults(CLeague* /*league*/) {}
