// The day advance's league passes.
#include "sim/calendar/leaguepass.h"

void RunLeagueFirstPass(DayState& /*day*/) {}
void RunUnplayedLeagueProgress(DayState& /*day*/) {}
void RunLeagueSecondPass(DayState& /*day*/) {}
