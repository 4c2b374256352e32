#include "news/retirementnews.h"

void PostRetiredToStaffNews(CPlayer* /*player*/, CTeam* /*team*/, CLeague* /*league*/) {}

void PostRetirementNews(CPlayer* /*player*/, CTeam* /*team*/, CLeague* /*league*/) {}
