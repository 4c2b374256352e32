// The drafts in the day advance.
#include "sim/calendar/leaguepass.h"

void RunLeagueDrafts(DayState& /*day*/, CLeague& /*league*/) {}
