#pragma once
#include "sim/calendar/daystate.h"
#include "world/records/store/fwd.h"

// The historical world's part of the season turn (sim/calendar/historicalseason.cpp). The turn
// calls these only in a historical game; each one checks the world options it depends on.

// Before the contracts move on: the leagues' changes of the coming season, their conference
// and division names, the reload of the real teams and their next season's drafts, rules,
// playoffs and deadline.
void ApplyHistoricalLeagueChanges(DayState& day);
// Inside the turn's loop over the full leagues: the league's historical draft order, or the
// yearly reload of its real rookies.
void ApplyHistoricalDraftsOrRookies(DayState& day, CLeague& league);
// After promotion and relegation: the players follow their real careers (unless the world
// develops them itself).
void ApplyHistoricalRealCareers(DayState& day);
// After promotion and relegation: the expansion drafts of the years they were held.
void ApplyHistoricalExpansionDrafts(DayState& day);
