// News of the league calendar.
#include "news/leaguecalendarnews.h"

void PostSalaryCapReminder(CTeam* /*team*/) {}
void PostSeasonPreview(CLeague* /*league*/) {}
void PostFreeAgencyPreview(CLeague* /*league*/) {}
void PostPlayerPollResults(CLeague* /*league*/) {}
