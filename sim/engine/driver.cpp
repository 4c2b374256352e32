// The game driver: background games and the start of a live game.
#include "sim/sim.h"

bool worldAdvanceRunning = false;

void CSim::SimGame(CLeague* league, CGame* game, CTournament* tournament) {}
void CSim::StartGame(CLeague* league, CGame* game, CTournament* tournament) {}
