#include "news/leagueannouncements.h"

// The announcements' texts are not written yet: nothing is posted.
void PostLeagueFoldedNews(CLeague* /*league*/) {}

void PostLeagueCompositionNews(CLeague* /*league*/) {}
