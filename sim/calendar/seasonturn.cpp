// The season turn.
#include "sim/calendar/seasonturn.h"

void RunSeasonTurn(DayState& /*day*/) {}
void TraceFirstLeagueRatings(DayState& /*day*/) {}
