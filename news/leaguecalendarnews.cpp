// News of the league calendar.
#include "news/leaguecalendarnews.h"

void PostSeasonPreview(CLeague* /*league*/) {}
void PostPlayerPollResults(CLeague* /*league*/) {}
