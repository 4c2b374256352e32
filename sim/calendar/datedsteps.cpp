// The dated world steps of the day advance.
#include "sim/calendar/datedsteps.h"

void PlaceUnattachedJuniors(DayState& /*day*/) {}
void BuildSigningQueue(DayState& /*day*/) {}
void RunSigningTurns(DayState& /*day*/) {}
void AssignCollegeRights(DayState& /*day*/) {}
