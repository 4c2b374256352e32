// The choice of the next unit for a line change.
#include "sim/sim.h"

void CSim::ChooseNextUnit(int side, bool forwards, bool fullChange) {}
