// Season-start dates of a league after a new schedule.
#include "world/leagues/league.h"

// Not built yet: the schedule keeps its dates and the calendar its events.
void CLeague::UpdateSeasonStartEvents() {}
