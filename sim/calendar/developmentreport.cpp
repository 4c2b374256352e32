// The monthly development report.
#include "sim/calendar/playerpass.h"

void AddDevelopmentReportLines(DayState& /*day*/, CPlayer& /*player*/) {}
