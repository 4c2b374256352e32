#pragma once
#include "sim/calendar/daystate.h"

// The season turn on the first league's next-season date (sim/calendar/seasonturn.cpp). Not built
// yet: nothing changes.
void RunSeasonTurn(DayState& day);
// The day before the next-season date: the first league's ratings are written to the trace. Not
// built yet: nothing is written.
void TraceFirstLeagueRatings(DayState& day);
