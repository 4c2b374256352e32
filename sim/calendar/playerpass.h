#pragma once
#include "sim/calendar/daystate.h"

// The day advance's passes over the staff and the players (sim/calendar/playerpass.cpp).
void RunDailyStaffPass(DayState& day);
// The last day of a month: the players' training focus and development inputs are reset.
void RunMonthEndPlayerReset(DayState& day);
void RunDailyPlayerPass(DayState& day);
// The month-end report of one player's rating changes, appended to the day's report lists
// (sim/calendar/developmentreport.cpp).
void AddDevelopmentReportLines(DayState& day, CPlayer& player);
