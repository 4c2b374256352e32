// News of the league calendar.
#include "news/leaguecalendarnews.h"

void PostFreeAgencyPreview(CLeague* /*league*/) {}
