// Neutral bodies of the historical season steps until they are built: nothing changes.
#include "sim/calendar/historicalseason.h"

void ApplyHistoricalLeagueChanges(DayState& /*day*/) {}
void ApplyHistoricalDraftsOrRookies(DayState& /*day*/, CLeague& /*league*/) {}
void ApplyHistoricalRealCareers(DayState& /*day*/) {}
void ApplyHistoricalExpansionDrafts(DayState& /*day*/) {}
