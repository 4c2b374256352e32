#pragma once

// The season turn moves every player into the next season: markers reset, contracts advance or
// end, new free agents arise (sim/calendar/nextseason.cpp).
void SetPlayersNextSeason();
