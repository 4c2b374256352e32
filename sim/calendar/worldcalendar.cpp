// The world calendar's dated steps.
#include "sim/calendar/leaguepass.h"

void RunTradeOfferAnswers(DayState& /*day*/) {}
void PlaceUnattachedPlayers(DayState& /*day*/) {}
void RunEndOfAugustSignings(DayState& /*day*/) {}
void RunTradeConfirmationCountdown(DayState& /*day*/) {}
void RunHallOfFameDates(DayState& /*day*/) {}
void TraceLineupChecks(DayState& /*day*/) {}
