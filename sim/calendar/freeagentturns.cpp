// The computer-run clubs' free-agent signing turns, spread over the days of a month.
#include "sim/calendar/datedsteps.h"

void BuildSigningQueue(DayState& /*day*/) {}
void RunSigningTurns(DayState& /*day*/) {}
