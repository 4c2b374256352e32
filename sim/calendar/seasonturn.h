#pragma once
#include "sim/calendar/daystate.h"

// The season turn on the first league's next-season date (sim/calendar/seasonturn.cpp): the
// leagues archive their season and roll over, drafts and post-seasons are dated, promotion and
// relegation apply, the season year rises by one (after the post-season is dated), the leagues
// that are not played and the youth teams are refilled, draft classes are made, the computer
// settles its rosters, staff retire and develop and the free staff pool is topped up. A
// historical world does its own work in between.
void RunSeasonTurn(DayState& day);
// The staff step of the turn: staff at their role's age limit may retire (a free replacement
// joins the market unless a player who retired this season became staff), owners retire by a
// drawn age, and every staff member of the pool scores his season and develops. Members added
// during the step wait for next season.
void RunStaffSeasonTurn(DayState& day);
// The day before the next-season date, while tracing: the mean ratings and age of the first
// league's players.
void TraceFirstLeagueRatings(DayState& day);
