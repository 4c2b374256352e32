// The per-game statistics roll-up at the end of a game.
#include "sim/sim.h"

void CSim::RollUpGameStatistics() {}
