// The daily staff and player passes.
#include "sim/calendar/playerpass.h"

void RunDailyStaffPass(DayState& /*day*/) {}
void RunMonthEndPlayerReset(DayState& /*day*/) {}
void RunDailyPlayerPass(DayState& /*day*/) {}
