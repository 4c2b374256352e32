// The game set-up: a stored game turned into the match state.
#include "sim/sim.h"

bool CSim::SetupGame() { return false; }
void CSim::RollGameForm(CPlayer* player) {}
