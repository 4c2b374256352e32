// The end-of-game bookkeeping.
#include "sim/sim.h"

void CSim::EndGame(bool live) {}
