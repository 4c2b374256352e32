// Neutral body of the players' move into the next season until it is built: nothing changes.
#include "sim/calendar/nextseason.h"

void SetPlayersNextSeason() {}
